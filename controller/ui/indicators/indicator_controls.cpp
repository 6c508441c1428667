/*
 * Implements the two child controls of the indicator windows. ShadowLabel draws its own window
 * text twice, first as a shadow offset down and right, then in its colour; SegmentBar fills a
 * pixel buffer with shaded blocks laid out by FilledBlocks and coloured by BlockColour. Both paint
 * through PaintBuffered and answer WM_ERASEBKGND themselves, so the window is never erased
 * separately from its drawing. Setters only store a value and invalidate, and the next WM_PAINT
 * reads the stored state. Sizes are in 96 DPI pixels and pass through Scaled when used.
 */
#include "controller/ui/indicators/indicator_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "controller/core/indicators/indicator_logic.h"

namespace zorvik {

namespace {

constexpr wchar_t kLabelClass[] = L"TZorvikShadowLabel";
constexpr wchar_t kBarClass[] = L"TZorvikSegmentBar";
constexpr int kFontHeight = 48;
constexpr int kShadowOffset = 3;
// As a COLORREF, 1 is RGB(1, 0, 0): it looks black but does not match the black colour key.
constexpr COLORREF kShadowColour = 1;

// A stock object: it is never deleted, so it can be handed out from every paint.
HBRUSH BlackBrush() { return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)); }

// Draws on black off screen first, so that frequent updates (a held volume button) do not
// flicker.
template <typename Draw>
void PaintBuffered(HWND hwnd, Draw draw) {
  PAINTSTRUCT ps;
  HDC target = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  PaintOffScreen(target, client, [&](HDC memory) {
    // Black first, so every pixel the control does not draw is black, which is the colour key when
    // the background is hidden.
    FillRect(memory, &client, BlackBrush());
    draw(memory, client);
  });
  EndPaint(hwnd, &ps);
}

// A COLORREF holds red in its low byte, but a 32-bit DIB pixel holds blue there, so red and blue
// swap: RGB(255, 0, 0), 0x0000FF, becomes 0xFF0000.
uint32_t ToPixel(COLORREF colour) {
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// The glass cylinder: darker towards the top and bottom edges, with a reflection over the
// upper half that ends in a sharp line at the middle. Returns the pixel of `colour` on row `row`
// of `height`.
uint32_t ShadedPixel(COLORREF colour, int row, int height) {
  // t is the row's centre as a fraction of the height. body runs from 0.6 at the edges to 1.0 in
  // the middle. gloss falls from about 0.5 at the top to 0.12 just above the middle and is 0 from
  // the middle down. Example: height 57, row 0 gives t ≈ 0.009, body ≈ 0.611 and gloss ≈ 0.493, so
  // a channel of 255 becomes 156 + 99 × 0.493 ≈ 205.
  const double t = (row + 0.5) / height;
  const double body = 0.6 + 0.4 * std::sin(std::numbers::pi * t);
  const double gloss = t < 0.5 ? 0.12 + 0.38 * (1.0 - t / 0.5) : 0.0;
  auto channel = [&](int value) {
    const double lit = value * body;
    // Never exactly 0: black is the transparent colour when the background is hidden.
    return std::clamp(static_cast<int>(std::lround(lit + (255.0 - lit) * gloss)), 1, 255);
  };
  return ToPixel(
      RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour))));
}

}  // namespace

bool ShadowLabel::Create(HWND parent, int id, int left, int top, int width) {
  // A negative height asks GDI for that character height, not that cell height.
  font_.Reset(CreateFontW(-Scaled(kFontHeight), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                          DEFAULT_PITCH | FF_SWISS, L"Arial"));
  if (!CreateWindowOfClass(kLabelClass, 0, WS_CHILD | WS_VISIBLE, left, top, width,
                           Scaled(kHeight), parent, BlackBrush())) {
    return false;
  }
  // Sets the control ID, so GetDlgItem on the parent finds the label.
  SetWindowLongPtrW(hwnd(), GWLP_ID, id);
  return true;
}

void ShadowLabel::SetText(const std::wstring& text) { SetWindowTextW(hwnd(), text.c_str()); }

void ShadowLabel::SetColour(COLORREF colour) {
  colour_ = colour;
  InvalidateRect(hwnd(), nullptr, FALSE);
}

LRESULT ShadowLabel::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // SetText arrives here too. The default handler stores the text first, so the repaint that
    // follows reads the new text, whoever set it.
    case WM_SETTEXT: {
      const LRESULT result = Window::OnMessage(message, wparam, lparam);
      InvalidateRect(hwnd(), nullptr, FALSE);
      return result;
    }
    case WM_ERASEBKGND:
      // Reporting the background as erased avoids a separate erase; the buffered paint covers the
      // whole client area.
      return 1;
    case WM_PAINT:
      PaintBuffered(hwnd(), [this](HDC dc, RECT client) {
        const std::wstring text = Text();
        ScopedSelect select_font(dc, font_.Get());
        SetBkMode(dc, TRANSPARENT);
        const UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
        // The shadow is drawn first, so the coloured text lies on top of it.
        RECT shadow = client;
        OffsetRect(&shadow, Scaled(kShadowOffset), Scaled(kShadowOffset));
        SetTextColor(dc, kShadowColour);
        DrawTextW(dc, text.c_str(), -1, &shadow, format);
        // Narrowed by the offset so the coloured line ends 3 px before the edge, leaving room for
        // the shadow to its right.
        client.right -= Scaled(kShadowOffset);
        SetTextColor(dc, colour_);
        DrawTextW(dc, text.c_str(), -1, &client, format);
      });
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

bool SegmentBar::Create(HWND parent, int id, int left, int top, int width, int height) {
  if (!CreateWindowOfClass(kBarClass, 0, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                           BlackBrush())) {
    return false;
  }
  SetWindowLongPtrW(hwnd(), GWLP_ID, id);
  return true;
}

void SegmentBar::SetPosition(int position) {
  // Out-of-range input is clamped, so PBM_GETPOS always answers a value in 0..kBarMaximum.
  position_ = std::clamp(position, 0, kBarMaximum);
  Redraw();
}

void SegmentBar::SetBlocks(int block_width, int gap) {
  // Kept in 96 DPI pixels; Paint scales them each time.
  block_width_ = block_width;
  gap_ = gap;
  Redraw();
}

void SegmentBar::SetColours(COLORREF start, COLORREF final) {
  start_ = start;
  final_ = final;
  Redraw();
}

void SegmentBar::Redraw() {
  // The setters may run before Create; the stored values are then used at the first paint.
  if (hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
}

LRESULT SegmentBar::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case PBM_GETPOS:
      // Answers as a progress bar would, so other programs can read the level.
      return position_;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintBuffered(hwnd(), [this](HDC dc, RECT client) { Paint(dc, client); });
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

void SegmentBar::Paint(HDC dc, RECT client) {
  // The rectangle from GetClientRect starts at 0, 0, so its right and bottom edges are the width
  // and height.
  const int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0) return;
  // Zero is black: gaps and the part past the position stay black because nothing writes them.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
  // The blocks' width and gap are set in pixels of a 96 DPI display.
  for (const BarBlock& block :
       FilledBlocks(width, position_, Scaled(block_width_), Scaled(gap_))) {
    const COLORREF colour = BlockColour(block, width, start_, final_);
    for (int row = 0; row < height; ++row) {
      // The shade depends only on the row, so every block gets the same glass profile in its own
      // colour.
      const uint32_t pixel = ShadedPixel(colour, row, height);
      uint32_t* line = pixels.data() + static_cast<size_t>(row) * width;
      std::fill(line + block.left, line + block.left + block.width, pixel);
    }
  }
  // Top-down, so buffer row 0 is the top row, matching the row passed to ShadedPixel.
  const BITMAPINFO info = TopDownBitmapInfo(width, height);
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace zorvik
