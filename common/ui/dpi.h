// The display's scale. Every window is laid out in pixels of a 96 DPI display; the program is
// aware of the system DPI (one DPI for the whole run), and each window scales its places, sizes,
// fonts and pictures through these functions when it makes them, so that at 150 % or 200 % it
// is as much larger and drawn sharp, not stretched.
#pragma once

#include <windows.h>

namespace zorvik {

// The DPI the layouts are written for.
inline constexpr int kLayoutDpi = 96;

// The screen's DPI (LOGPIXELSY), read once: Windows gives a program aware of the system DPI one
// value until it ends.
int SystemDpi();

// `pixels` of a 96 DPI layout at `dpi`, rounded to the nearest pixel, halves away from zero
// (as MulDiv rounds), so that a negative size or offset scales as its positive one.
int ScaleForDpi(int pixels, int dpi);
// A font's character height for `points` at `dpi`, negative as CreateFont takes it.
int FontHeightForPoints(int points, int dpi);

// The same at the screen's DPI.
int Scaled(int pixels);
RECT Scaled(const RECT& rect);
SIZE Scaled(SIZE size);

// Makes `dc` take places, pen widths and font heights in pixels of a 96 DPI display and draw
// them at `dpi` (the screen's unless told): a picture drawn in shapes and texts stays sharp at
// every scale.
void UseLayoutUnits(HDC dc, int dpi = SystemDpi());
// A point in the pixels of a display of `dpi` (a mouse position in a client area) in 96 DPI
// pixels.
POINT ToLayoutUnits(POINT point, int dpi = SystemDpi());

// A font whose characters are `pixels` high on a 96 DPI display, scaled to the screen.
HFONT CreateScaledFont(int pixels, int weight, const wchar_t* face, bool italic = false,
                       bool underline = false, DWORD quality = CLEARTYPE_QUALITY);

}  // namespace zorvik
