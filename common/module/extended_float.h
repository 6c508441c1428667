// The 80-bit x87 extended-precision float that command modules store their version in: an
// 8-byte significand with an explicit integer bit, then 2 bytes of sign and 15-bit exponent
// (bias 16383), little-endian. Converted bit by bit, so the result does not depend on what
// `long double` is on the compiler at hand.
#pragma once

#include <array>
#include <cstdint>

namespace zorvik {

struct Extended80 {
  std::array<uint8_t, 10> bytes{};

  // Exact: every double has an 80-bit form of the same value.
  static Extended80 FromDouble(double value);
  // Rounded to the nearest double (ties to even); beyond the double range it becomes an
  // infinity or a zero of the same sign. A NaN stays a NaN.
  double ToDouble() const;

  bool operator==(const Extended80&) const = default;
};

}  // namespace zorvik
