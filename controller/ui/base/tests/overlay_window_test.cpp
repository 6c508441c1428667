// The overlay window for real on the display: dragged by its strip, never activated, texts that
// shrink to fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/testing/borderless_checks.h"
#include "controller/ui/base/overlay_window.h"

namespace zorvik {
namespace {

// Control IDs of the two test lines; both labels have a height of 0.
constexpr int kLineControl = 10, kSeparatorControl = 11;
// The line starts at 60 px and may shrink to 14; the separator's 12 and 12 mean its font never
// shrinks.
constexpr OverlayLabel kTestLabels[] = {
    {kLineControl, 10, 40, 300, 0, 60, 14},
    {kSeparatorControl, 10, 120, 280, 0, 12, 12},
};

class TestOverlay : public OverlayWindow {
 public:
  bool Create() {
    return CreateOverlay(L"ZorvikTestOverlay", L"overlay", 400, 200, kTestLabels,
                         SS_LEFT | SS_NOPREFIX);
  }
  using OverlayWindow::FittingFont;
  using OverlayWindow::PlaceOf;
  using OverlayWindow::SeparatorText;
  using OverlayWindow::ShowOnTop;
  using OverlayWindow::TextSize;
};

TEST(OverlayWindowTest, ShownCentredThenWhereTheUserDraggedIt) {
  TestOverlay overlay;
  ASSERT_TRUE(overlay.Create());
  const HWND window = overlay.hwnd();
  overlay.ShowOnTop(OverlayPlace::kCentred);
  RECT place;
  GetWindowRect(window, &place);
  // The expected positions use the unscaled 400 x 200 and the primary screen, so they hold on a 96
  // DPI display whose foreground monitor is the primary.
  EXPECT_EQ(place.left, (GetSystemMetrics(SM_CXSCREEN) - 400) / 2);
  EXPECT_EQ(place.top, (GetSystemMetrics(SM_CYSCREEN) - 200) / 2);
  // Rows 27 and 28 lie on either side of the edge of the 28-pixel drag strip.
  EXPECT_EQ(HitAt(window, 200, 27), HTCAPTION);
  EXPECT_EQ(HitAt(window, 200, 28), HTCLIENT);
  EXPECT_EQ(SendMessageW(window, WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);

  // Moved as a user's drag would move it; kWhereItIs must then leave it there.
  SetWindowPos(window, nullptr, 15, 25, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  overlay.ShowOnTop(OverlayPlace::kWhereItIs);
  GetWindowRect(window, &place);
  EXPECT_EQ(place.left, 15);
  EXPECT_EQ(place.top, 25);

  // With one monitor the spot the user chose is kept too.
  ShowWindow(window, SW_HIDE);
  // Shown again after hiding, it comes back at the spot chosen, since the window's monitor and the
  // foreground monitor are the same.
  overlay.ShowOnTop(OverlayPlace::kSameSpotOnMonitor);
  GetWindowRect(window, &place);
  EXPECT_EQ(place.left, 15);
  EXPECT_EQ(place.top, 25);
}

TEST(OverlayWindowTest, TextsShrinkToFitTheirPlaceButNoSmallerThanItsSmallest) {
  TestOverlay overlay;
  ASSERT_TRUE(overlay.Create());
  const OverlayLabel& line = overlay.PlaceOf(kLineControl);
  // A short text fits at the line's own 60 px.
  EXPECT_EQ(overlay.FittingFont(line, L"ОК", line.width), 60);
  const std::wstring longer = L"ВЫХОД ПОЛЬЗОВАТЕЛЯ";
  // A longer text must shrink to a size strictly between the bounds, and at that size it must
  // really fit.
  const int shrunk = overlay.FittingFont(line, longer, line.width);
  EXPECT_LT(shrunk, 60);
  EXPECT_GT(shrunk, 14);
  EXPECT_LE(overlay.TextSize(shrunk, longer).cx, line.width);
  // Two hundred wide letters cannot fit even at 14, so the search stops at the smallest.
  EXPECT_EQ(overlay.FittingFont(line, std::wstring(200, L'Ж'), line.width), 14);

  const OverlayLabel& separator = overlay.PlaceOf(kSeparatorControl);
  const std::wstring underscores = overlay.SeparatorText(separator);
  EXPECT_EQ(underscores.find_first_not_of(L'_'), std::wstring::npos);
  // The count must be exact: the underscores fit, and one more would overflow.
  EXPECT_LE(overlay.TextSize(12, underscores).cx, separator.width);
  EXPECT_GT(overlay.TextSize(12, underscores + L"_").cx, separator.width);
}

}  // namespace
}  // namespace zorvik
