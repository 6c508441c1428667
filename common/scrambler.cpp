#include "common/scrambler.h"

#include <algorithm>

namespace zorvik {
namespace {

// The offset grows by one from `offset` up to the bound, so it is applied run by run: each run
// is a plain loop that the compiler vectorises.
template <int kSign>
void ApplyRollingOffset(uint8_t* bytes, size_t count, const RollingOffset& rolling,
                        uint8_t& offset) {
  uint8_t o = offset;
  while (count > 0) {
    const size_t to_bound = o >= rolling.bound ? 1 : size_t{rolling.bound} - o + 1;
    const size_t run = std::min(count, to_bound);
    for (size_t i = 0; i < run; ++i) {
      bytes[i] = static_cast<uint8_t>(bytes[i] + kSign * static_cast<uint8_t>(o + i));
    }
    o = run == to_bound ? rolling.restart : static_cast<uint8_t>(o + run);
    bytes += run;
    count -= run;
  }
  offset = o;
}

}  // namespace

void AddRollingOffset(uint8_t* bytes, size_t count, const RollingOffset& rolling,
                      uint8_t& offset) {
  ApplyRollingOffset<1>(bytes, count, rolling, offset);
}

void SubtractRollingOffset(uint8_t* bytes, size_t count, const RollingOffset& rolling,
                           uint8_t& offset) {
  ApplyRollingOffset<-1>(bytes, count, rolling, offset);
}

}  // namespace zorvik
