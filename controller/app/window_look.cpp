/*
 * Paints the main window's dark vertical gradient in bands four pixels high, hands out cached
 * solid brushes for labels drawn on that background, advances the hover glow of the buttons, and
 * draws the owner-drawn buttons with rounded faces. DrawButton repaints the background behind a
 * button with the same gradient function PaintBackground uses, so the button's corners blend into
 * the window.
 */
#include "controller/app/window_look.h"

#include <string>

#include "controller/ui/base/drawing.h"

namespace zorvik {
COLORREF BackgroundAt(int y, int height) {
  // y is rounded down to a multiple of 4, so every pixel of a band gets one colour; a height of 0
  // or less counts as 1. Example: y 322 in a 644-high window gives 320 * 60 / 644 = 29, shade 59,
  // RGB(19, 29, 99).
  const int shade = 30 + (y / 4 * 4) * 60 / (height > 0 ? height : 1);
  return RGB(shade / 3, shade / 2, shade + 40);
}

void PaintBackground(HDC dc, const RECT& area, int height) {
  // The start is rounded down to a band boundary, so a partial repaint lines up with the bands of
  // a full repaint. Each band creates its own brush and deletes it at once.
  for (int y = area.top / 4 * 4; y < area.bottom; y += 4) {
    HBRUSH band = CreateSolidBrush(BackgroundAt(y, height));
    RECT line = {area.left, y, area.right, y + 4};
    FillRect(dc, &line, band);
    DeleteObject(band);
  }
}

BackgroundBrushes::~BackgroundBrushes() {
  for (const auto& entry : brushes_) DeleteObject(entry.second);
}

HBRUSH BackgroundBrushes::For(COLORREF colour) {
  // One brush per colour, created on the first request and kept until the destructor deletes it.
  // Callers must not delete the brushes they get.
  HBRUSH& brush = brushes_[colour];
  if (!brush) brush = CreateSolidBrush(colour);
  return brush;
}

// Each entry moves one unit per call toward its target: kFullGlow for the hovered index, 0 for all
// others. Passing -1 fades every entry. changed_ marks the entries that moved in this step. The
// result stays true while any entry is short of its target, so false means the timer can stop.
bool ButtonGlow::Step(int hovered) {
  bool moving = false;
  for (size_t i = 0; i < glow_.size(); ++i) {
    const int target = static_cast<int>(i) == hovered ? kFullGlow : 0;
    const int before = glow_[i];
    if (glow_[i] < target) ++glow_[i];
    if (glow_[i] > target) --glow_[i];
    changed_[i] = glow_[i] != before;
    moving = moving || glow_[i] != target;
  }
  return moving;
}

void DrawButton(const DRAWITEMSTRUCT& item, bool active, int glow, HFONT font, HFONT bold_font) {
  HDC dc = item.hDC;
  const RECT& box = item.rcItem;
  const int width = box.right - box.left, height = box.bottom - box.top;
  // The corners show the window's background behind the rounded face.
  HWND parent = GetParent(item.hwndItem);
  RECT parent_client;
  GetClientRect(parent, &parent_client);
  POINT origin = {0, 0};
  // The button's offset in the parent shifts the viewport, so the gradient is painted in the
  // parent's coordinates with the parent's height and matches the window behind it.
  MapWindowPoints(item.hwndItem, parent, &origin, 1);
  POINT old_origin;
  SetViewportOrgEx(dc, -origin.x, -origin.y, &old_origin);  // paint in the parent's coordinates
  PaintBackground(dc, {origin.x, origin.y, origin.x + width, origin.y + height},
                  parent_client.bottom);
  SetViewportOrgEx(dc, old_origin.x, old_origin.y, nullptr);

  COLORREF top = active ? RGB(90, 170, 255) : RGB(44, 66, 130);
  COLORREF bottom = active ? RGB(30, 95, 210) : RGB(20, 32, 86);
  const COLORREF lit = RGB(110, 160, 255);
  top = BlendColour(top, lit, glow, ButtonGlow::kFullGlow * 2);
  bottom = BlendColour(bottom, lit, glow, ButtonGlow::kFullGlow * 3);
  const bool pressed = item.itemState & ODS_SELECTED;

  // CreateRoundRectRgn leaves out its right and bottom edges, hence the extra pixel.
  HRGN face = CreateRoundRectRgn(0, 0, width + 1, height + 1, 12, 12);
  SelectClipRgn(dc, face);
  RECT inner = {0, 0, width, height};
  // A pressed button swaps the gradient's ends, and its text drops one pixel lower.
  FillGradient(dc, inner, pressed ? bottom : top, pressed ? top : bottom);
  SelectClipRgn(dc, nullptr);
  HBRUSH edge = CreateSolidBrush(active ? RGB(225, 240, 255) : BlendColour(RGB(80, 110, 190), lit, glow,
                                                                   ButtonGlow::kFullGlow));
  FrameRgn(dc, face, edge, 1, 1);
  DeleteObject(edge);
  DeleteObject(face);

  wchar_t text[128] = {};
  GetWindowTextW(item.hwndItem, text, 128);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, active ? RGB(255, 255, 255) : BlendColour(RGB(200, 215, 245), RGB(255, 255, 255),
                                                      glow, ButtonGlow::kFullGlow));
  HGDIOBJ old = SelectObject(dc, active ? bold_font : font);
  RECT text_box = {0, pressed ? 1 : 0, width, height + (pressed ? 1 : 0)};
  DrawTextW(dc, text, -1, &text_box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
}

}  // namespace zorvik
