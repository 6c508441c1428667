#include "common/cp1251.h"

#include <array>
#include <cstdint>

namespace zorvik {
namespace {

// Unicode of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order. The byte 0x98
// has no character in Windows-1251; it maps to U+0098 so that it survives a round trip.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

constexpr std::array<char16_t, 256> BuildDecodeTable() {
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 0x80; ++b) table[b] = static_cast<char16_t>(b);
  for (int b = 0x80; b < 0xC0; ++b) table[b] = kHighHalf[b - 0x80];
  for (int b = 0xC0; b < 0x100; ++b) table[b] = static_cast<char16_t>(0x0410 + b - 0xC0);
  return table;
}
constexpr std::array<char16_t, 256> kDecode = BuildDecodeTable();

// Every character of the code page lies below U+2123 (the highest is U+2122, "™").
constexpr uint32_t kEncodeLimit = 0x2123;

constexpr std::array<uint8_t, kEncodeLimit> BuildEncodeTable() {
  std::array<uint8_t, kEncodeLimit> table{};
  for (auto& byte : table) byte = '?';
  for (int b = 0; b < 256; ++b) table[kDecode[b]] = static_cast<uint8_t>(b);
  return table;
}
constexpr std::array<uint8_t, kEncodeLimit> kEncode = BuildEncodeTable();

bool IsHighSurrogate(uint32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(uint32_t c) { return c >= 0xDC00 && c < 0xE000; }

}  // namespace

std::string ToCp1251(std::wstring_view text) {
  std::string bytes(text.size(), '\0');
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint32_t>(text[i]);
    // A UTF-16 surrogate pair is one character outside the code page: one "?".
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    bytes[out++] = static_cast<char>(c < kEncodeLimit ? kEncode[c] : '?');
  }
  bytes.resize(out);
  return bytes;
}

std::wstring FromCp1251(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    text[i] = static_cast<wchar_t>(kDecode[static_cast<uint8_t>(bytes[i])]);
  }
  return text;
}

}  // namespace zorvik
