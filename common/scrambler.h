// The key schedules that hide stored bytes from casual reading. docs/formats.md states them
// for readers in other tools; changing any number here makes existing files unreadable.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvik {

// A per-byte offset: it starts at key + start_add (modulo 256) and, after each byte, grows by
// one, or restarts at `restart` once it has reached `bound` or more.
struct RollingOffset {
  uint8_t start_add;
  uint8_t bound;
  uint8_t restart;

  uint8_t Start(uint8_t key) const { return static_cast<uint8_t>(key + start_add); }
  uint8_t Next(uint8_t offset) const {
    return offset >= bound ? restart : static_cast<uint8_t>(offset + 1);
  }
};

// Stored-string codec modes 1 and 4.
inline constexpr RollingOffset kCodecOffset{37, 241, 19};
inline constexpr uint8_t kCodecKeyMin = 1, kCodecKeyMax = 200;
// Stored-stream mode 1.
inline constexpr RollingOffset kStreamOffset{3, 253, 5};
inline constexpr uint8_t kStreamRollingKeyMin = 1, kStreamRollingKeyMax = 250;
// Stored-stream mode 2 adds its key to every byte.
inline constexpr uint8_t kStreamAddKeyMin = 1, kStreamAddKeyMax = 255;

// Adds (or subtracts) the rolling offset to each byte; `offset` carries the schedule on
// from one block to the next.
void AddRollingOffset(uint8_t* bytes, size_t count, const RollingOffset& rolling,
                      uint8_t& offset);
void SubtractRollingOffset(uint8_t* bytes, size_t count, const RollingOffset& rolling,
                           uint8_t& offset);

}  // namespace zorvik
