#include "common/random_source.h"

#include <random>

namespace zorvik {

uint32_t RandomSource::Between(uint32_t low, uint32_t high) {
  const uint32_t span = high - low;
  if (span == UINT32_MAX) return NextWord();
  // Reject the top slice of words that would make the lower values more likely.
  const uint32_t range = span + 1;
  const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
  uint32_t word;
  do word = NextWord();
  while (word >= limit);
  return low + word % range;
}

namespace {

class BufferedSystemRandom : public RandomSource {
 public:
  uint32_t NextWord() override {
    if (next_ == kWords) Refill();
    return words_[next_++];
  }

 private:
  static constexpr size_t kWords = 64;

  void Refill() {
    if (!FillSystemRandom(words_, sizeof words_)) {
      std::random_device device;  // the platform generator failed: take the library's
      for (auto& word : words_) word = device();
    }
    next_ = 0;
  }

  uint32_t words_[kWords];
  size_t next_ = kWords;
};

}  // namespace

RandomSource& SystemRandom() {
  thread_local BufferedSystemRandom source;
  return source;
}

}  // namespace zorvik
