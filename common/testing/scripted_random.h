// A random source for tests: each draw takes the next scripted value (cycling), clamped to the
// range asked for, so a test states the keys it expects.
#pragma once

#include <algorithm>
#include <vector>

#include "common/random_source.h"

namespace zorvik {

class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<uint32_t> values) : values_(std::move(values)) {}

  uint32_t NextWord() override { return Take(); }
  uint32_t Between(uint32_t low, uint32_t high) override {
    return std::clamp(Take(), low, high);
  }
  // How many draws were taken.
  int draws() const { return draws_; }

 private:
  uint32_t Take() {
    ++draws_;
    const uint32_t v = values_[next_];
    next_ = (next_ + 1) % values_.size();
    return v;
  }

  std::vector<uint32_t> values_;
  size_t next_ = 0;
  int draws_ = 0;
};

inline std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

}  // namespace zorvik
