/*
 * Checks that InspectBitmap reports the size of generated test bitmaps and refuses images whose
 * headers or pixel extent are damaged one byte at a time.
 */
#include "common/module/bitmap_image.h"

#include <gtest/gtest.h>

#include "common/testing/test_bitmap.h"

namespace zorvik {
namespace {

TEST(BitmapImage, SoundBitmapsGiveTheirSize) {
  auto info = InspectBitmap(TestBitmap(16, 16));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 16);
  EXPECT_EQ(info->height, 16);
  EXPECT_EQ(info->bits_per_pixel, 24);
  info = InspectBitmap(TestBitmap(32, 5));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 32);
}

TEST(BitmapImage, DamagedImagesAreRefused) {
  const std::string good = TestBitmap(16, 16);
  auto damaged = [&good](size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  EXPECT_FALSE(InspectBitmap(""));
  EXPECT_FALSE(InspectBitmap(good.substr(0, good.size() - 1))) << "pixels cut short";
  // Thirty bytes hold the file header but not the info header its size field announces.
  EXPECT_FALSE(InspectBitmap(good.substr(0, 30)));
  EXPECT_FALSE(InspectBitmap(damaged(0, 'X'))) << "no BM";
  EXPECT_FALSE(InspectBitmap(damaged(14, 20))) << "unknown info header";
  EXPECT_FALSE(InspectBitmap(damaged(26, 2))) << "two planes";
  EXPECT_FALSE(InspectBitmap(damaged(28, 7))) << "7 bits a pixel";
  EXPECT_FALSE(InspectBitmap(damaged(30, 9))) << "unknown compression";
  EXPECT_FALSE(InspectBitmap(damaged(18, 0))) << "no width";
  // Byte 13 is the top byte of the pixel offset, which then points far beyond the end.
  EXPECT_FALSE(InspectBitmap(damaged(13, 0x7F))) << "pixels beyond the end";
}

}  // namespace
}  // namespace zorvik
