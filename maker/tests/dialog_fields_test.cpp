// What the maker's dialogs read from their fields: whole numbers, the module version, the icon
// pixel under a click.
#include "maker/core/dialog_fields.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// The cases fix the accepted form: optional spaces around the text, at most one sign, and decimal
// digits only. Leading zeros are allowed, as "007" gives 7. A value just past the int32 range,
// such as 2147483648, gives nullopt instead of wrapping.
TEST(ParseWholeNumberTest, TakesSigned32BitWholeNumbersOnly) {
  struct Case {
    const wchar_t* text;
    std::optional<int32_t> value;
  } cases[] = {
      {L"0", 0},
      {L"273", 273},
      {L" -15 ", -15},
      {L"+7", 7},
      {L"007", 7},
      {L"2147483647", 2147483647},
      {L"-2147483648", INT32_MIN},
      {L"2147483648", std::nullopt},
      {L"-2147483649", std::nullopt},
      {L"99999999999", std::nullopt},
      {L"", std::nullopt},
      {L"  ", std::nullopt},
      {L"-", std::nullopt},
      {L"1,5", std::nullopt},
      {L"1.0", std::nullopt},
      {L"12a", std::nullopt},
      {L"0x10", std::nullopt},
      {L"1 2", std::nullopt},
      {L"--1", std::nullopt},
  };
  // The case text is streamed into the failure message because every case shares one test body,
  // and it shows which entry failed.
  for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text;
}

// Unlike ParseWholeNumber, this parser has no failure value. It reads a leading number, accepting
// a comma or a point as the decimal mark, and ignores a trailing "ver" in any case or any other
// trailing text, so "1,5x" gives 1.5. Text with no leading digits, such as "ver", "abc" or "",
// gives 0.
TEST(ParseVersionTextTest, ReadsTheDisplayFormBackLeniently) {
  struct Case {
    const wchar_t* text;
    double value;
  } cases[] = {
      {L"1,50ver", 1.5},
      {L"2.35ver", 2.35},
      {L"0,00ver", 0},
      {L"3", 3},
      {L" 1,2 VER ", 1.2},
      {L"1,25ver ", 1.25},
      {L"-0,50ver", -0.5},
      {L"1,5x", 1.5},
      {L",5", 0.5},
      {L"", 0},
      {L"ver", 0},
      {L"abc", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseVersionText(c.text), c.value) << c.text;
}

// Each icon pixel is drawn as a 24-by-24 block, so each coordinate is divided by 24. For example,
// (60, 130) gives (2, 5), since 60/24 truncates to 2 and 130/24 to 5. The icon spans 0..383 (16 ×
// 24 = 384), so 384 and any negative coordinate give nullopt.
TEST(IconPixelAtTest, TruncatesToTheIconPixelInsideTheEnlargedIcon) {
  struct Case {
    int x, y;
    std::optional<IconPixel> pixel;
  } cases[] = {
      {0, 0, IconPixel{0, 0}},     {23, 23, IconPixel{0, 0}},     {24, 0, IconPixel{1, 0}},
      {60, 130, IconPixel{2, 5}},  {383, 383, IconPixel{15, 15}}, {384, 10, std::nullopt},
      {10, 384, std::nullopt},     {-1, 10, std::nullopt},        {10, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IconPixelAt(c.x, c.y), c.pixel) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace zorvik
