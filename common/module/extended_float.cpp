#include "common/module/extended_float.h"

#include <bit>
#include <cstring>

namespace zorvik {
namespace {

constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;
constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
constexpr uint64_t kDoubleFraction = (uint64_t{1} << 52) - 1;

Extended80 Pack(bool negative, int exponent, uint64_t significand) {
  Extended80 result;
  for (int i = 0; i < 8; ++i) result.bytes[i] = static_cast<uint8_t>(significand >> (8 * i));
  const uint16_t top = static_cast<uint16_t>((negative ? 0x8000 : 0) | (exponent & 0x7FFF));
  result.bytes[8] = static_cast<uint8_t>(top);
  result.bytes[9] = static_cast<uint8_t>(top >> 8);
  return result;
}

double FromBits(uint64_t bits) { return std::bit_cast<double>(bits); }

// `value` shifted right by `shift` bits, rounded to nearest with ties to even.
uint64_t ShiftRightRounded(uint64_t value, int shift) {
  if (shift <= 0) return value;
  if (shift > 64) return 0;
  const uint64_t kept = shift == 64 ? 0 : value >> shift;
  const uint64_t lost = shift == 64 ? value : value & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  return kept + ((lost > half || (lost == half && (kept & 1))) ? 1 : 0);
}

}  // namespace

Extended80 Extended80::FromDouble(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const bool negative = bits >> 63;
  const int exponent = static_cast<int>(bits >> 52 & 0x7FF);
  const uint64_t fraction = bits & kDoubleFraction;
  if (exponent == 0x7FF) {  // infinity, or a NaN with its payload kept
    return Pack(negative, 0x7FFF,
                fraction == 0 ? kIntegerBit : kIntegerBit | 1ull << 62 | fraction << 11);
  }
  if (exponent == 0) {
    if (fraction == 0) return Pack(negative, 0, 0);
    // A subnormal double is a normal extended value: move its leading bit to the top.
    const int leading = 63 - std::countl_zero(fraction);
    return Pack(negative, leading - 1074 + kExtendedBias, fraction << (63 - leading));
  }
  return Pack(negative, exponent - kDoubleBias + kExtendedBias, kIntegerBit | fraction << 11);
}

double Extended80::ToDouble() const {
  uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = significand << 8 | bytes[i];
  const int top = bytes[8] | bytes[9] << 8;
  const uint64_t sign = static_cast<uint64_t>(top >> 15) << 63;
  const int exponent = top & 0x7FFF;

  if (exponent == 0x7FFF) {
    // The integer bit is not part of the value here; any other bit set makes a NaN.
    if ((significand << 1) == 0) return FromBits(sign | uint64_t{0x7FF} << 52);
    return FromBits(sign | uint64_t{0x7FF} << 52 | 1ull << 51 | (significand << 2 >> 13));
  }
  if (significand == 0) return FromBits(sign);

  // value = significand × 2^(e - 63); exponent 0 (denormal) counts as 1. Normalise so that the
  // leading bit is bit 63, whatever the stored integer bit said.
  const int e = (exponent == 0 ? 1 : exponent) - kExtendedBias;
  const int shift = std::countl_zero(significand);
  const uint64_t m = significand << shift;
  const int unbiased = e - shift;  // value = 1.xxx × 2^unbiased
  int biased = unbiased + kDoubleBias;
  if (biased >= 0x7FF) return FromBits(sign | uint64_t{0x7FF} << 52);
  if (biased >= 1) {
    uint64_t fraction = ShiftRightRounded(m, 11);  // 53 bits with the leading one
    if (fraction >> 53) {                          // rounding carried into a new bit
      fraction >>= 1;
      ++biased;
      if (biased >= 0x7FF) return FromBits(sign | uint64_t{0x7FF} << 52);
    }
    return FromBits(sign | static_cast<uint64_t>(biased) << 52 | (fraction & kDoubleFraction));
  }
  // Subnormal: fraction × 2^-1074 = m × 2^(unbiased - 63). A carry into bit 52 gives the
  // smallest normal number, which the same bits encode.
  const uint64_t fraction = ShiftRightRounded(m, -(unbiased + 1011));
  return FromBits(sign | fraction);
}

}  // namespace zorvik
