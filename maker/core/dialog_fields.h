// What the maker's dialogs read from their fields and pictures: whole numbers, the module
// version as the information dialog shows it, the icon pixel under a click on the enlarged icon.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik {

// A whole number of the signed 32-bit range, with an optional sign and blanks around it;
// nothing for anything else (an empty text, a fraction, a number out of range).
std::optional<int32_t> ParseWholeNumber(std::wstring_view text);

// The module version read back from its display form ("1,50ver"): blanks and a trailing "ver"
// (any letter case) are ignored, "," and "." both separate the decimals, and the longest number
// at the start counts; 0 when there is none.
double ParseVersionText(std::wstring_view text);

// The 16 x 16 icon drawn with 24 screen pixels per icon pixel.
inline constexpr int kIconSide = 16;
inline constexpr int kIconZoom = 24;

struct IconPixel {
  int x = 0;
  int y = 0;
  bool operator==(const IconPixel&) const = default;
};

// The icon pixel under the point (x, y) of the enlarged icon (both divisions truncating);
// nothing for a point outside it.
std::optional<IconPixel> IconPixelAt(int x, int y);

}  // namespace zorvik
