/*
 * Encodes bytes as standard base64 text and decodes it back, using one 64-character alphabet for
 * both directions and a 256-entry reverse table built from it at compile time. Encoding turns each
 * 3-byte group into 4 characters. In a last partial group, the places that have no data keep the
 * '=' the output was filled with. Decoding maps each character through the table, where anything
 * outside the alphabet (padding included) reads as 0xFF, and it stops at the first group holding
 * such a character.
 */
#include "common/base64.h"

#include <array>
#include <cstdint>

namespace zorvik {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> BuildDecodeTable() {
  std::array<uint8_t, 256> table{};
  // Every byte outside the alphabet, '=' included, stays 0xFF, whose top two bits no index from 0
  // to 63 sets; the decoder tests exactly those bits.
  for (auto& v : table) v = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
  return table;
}
constexpr std::array<uint8_t, 256> kDecode = BuildDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, and the last two of
  // them stay '='.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  char* out = text.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, out += 4) {
    const uint32_t v = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[v >> 12 & 63];
    out[2] = kAlphabet[v >> 6 & 63];
    out[3] = kAlphabet[v & 63];
  }
  if (const size_t left = bytes.size() - i; left > 0) {
    const uint32_t v = uint32_t{in[i]} << 16 | (left == 2 ? uint32_t{in[i + 1]} << 8 : 0);
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[v >> 12 & 63];
    if (left == 2) out[2] = kAlphabet[v >> 6 & 63];
  }
  return text;
}

std::string Base64Decode(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0) return {};
  std::string bytes(text.size() / 4 * 3, '\0');
  const auto* in = reinterpret_cast<const uint8_t*>(text.data());
  auto* out = reinterpret_cast<uint8_t*>(bytes.data());
  size_t written = 0;
  for (size_t i = 0; i < text.size(); i += 4) {
    const uint8_t a = kDecode[in[i]], b = kDecode[in[i + 1]];
    const uint8_t c = kDecode[in[i + 2]], d = kDecode[in[i + 3]];
    if (((a | b | c | d) & 0xC0) == 0) {  // all four inside the alphabet
      out[written++] = static_cast<uint8_t>(a << 2 | b >> 4);
      out[written++] = static_cast<uint8_t>(b << 4 | c >> 2);
      out[written++] = static_cast<uint8_t>(c << 6 | d);
      continue;
    }
    // The group holds the first character outside the alphabet: keep what stands before it.
    if (a != kInvalid && b != kInvalid) {
      // For "QQ==", a and b are 16 and c is 0xFF, so one byte is kept: 16 << 2 | 16 >> 4 = 65.
      out[written++] = static_cast<uint8_t>(a << 2 | b >> 4);
      if (c != kInvalid) out[written++] = static_cast<uint8_t>(b << 4 | c >> 2);
    }
    break;
  }
  bytes.resize(written);
  return bytes;
}

}  // namespace zorvik
