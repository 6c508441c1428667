// Random numbers for keys and random choices in the data files. Real draws come from the
// operating system's cryptographic generator; tests pass a source of their own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvik {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint32_t NextWord() = 0;

  // A uniform draw from [low, high]; low <= high.
  virtual uint32_t Between(uint32_t low, uint32_t high);
};

// The operating system's generator (one buffered source per thread).
RandomSource& SystemRandom();

// Fills `size` bytes from the operating system's generator; false when it is unavailable.
bool FillSystemRandom(void* buffer, size_t size);

}  // namespace zorvik
