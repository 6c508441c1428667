#include "common/module/extended_float.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace zorvik {
namespace {

Extended80 Bytes(std::array<uint8_t, 10> bytes) { return Extended80{bytes}; }

Extended80 Make(bool negative, int exponent, uint64_t significand) {
  Extended80 x;
  for (int i = 0; i < 8; ++i) x.bytes[i] = static_cast<uint8_t>(significand >> (8 * i));
  const int top = (negative ? 0x8000 : 0) | exponent;
  x.bytes[8] = static_cast<uint8_t>(top);
  x.bytes[9] = static_cast<uint8_t>(top >> 8);
  return x;
}

TEST(Extended80, OneAndOnePointTwo) {
  EXPECT_EQ(Extended80::FromDouble(1.0), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  // The double nearest to 1.2, widened exactly, reads back as the same double.
  const Extended80 written = Extended80::FromDouble(1.2);
  EXPECT_EQ(written, Bytes({0x00, 0x98, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xFF, 0x3F}));
  EXPECT_EQ(written.ToDouble(), 1.2);
  // The 80-bit value nearest to 1.2, as an x87 writer stores it, narrows to the same double.
  EXPECT_EQ(Bytes({0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xFF, 0x3F}).ToDouble(), 1.2);
}

TEST(Extended80, EveryDoubleSurvivesTheRoundTrip) {
  const double values[] = {0.0,
                           -0.0,
                           -2.75,
                           1e300,
                           -1e-300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           -3 * std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double value : values) {
    const double back = Extended80::FromDouble(value).ToDouble();
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
  }
  EXPECT_TRUE(std::isnan(Extended80::FromDouble(std::nan("")).ToDouble()));
  EXPECT_EQ(Extended80::FromDouble(-0.0).bytes[9], 0x80);
}

TEST(Extended80, NarrowingRoundsToNearestEven) {
  constexpr int kOne = 0x3FFF;
  constexpr uint64_t kTop = uint64_t{1} << 63;
  // 1 + 2^-53 is halfway between 1 and the next double: ties to the even 1.
  EXPECT_EQ(Make(false, kOne, kTop | 0x400).ToDouble(), 1.0);
  EXPECT_EQ(Make(false, kOne, kTop | 0x401).ToDouble(), 1.0 + DBL_EPSILON);
  // 1 + 3 × 2^-53 ties upwards to the even 1 + 2^-51.
  EXPECT_EQ(Make(false, kOne, kTop | 0xC00).ToDouble(), 1.0 + 2 * DBL_EPSILON);
  // All ones carries into the next power of two.
  EXPECT_EQ(Make(true, kOne, ~uint64_t{0}).ToDouble(), -2.0);
  // Beyond the double range, and below it.
  EXPECT_EQ(Make(false, kOne + 1024, kTop).ToDouble(), HUGE_VAL);
  EXPECT_EQ(Make(false, kOne - 1100, kTop).ToDouble(), 0.0);
  // Into the subnormal doubles: 2^-1074 exactly, 2^-1075 ties to 0, 1.5 × 2^-1075 rounds up.
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(Make(false, kOne - 1074, kTop).ToDouble(), tiny);
  EXPECT_EQ(Make(false, kOne - 1075, kTop).ToDouble(), 0.0);
  EXPECT_EQ(Make(false, kOne - 1075, kTop | kTop >> 1).ToDouble(), tiny);
  // An extended denormal (exponent 0) is far below every double.
  EXPECT_EQ(Make(false, 0, 12345).ToDouble(), 0.0);
  // Infinity and NaN.
  EXPECT_EQ(Make(true, 0x7FFF, kTop).ToDouble(), -HUGE_VAL);
  EXPECT_TRUE(std::isnan(Make(false, 0x7FFF, kTop | 1).ToDouble()));
}

// Where the compiler's long double is the x87 format (x86-64 Linux, mingw i686), the hardware
// conversions must agree with ours bit for bit.
TEST(Extended80, AgreesWithTheX87WhereTheCompilerHasIt) {
  if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the 80-bit format here";
  std::mt19937_64 random(20071);
  for (int i = 0; i < 20000; ++i) {
    // Widening: a random double (NaNs left out).
    double value;
    do {
      const uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
    } while (std::isnan(value));
    const long double wide = value;
    uint8_t hardware[10];
    std::memcpy(hardware, &wide, 10);
    ASSERT_EQ(std::memcmp(Extended80::FromDouble(value).bytes.data(), hardware, 10), 0) << value;

    // Narrowing: a random finite 80-bit value, normal or denormal, near the double range.
    const int exponent = static_cast<int>(random() % 2200) + 16383 - 1100;
    uint64_t significand = random() | uint64_t{1} << 63;
    Extended80 x = Make(random() & 1, exponent, significand);
    long double source;
    std::memcpy(&source, x.bytes.data(), 10);
    const double expected = static_cast<double>(source);
    const double ours = x.ToDouble();
    ASSERT_EQ(std::memcmp(&ours, &expected, sizeof ours), 0) << exponent << " " << significand;
  }
}

}  // namespace
}  // namespace zorvik
