/*
 * Tests the placement of on-screen windows across monitors. MonitorOf picks the monitor a window
 * overlaps most, then the nearest one, then the first; the other functions lay rectangles onto the
 * chosen monitor, with numbers checked by hand.
 */
#include "controller/core/screen/monitor_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorvik {

// Lets gtest print a rectangle that fails to match, found through argument-dependent lookup.
void PrintTo(const ScreenRect& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

namespace {

// The primary at the origin; TVs right of it (twice its size), left of it at negative x, and above
// it at negative y.
constexpr ScreenRect kPrimary{0, 0, 1920, 1080};
constexpr ScreenRect kTvRight{1920, 0, 3840, 2160};
constexpr ScreenRect kTvLeft{-1280, 0, 0, 720};
constexpr ScreenRect kTvAbove{0, -1080, 1920, 0};

struct MonitorCase {
  std::string name;
  std::vector<ScreenRect> monitors;
  std::optional<ScreenRect> window;
  ScreenRect expected;
};

// For example, {920, 100, 2720, 600} overlaps the primary 1000 by 500 and the TV 800 by 500, so
// the primary wins. {1820, 0, 2020, 100} overlaps each 100 by 100, so the first listed wins. For
// {1000, 2500, 1500, 2600}, the squared distance to the primary is 1420² and to the TV 420²+340²,
// so the TV is nearer.
TEST(MonitorPlacementTest, TheMonitorOfTheForegroundWindow) {
  const std::vector<MonitorCase> cases = {
      {"one monitor", {kPrimary}, ScreenRect{100, 100, 900, 700}, kPrimary},
      {"one monitor, window off it", {kPrimary}, ScreenRect{3000, 0, 3500, 500}, kPrimary},
      {"player full screen on the TV", {kPrimary, kTvRight}, kTvRight, kTvRight},
      {"player on the TV, TV listed first", {kTvRight, kPrimary}, kTvRight, kTvRight},
      {"across both, more on the primary", {kPrimary, kTvRight}, ScreenRect{920, 100, 2720, 600},
       kPrimary},
      {"across both, more on the TV", {kPrimary, kTvRight}, ScreenRect{1120, 100, 2920, 600},
       kTvRight},
      {"TV left of the primary", {kPrimary, kTvLeft}, ScreenRect{-1000, 10, -10, 700}, kTvLeft},
      {"TV above the primary", {kPrimary, kTvAbove}, ScreenRect{10, -900, 800, -100}, kTvAbove},
      {"window on no monitor: the nearest", {kPrimary, kTvRight}, ScreenRect{4000, 10, 4500, 500},
       kTvRight},
      {"window below the TV: the nearest", {kPrimary, kTvLeft}, ScreenRect{-900, 800, -500, 900},
       kTvLeft},
      {"window below both: nearest by both axes", {kPrimary, kTvRight},
       ScreenRect{1000, 2500, 1500, 2600}, kTvRight},
      {"equal overlap: the primary", {kPrimary, kTvRight}, ScreenRect{1820, 0, 2020, 100},
       kPrimary},
      {"no foreground window: the primary", {kPrimary, kTvRight}, std::nullopt, kPrimary},
      {"no monitors", {}, kPrimary, ScreenRect{}},
  };
  for (const MonitorCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(MonitorOf(test.monitors, test.window), test.expected);
  }
}

TEST(MonitorPlacementTest, PlacesOnTheChosenMonitor) {
  // (1920 − 870) / 2 = 525 and (1080 − 544) / 2 = 268.
  EXPECT_EQ(CentredOn(kPrimary, 870, 544), (ScreenRect{525, 268, 1395, 812}));
  EXPECT_EQ(CentredOn(kTvRight, 870, 544), (ScreenRect{2445, 808, 3315, 1352}));
  // (1280 − 171) / 2 truncates to 554, so the left edge is −1280 + 554 = −726.
  EXPECT_EQ(CentredOn(kTvLeft, 171, 162), (ScreenRect{-726, 279, -555, 441}));
  EXPECT_EQ(AcrossTheTop(kTvAbove, 131), (ScreenRect{0, -1080, 1920, -949}));
  // The top is 2160 − 190 = 1970, the band 140 high, 17 in from each side.
  EXPECT_EQ(NearTheBottom(kTvRight, 17, 190, 140), (ScreenRect{1937, 1970, 3823, 2110}));
  EXPECT_EQ(NearTheBottom(kTvLeft, 17, 190, 140), (ScreenRect{-1263, 530, -17, 670}));
}

TEST(MonitorPlacementTest, ADraggedWindowKeepsItsSpotOnAnotherMonitor) {
  const ScreenRect dragged{100, 50, 970, 594};
  EXPECT_EQ(SameSpotOn(dragged, kPrimary, kPrimary), dragged);
  // The offset from the primary, 100, is kept on the TV: 1920 + 100 = 2020.
  EXPECT_EQ(SameSpotOn(dragged, kPrimary, kTvRight), (ScreenRect{2020, 50, 2890, 594}));
  // In the cases below, the top 1500 exceeds 1080 − 544, so it moves to 536. The window 1500 wide
  // exceeds the left TV's 1280, so Inside returns its low edge, −1280.
  EXPECT_EQ(SameSpotOn(ScreenRect{2020, 50, 2890, 594}, kTvRight, kTvLeft),
            (ScreenRect{-1180, 50, -310, 594}));
  // Near the corner of a large monitor, on a smaller one: moved in until it is wholly there.
  EXPECT_EQ(SameSpotOn(ScreenRect{2900, 1500, 3770, 2044}, kTvRight, kPrimary),
            (ScreenRect{980, 536, 1850, 1080}));
  // Larger than the monitor: its top-left corner at the monitor's.
  EXPECT_EQ(SameSpotOn(ScreenRect{10, 10, 1510, 1010}, kPrimary, kTvLeft),
            (ScreenRect{-1280, 0, 220, 1000}));
}

}  // namespace
}  // namespace zorvik
