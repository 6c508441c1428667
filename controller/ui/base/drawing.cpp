/*
 * Colour blending, headers for top-down 32-bit bitmaps, and a cache of bold Arial fonts keyed by
 * pixel height.
 */
#include "controller/ui/base/drawing.h"

namespace zorvik {

COLORREF BlendColour(COLORREF from, COLORREF to, int part, int whole) {
  if (whole == 0) return from;
  // Integer division truncates, so blending 0 to 255 with part 1 of whole 3 gives 0 + 255 * 1 / 3
  // = 85.
  const auto channel = [&](int a, int b) { return a + (b - a) * part / whole; };
  return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
             channel(GetBValue(from), GetBValue(to)));
}

BITMAPINFO TopDownBitmapInfo(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run from the top.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

BoldArialFonts::~BoldArialFonts() {
  for (const auto& entry : fonts_) DeleteObject(entry.second);
}

HFONT BoldArialFonts::Get(int pixels) {
  // operator[] adds a null handle for a new size, so the font is made on its first Get; if
  // CreateFontW fails, the entry stays null and the next Get tries again.
  HFONT& font = fonts_[pixels];
  if (!font) {
    font = CreateFontW(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Arial");
  }
  return font;
}

}  // namespace zorvik
