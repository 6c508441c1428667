// Bit helpers of the parallel-port device bus. Levels are what the DB-25 pins show; the port
// inverts some lines, and these conversions undo that at the register.
#pragma once

#include <cstdint>

namespace zorvik {

// Control register bits: 0 frame (Strobe), 1 data-out (AutoFeed), 2 clock (Init),
// 3 SelectIn. The port inverts bits 0, 1 and 3; bits 4 to 7 (interrupt enable, direction) are
// always written as 0.
inline constexpr uint8_t ToControlPins(uint8_t levels) {
  return static_cast<uint8_t>((levels & 0x0F) ^ 0x0B);
}

// Status register as levels: the port inverts Busy (bit 7). Bit 3 is the data-in line
// (Error), bit 4 the acknowledge line (Select).
inline constexpr uint8_t FromStatusPins(uint8_t value) { return static_cast<uint8_t>(value ^ 0x80); }

// Bit n (0 to 7) of a byte; other n leave the byte alone and test as clear.
inline constexpr bool GetBit(uint8_t byte, int n) { return n >= 0 && n < 8 && (byte >> n & 1); }
inline constexpr uint8_t SetBit(uint8_t byte, int n) {
  return n >= 0 && n < 8 ? static_cast<uint8_t>(byte | 1u << n) : byte;
}
inline constexpr uint8_t ClearBit(uint8_t byte, int n) {
  return n >= 0 && n < 8 ? static_cast<uint8_t>(byte & ~(1u << n)) : byte;
}

}  // namespace zorvik
