// Record layouts shared by the ZIP reader and writer (not part of the interface).
#pragma once

#include <cstdint>
#include <string>

namespace zorvik::zip_layout {

inline constexpr uint32_t kLocalHeaderSignature = 0x04034b50;
inline constexpr uint32_t kCentralHeaderSignature = 0x02014b50;
inline constexpr uint32_t kEndRecordSignature = 0x06054b50;
inline constexpr size_t kLocalHeaderSize = 30;
inline constexpr size_t kCentralHeaderSize = 46;
inline constexpr size_t kEndRecordSize = 22;
inline constexpr size_t kMaxCommentSize = 0xFFFF;

inline constexpr uint16_t kFlagEncrypted = 1 << 0;
inline constexpr uint16_t kFlagStrongEncryption = 1 << 6;
inline constexpr uint16_t kFlagUtf8Name = 1 << 11;

inline constexpr uint16_t kVersionStored = 10;    // 1.0: stored entries
inline constexpr uint16_t kVersionDeflated = 20;  // 2.0: deflate
inline constexpr uint32_t kZip64Marker = 0xFFFFFFFF;
// Made by a Windows (NTFS) program to ZIP 2.0. (For entries "made by" MS-DOS, Debian's unzip
// reads names as the DOS code page even when they are flagged as UTF-8.)
inline constexpr uint16_t kMadeByWindows = 11 << 8 | 20;

inline uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t Get32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
inline void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
inline void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

}  // namespace zorvik::zip_layout
