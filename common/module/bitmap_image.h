// The checks a Windows BMP file image must pass before it is drawn: the icons of command
// modules and module projects. Nothing here decodes pixels; it tells whether the headers are
// sound and the pixel data lies inside the bytes.
#pragma once

#include <optional>
#include <string_view>

namespace zorvik {

struct BitmapInfo {
  int width = 0;
  int height = 0;  // always positive; a top-down bitmap stores it negated
  int bits_per_pixel = 0;
};

// The bitmap's size and depth, or nothing when `bytes` is not a complete BMP file image
// (file header "BM", a known info header, 1, 4, 8, 16, 24 or 32 bits, one plane, a size that
// fits, and uncompressed pixel rows that fit in the bytes).
std::optional<BitmapInfo> InspectBitmap(std::string_view bytes);

}  // namespace zorvik
