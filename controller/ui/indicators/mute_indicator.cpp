/*
 * Draws the two pictures of the mute indicator once, when it is created: a panel and a speaker,
 * with waves for sound on or a cross for sound off. Each picture is drawn with GDI at kScale times
 * its size into a DIB section, then averaged down into a second DIB, so its edges are smoothed.
 * Create cuts the window to the panel's rounded shape. Show chooses a picture, presents the window
 * and restarts its count, and WM_PAINT copies the chosen picture into the window.
 */
#include "controller/ui/indicators/mute_indicator.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "controller/ui/base/monitors.h"

namespace zorvik {

namespace {

// GDI draws no smooth edges, so a picture is drawn this many times larger and each square of
// pixels is then averaged into one.
constexpr int kScale = 4;
// The picture is a rounded panel; the window is cut to the same shape.
constexpr int kCorner = 36;

// pixels points into the memory of bitmap and is valid only while bitmap lives.
struct Dib {
  UniqueBitmap bitmap;
  uint32_t* pixels = nullptr;
};

Dib CreateDib(int width, int height) {
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  Dib dib;
  void* bits = nullptr;
  // On failure the bitmap is null, and so is pixels.
  dib.bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  dib.pixels = static_cast<uint32_t*>(bits);
  return dib;
}

// Drawing in the picture's own units (pixels at 96 DPI); everything is scaled to the display's
// DPI and up by kScale.
class Canvas {
 public:
  // Example: at 96 DPI the factor is 4, so one unit is 4 pixels; at 144 DPI it is 6.
  Canvas(HDC dc, int dpi) : dc_(dc), factor_(kScale * double(dpi) / kLayoutDpi) {}

  void Panel() {
    UniqueBrush fill(CreateSolidBrush(RGB(22, 30, 44)));
    UniquePen edge(RoundPen(2, RGB(58, 132, 170)));
    ScopedSelect select_fill(dc_, fill.Get()), select_edge(dc_, edge.Get());
    // Covers units 1..170 by 1..161 of the 171 by 162 picture; the same corner is used for the
    // window's region.
    RoundRect(dc_, S(1), S(1), S(170), S(161), S(kCorner), S(kCorner));
  }

  void Speaker(COLORREF colour) {
    const POINT outline[] = {{S(34), S(63)},  {S(58), S(63)}, {S(84), S(39)},
                             {S(84), S(123)}, {S(58), S(99)}, {S(34), S(99)}};
    UniqueBrush fill(CreateSolidBrush(colour));
    UniquePen edge(RoundPen(3, colour));
    ScopedSelect select_fill(dc_, fill.Get()), select_edge(dc_, edge.Get());
    Polygon(dc_, outline, static_cast<int>(std::size(outline)));
  }

  // Arcs to the right of (x, y), from 50 degrees below the axis to 50 above.
  void Waves(double x, double y, COLORREF colour) {
    UniquePen pen(RoundPen(7, colour));
    ScopedSelect select(dc_, pen.Get());
    // 50 degrees in radians. GDI draws arcs counter-clockwise, so going from the point below the
    // axis to the point above passes through the right side.
    const double angle = 50 * std::numbers::pi / 180;
    // The circles are centred on the speaker's front edge at x = 84.
    for (double radius : {20.0, 36.0, 52.0}) {
      const int dx = S(radius * std::cos(angle)), dy = S(radius * std::sin(angle));
      Arc(dc_, S(x - radius), S(y - radius), S(x + radius), S(y + radius), S(x) + dx, S(y) + dy,
          S(x) + dx, S(y) - dy);
    }
  }

  void Cross(double x, double y, double half, COLORREF colour) {
    UniquePen pen(RoundPen(10, colour));
    ScopedSelect select(dc_, pen.Get());
    Line(x - half, y - half, x + half, y + half);
    Line(x + half, y - half, x - half, y + half);
  }

 private:
  int S(double units) const { return static_cast<int>(std::lround(units * factor_)); }
  // Only a geometric pen can be wide and still have round ends and joins.
  HPEN RoundPen(double width, COLORREF colour) const {
    LOGBRUSH brush = {BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                        static_cast<DWORD>(S(width)), &brush, 0, nullptr);
  }
  void Line(double x1, double y1, double x2, double y2) {
    MoveToEx(dc_, S(x1), S(y1), nullptr);
    LineTo(dc_, S(x2), S(y2));
  }
  HDC dc_;
  double factor_;
};

// Each kScale x kScale square of `large` becomes one pixel of `small`.
void Shrink(const uint32_t* large, uint32_t* small, int width, int height) {
  const int large_width = width * kScale;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t sum[3] = {};
      for (int dy = 0; dy < kScale; ++dy) {
        const uint32_t* row = large + static_cast<size_t>(y * kScale + dy) * large_width;
        for (int dx = 0; dx < kScale; ++dx) {
          const uint32_t pixel = row[x * kScale + dx];
          for (int c = 0; c < 3; ++c) sum[c] += (pixel >> (8 * c)) & 0xFF;
        }
      }
      uint32_t pixel = 0;
      for (int c = 0; c < 3; ++c) pixel |= (sum[c] / (kScale * kScale)) << (8 * c);
      small[static_cast<size_t>(y) * width + x] = pixel;
    }
  }
}

}  // namespace

UniqueBitmap DrawMuteFrame(bool muted, int dpi) {
  const int width = ScaleForDpi(MuteIndicator::kWidth, dpi);
  const int height = ScaleForDpi(MuteIndicator::kHeight, dpi);
  Dib large = CreateDib(width * kScale, height * kScale);
  Dib small = CreateDib(width, height);
  // If either DIB failed, nothing is drawn and small's bitmap is returned as it is, which is null
  // when small failed.
  if (!large.bitmap || !small.bitmap) return std::move(small.bitmap);
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  // With large selected, GDI draws into the memory that large.pixels points to.
  ScopedSelect select(dc.Get(), large.bitmap.Get());
  Canvas canvas(dc.Get(), dpi);
  canvas.Panel();
  if (muted) {
    canvas.Speaker(RGB(150, 158, 170));
    canvas.Cross(124, 81, 17, RGB(238, 58, 58));
  } else {
    canvas.Speaker(RGB(236, 242, 250));
    canvas.Waves(84, 81, RGB(64, 214, 255));
  }
  // GDI may batch drawing, so it is flushed before its pixels are read directly.
  GdiFlush();
  Shrink(large.pixels, small.pixels, width, height);
  return std::move(small.bitmap);
}

bool MuteIndicator::Create() {
  // Both pictures are drawn once, at the system DPI, and reused for every show.
  frames_[kSoundOn] = DrawMuteFrame(false, SystemDpi());
  frames_[kSoundOff] = DrawMuteFrame(true, SystemDpi());
  const int width = Scaled(kWidth), height = Scaled(kHeight), corner = Scaled(kCorner);
  if (!CreateIndicator(L"TKV_MUTE", L"mute", width, height)) return false;
  // CreateRoundRectRgn leaves out the right and bottom edges, hence the + 1. After SetWindowRgn
  // the system owns the region, and FALSE skips a redraw of the hidden window.
  SetWindowRgn(hwnd(), CreateRoundRectRgn(0, 0, width + 1, height + 1, corner, corner), FALSE);
  return true;
}

void MuteIndicator::Show(bool muted) {
  frame_ = muted ? kSoundOff : kSoundOn;
  // Invalidated so an indicator that is already visible repaints with the new picture.
  InvalidateRect(hwnd(), nullptr, FALSE);
  Present();
  // Present keeps the count of a visible window, so it is reset here to give each call its full
  // two ticks.
  set_counter(0);
}

void MuteIndicator::Place() {
  const int width = Scaled(kWidth), height = Scaled(kHeight);
  const ScreenRect place = CentredOn(ForegroundMonitor(), width, height);
  SetWindowPos(hwnd(), nullptr, place.left, place.top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT MuteIndicator::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC target = BeginPaint(hwnd(), &ps);
      {
        UniqueMemoryDc memory(CreateCompatibleDC(target));
        ScopedSelect select(memory.Get(), frames_[frame_].Get());
        // Copies the whole picture; the region clips the corners.
        BitBlt(target, 0, 0, Scaled(kWidth), Scaled(kHeight), memory.Get(), 0, 0, SRCCOPY);
      }
      EndPaint(hwnd(), &ps);
      return 0;
    }
  }
  return IndicatorWindow::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
