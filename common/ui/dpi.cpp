#include "common/ui/dpi.h"

namespace zorvik {

int SystemDpi() {
  static const int dpi = [] {
    const HDC screen = GetDC(nullptr);
    const int value = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return value > 0 ? value : kLayoutDpi;
  }();
  return dpi;
}

int ScaleForDpi(int pixels, int dpi) { return MulDiv(pixels, dpi, kLayoutDpi); }

int FontHeightForPoints(int points, int dpi) { return -MulDiv(points, dpi, 72); }

int Scaled(int pixels) { return ScaleForDpi(pixels, SystemDpi()); }

RECT Scaled(const RECT& rect) {
  return {Scaled(rect.left), Scaled(rect.top), Scaled(rect.right), Scaled(rect.bottom)};
}

SIZE Scaled(SIZE size) { return {Scaled(size.cx), Scaled(size.cy)}; }

void UseLayoutUnits(HDC dc, int dpi) {
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, kLayoutDpi, kLayoutDpi, nullptr);
  SetViewportExtEx(dc, dpi, dpi, nullptr);
}

POINT ToLayoutUnits(POINT point, int dpi) {
  return {MulDiv(point.x, kLayoutDpi, dpi), MulDiv(point.y, kLayoutDpi, dpi)};
}

HFONT CreateScaledFont(int pixels, int weight, const wchar_t* face, bool italic, bool underline,
                       DWORD quality) {
  return CreateFontW(-Scaled(pixels), 0, 0, 0, weight, italic ? TRUE : FALSE,
                     underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH, face);
}

}  // namespace zorvik
