#include "common/port_bits.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(PortBits, ControlAndStatusConversions) {
  // Frame high, data-out low, clock high, pin 17 low: the port inverts bits 0, 1 and 3.
  EXPECT_EQ(ToControlPins(0b0101), 0b1110);
  EXPECT_EQ(ToControlPins(0b0000), 0b1011);
  EXPECT_EQ(ToControlPins(0xF0), 0b1011) << "bits 4 to 7 are always written as 0";
  EXPECT_EQ(FromStatusPins(0x00), 0x80);
  EXPECT_EQ(FromStatusPins(0x98), 0x18);
}

TEST(PortBits, GetSetClear) {
  EXPECT_TRUE(GetBit(0b1000, 3));
  EXPECT_FALSE(GetBit(0b1000, 4));
  EXPECT_EQ(SetBit(0, 7), 0x80);
  EXPECT_EQ(ClearBit(0xFF, 0), 0xFE);
  EXPECT_EQ(SetBit(0x11, 8), 0x11);
  EXPECT_EQ(ClearBit(0x11, -1), 0x11);
  EXPECT_FALSE(GetBit(0xFF, 8));
}

}  // namespace
}  // namespace zorvik
