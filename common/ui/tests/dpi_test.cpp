// The scale of layouts made for 96 DPI: the rounding of sizes and font heights, and pictures
// drawn in layout units at another DPI, also off screen.
#include <gtest/gtest.h>

#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "common/win32/unique_handle.h"

namespace zorvik {
namespace {

TEST(DpiTest, SizesRoundToTheNearestPixelAndNegativeOnesAsTheirPositives) {
  struct Case {
    int pixels, dpi, scaled;
  } cases[] = {
      {13, 96, 13},   {13, 192, 26},   {950, 192, 1900}, {13, 144, 20},  // 19.5
      {-13, 144, -20}, {7, 120, 9},    // 8.75
      {1, 144, 2},    {5, 120, 6},     // 1.5 and 6.25
      {0, 192, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleForDpi(c.pixels, c.dpi), c.scaled) << c.pixels << " at " << c.dpi;
  }
  EXPECT_EQ(FontHeightForPoints(8, 96), -11);  // 10.67
  EXPECT_EQ(FontHeightForPoints(8, 192), -21);  // 21.33
  EXPECT_EQ(FontHeightForPoints(9, 120), -15);
}

// A 40 x 40 bitmap, black, drawn by `draw` through PaintOffScreen.
std::vector<uint32_t> DrawnOffScreen(const std::function<void(HDC)>& draw) {
  constexpr int kSide = 40;
  const BITMAPINFO info = TopDownBitmapInfo(kSide, kSide);
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  {
    ScopedSelect select(dc.Get(), bitmap.Get());
    FillSolid(dc.Get(), {0, 0, kSide, kSide}, RGB(0, 0, 0));
    PaintOffScreen(dc.Get(), {0, 0, kSide, kSide}, draw);
    GdiFlush();
  }
  const auto* first = static_cast<const uint32_t*>(bits);
  return {first, first + kSide * kSide};
}

TEST(DpiTest, APictureInLayoutUnitsIsDrawnAtTheDpiAndCopiedPixelForPixel) {
  // Layout square (2, 2)-(8, 8) at 192 DPI: device pixels 4 to 15, also after the off-screen copy.
  const std::vector<uint32_t> pixels = DrawnOffScreen([](HDC dc) {
    FillSolid(dc, {0, 0, 40, 40}, RGB(0, 0, 255));
    UseLayoutUnits(dc, 192);
    FillSolid(dc, {2, 2, 8, 8}, RGB(255, 0, 0));
  });
  const auto at = [&](int x, int y) { return pixels[y * 40 + x]; };
  EXPECT_EQ(at(4, 4), 0xFF0000u);
  EXPECT_EQ(at(15, 15), 0xFF0000u);
  EXPECT_EQ(at(3, 3), 0x0000FFu);
  EXPECT_EQ(at(16, 16), 0x0000FFu);
  EXPECT_EQ(at(39, 39), 0x0000FFu) << "the whole area is copied, not shrunk";

  EXPECT_EQ(ToLayoutUnits({30, 15}, 192).x, 15);
  EXPECT_EQ(ToLayoutUnits({30, 15}, 192).y, 8);  // 7.5
  EXPECT_EQ(ToLayoutUnits({30, 15}, 96).x, 30);
}

}  // namespace
}  // namespace zorvik
