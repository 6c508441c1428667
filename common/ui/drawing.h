// Small drawing helpers shared by the controller's windows.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>

#include "common/win32/unique_handle.h"

namespace zorvik {

// The colour `part` / `whole` of the way from `from` to `to`, channel by channel.
COLORREF BlendColour(COLORREF from, COLORREF to, int part, int whole);

// A 32-bit bitmap of `width` x `height` pixels whose rows run from the top, one 0x00RRGGBB
// value per pixel.
BITMAPINFO TopDownBitmapInfo(int width, int height);

// Fills `area` with one colour. No brush is made, and the device context keeps its own
// background colour.
void FillSolid(HDC dc, const RECT& area, COLORREF colour);

// Fills `area` with a vertical gradient from `top` on its first row to `bottom` on its last, in
// bands of `band` rows, each the colour of its first row.
void FillGradient(HDC dc, const RECT& area, COLORREF top, COLORREF bottom, int band = 1);

// The look of the program's borderless panels: a light body under a blue gradient strip.
inline constexpr COLORREF kPanelStripTop = RGB(38, 70, 128);
inline constexpr COLORREF kPanelStripBottom = RGB(20, 40, 82);
inline constexpr COLORREF kPanelBody = RGB(232, 237, 245);

// Paints a panel's body over `client` and its strip over the top `strip_height` rows.
void PaintPanelBackground(HDC dc, const RECT& client, int strip_height);
// Writes `title` in white with `font` into `area` of the strip, on one line, cut with an
// ellipsis when it does not fit.
void DrawPanelTitle(HDC dc, RECT area, HFONT font, const std::wstring& title);

// Draws `area` of `target` off screen first and copies it in one go, so that a window redrawn
// often does not flicker. `draw` gets a device context whose (0, 0) is the area's top left.
void PaintOffScreen(HDC target, const RECT& area, const std::function<void(HDC)>& draw);

// Selects a GDI object into a device context for the scope and selects the previous one back at
// its end. Declare the object's owner before it, so the object is deleted only once no longer
// selected.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelect() { SelectObject(dc_, previous_); }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Bold Arial by pixel height, each size made once and deleted with the cache (after the windows
// that use them: keep the cache a member of the window class).
class BoldArialFonts {
 public:
  HFONT Get(int pixels);

 private:
  std::map<int, UniqueFont> fonts_;
};

}  // namespace zorvik
