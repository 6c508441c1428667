/*
 * Checks the bar and announcement decisions against tables of cases: how many whole blocks fit and
 * where the last one starts, the blended colours at fixed points and along a bar, and the
 * announcement way for each radio choice and quiet setting.
 */
#include "controller/core/indicators/indicator_logic.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// count is the expected number of blocks, and last_left is the left edge of the last one.
struct BlocksCase {
  const char* name;
  int bar_width, position, block_width, gap;
  size_t count;
  int last_left;
};

TEST(FilledBlocksTest, DrawsOnlyWholeBlocksUpToThePosition) {
  // A zero block width counts as 1, so a gap of 150 makes steps of 151: blocks at 0, 151 and 302,
  // with the next, at 453, past 400.
  const BlocksCase cases[] = {
      {"full bar", 100, 255, 5, 5, 10, 90},
      {"empty", 100, 0, 5, 5, 0, 0},
      {"half: 50 px filled, the block at 50 does not fit", 100, 128, 5, 5, 5, 40},
      {"a block that does not fit whole is left out", 100, 255, 7, 3, 10, 90},
      {"zero width and gap: a continuous bar", 100, 255, 0, 0, 100, 99},
      {"zero width with a gap: thin strokes", 400, 255, 0, 150, 3, 302},
      {"blocks wider than the bar", 100, 255, 150, 0, 0, 0},
      {"position above the scale clamps", 100, 999, 10, 0, 10, 90},
      {"negative position", 100, -3, 10, 0, 0, 0},
      {"negative gap counts as none", 100, 255, 10, -4, 10, 90},
      {"no bar", 0, 255, 5, 5, 0, 0},
  };
  for (const BlocksCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<BarBlock> blocks =
        FilledBlocks(c.bar_width, c.position, c.block_width, c.gap);
    ASSERT_EQ(blocks.size(), c.count);
    if (c.count == 0) continue;
    EXPECT_EQ(blocks.front().left, 0);
    EXPECT_EQ(blocks.back().left, c.last_left);
    // Every drawn block must end within the bar, whatever the width and gap.
    EXPECT_LE(blocks.back().left + blocks.back().width, c.bar_width);
  }
}

TEST(BarColourTest, RunsFromStartToFinalAlongTheBar) {
  constexpr uint32_t kLime = 0x00FF00, kRed = 0x0000FF;
  EXPECT_EQ(BlendColour(kLime, kRed, 0.0), kLime);
  EXPECT_EQ(BlendColour(kLime, kRed, 1.0), kRed);
  EXPECT_EQ(BlendColour(kLime, kRed, 0.5), 0x00FFFFu) << "yellow, not olive";
  // Black to white at 0.5 gives 127.5 per channel, which rounds to 0x80. The gain stays 1 because
  // the mix is already as bright as wanted.
  EXPECT_EQ(BlendColour(0x000000, 0xFFFFFF, 0.5), 0x808080u);
  EXPECT_EQ(BlendColour(0x000000, 0x0000FF, 0.25), 0x000040u);
  EXPECT_EQ(BlendColour(0x102030, 0x102030, 0.3), 0x102030u) << "channels must not mix";
  EXPECT_EQ(BlendColour(kLime, kRed, 7.0), kRed);

  // With blocks of 10 in 1000 pixels, the first block is taken at 0.005 of the way and the last at
  // 0.995, which leaves a trace of green below 6.
  const std::vector<BarBlock> blocks = FilledBlocks(1000, 255, 10, 0);
  const uint32_t first = BlockColour(blocks.front(), 1000, kLime, kRed);
  const uint32_t last = BlockColour(blocks.back(), 1000, kLime, kRed);
  EXPECT_GT((first >> 8) & 0xFF, 250u);  // green at the start
  EXPECT_GT(last & 0xFF, 250u);          // red at the end
  EXPECT_LT(last & 0xFF00, 0x0600u);
}

TEST(AnnouncementTest, FollowsTheRadioGroupAndQuietSetting) {
  struct Case {
    int radio;  // SlAllIm, SlAllVm, SlAllDiff, SlNo
    bool quiet;
    AnnouncementWay way;
  };
  // Only radio 2 follows the quiet setting.
  const Case cases[] = {
      {0, false, AnnouncementWay::kInfoWindow}, {0, true, AnnouncementWay::kInfoWindow},
      {1, false, AnnouncementWay::kBalloon},    {1, true, AnnouncementWay::kBalloon},
      {2, false, AnnouncementWay::kInfoWindow}, {2, true, AnnouncementWay::kBalloon},
      {3, false, AnnouncementWay::kNone},       {3, true, AnnouncementWay::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radio " << c.radio << " quiet " << c.quiet);
    Settings settings;
    settings.SetAnnouncement(c.radio, true);
    settings.quiet_indication = c.quiet;
    EXPECT_EQ(ChooseAnnouncement(settings), c.way);
  }
  EXPECT_EQ(ScenarioAnnouncementText(0), L"Активирован 1 сценарий.");
  EXPECT_EQ(ScenarioAnnouncementText(2), L"Активирован 3 сценарий.");
}

}  // namespace
}  // namespace zorvik
