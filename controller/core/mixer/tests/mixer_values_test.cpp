/*
 * Tests three helpers: the conversions between a control's own bounds and the 0..65535 table
 * scale, the spreading of a two-channel write over a longer channel list, and a memory that
 * reports written values back while the device still holds what it returned after that write. Each
 * row of the scaling table is checked in both directions, so every listed pair must convert back
 * exactly.
 */
#include "controller/core/mixer/mixer_values.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

using Values = std::vector<uint32_t>;

TEST(MixerValuesTest, ScalesBetweenControlBoundsAndTable) {
  struct Case {
    uint32_t raw, minimum, maximum, table;
  };
  // The last row uses the whole 32-bit range as bounds, so both conversions must handle a span of
  // 0xFFFFFFFF.
  const Case cases[] = {
      {0, 0, 65535, 0}, {32512, 0, 65535, 32512}, {65535, 0, 65535, 65535},
      {0, 0, 100, 0},   {50, 0, 100, 32768},      {100, 0, 100, 65535},
      {10, 10, 20, 0},  {20, 10, 20, 65535},      {0xFFFFFFFF, 0, 0xFFFFFFFF, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.raw << " in " << c.minimum << ".." << c.maximum);
    EXPECT_EQ(ToTableScale(c.raw, c.minimum, c.maximum), c.table);
    EXPECT_EQ(FromTableScale(c.table, c.minimum, c.maximum), c.raw);
  }
  EXPECT_EQ(ToTableScale(5, 10, 20), 0u);       // below the bounds
  EXPECT_EQ(ToTableScale(99, 10, 20), 65535u);  // above
  EXPECT_EQ(FromTableScale(70000, 0, 100), 100u);
  // When the minimum equals the maximum, every value maps to 0 and back to the minimum.
  EXPECT_EQ(ToTableScale(7, 5, 5), 0u);  // empty range
  EXPECT_EQ(FromTableScale(7, 5, 5), 5u);
}

// A changed right channel is copied to every channel after it. An unchanged one keeps the rest as
// read, and the result has as many channels as the current list.
TEST(MixerValuesTest, FitChannelsSpreadsAChangedRightChannelToTheSurround) {
  const Values surround = {100, 200, 300, 400};
  EXPECT_EQ(FitChannels(surround, Values{500, 500}), (Values{500, 500, 500, 500}));
  EXPECT_EQ(FitChannels(surround, Values{100, 200}), surround);  // written back as read
  EXPECT_EQ(FitChannels(surround, Values{900, 200}), (Values{900, 200, 300, 400}));
  EXPECT_EQ(FitChannels(Values{1, 2}, Values{3, 4}), (Values{3, 4}));
  EXPECT_EQ(FitChannels(Values{1}, Values{3, 4}), (Values{3}));
}

TEST(MixerValuesTest, WriteMemoryRecallsWrittenValuesUntilTheMixerChanges) {
  WriteMemory memory;
  memory.Remember(5, Values{25600, 25600}, Values{25599, 25599});
  Values read = {25599, 25599};
  memory.Recall(5, read);
  EXPECT_EQ(read, (Values{25600, 25600}));

  read = {30000, 30000};  // changed by someone else: reported as it is
  memory.Recall(5, read);
  EXPECT_EQ(read, (Values{30000, 30000}));

  read = {25599};  // another channel count, another control
  memory.Recall(5, read);
  EXPECT_EQ(read, Values{25599});
  read = {25599, 25599};
  memory.Recall(6, read);
  EXPECT_EQ(read, (Values{25599, 25599}));

  // The second Remember replaces the first, so the read-back 25599 pair no longer matches and is
  // reported unchanged.
  memory.Remember(5, Values{100, 100}, Values{0, 0});  // the latest write counts
  read = {25599, 25599};
  memory.Recall(5, read);
  EXPECT_EQ(read, (Values{25599, 25599}));
}

}  // namespace
}  // namespace zorvik
