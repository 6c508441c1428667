#include "common/scrambler.h"

namespace zorvik {

void AddRollingOffset(uint8_t* bytes, size_t count, const RollingOffset& rolling,
                      uint8_t& offset) {
  uint8_t o = offset;
  for (size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<uint8_t>(bytes[i] + o);
    o = rolling.Next(o);
  }
  offset = o;
}

void SubtractRollingOffset(uint8_t* bytes, size_t count, const RollingOffset& rolling,
                           uint8_t& offset) {
  uint8_t o = offset;
  for (size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<uint8_t>(bytes[i] - o);
    o = rolling.Next(o);
  }
  offset = o;
}

}  // namespace zorvik
