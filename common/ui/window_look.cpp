/*
 * Paints the main windows' look: a background that lightens downward in 4-row bands, labels backed
 * by the band behind them, and rounded owner-drawn buttons with a hover glow. WM_SETCURSOR starts
 * the glow timer through OnSetCursor; each WM_TIMER steps ButtonGlow in OnTimer and invalidates
 * only the buttons whose glow changed, and their WM_DRAWITEM then calls DrawButton with
 * Glow(button).
 */
#include "common/ui/window_look.h"

#include <algorithm>
#include <string>

#include "common/ui/dpi.h"
#include "common/ui/drawing.h"

namespace zorvik {
namespace {

// The pictures of the window's own buttons, centred: a cross for close, a bar at the bottom for
// minimise; for hide to the tray an arrow down into an open box. Drawn in pixels of a 96 DPI
// display, scaled to the screen.
void DrawPicture(HDC dc, ButtonPicture picture, int width, int height, bool pressed, COLORREF ink) {
  // Restored at the end, so the switch to layout units does not outlive the picture.
  const int saved = SaveDC(dc);
  UseLayoutUnits(dc);
  // The centre in the same units as the fixed offsets below; a pressed button's picture sits one
  // unit lower.
  const POINT size = ToLayoutUnits({width, height});
  const int cx = size.x / 2, cy = size.y / 2 + (pressed ? 1 : 0);
  HBRUSH brush = CreateSolidBrush(ink);
  if (picture == ButtonPicture::kClose) {
    HPEN pen = CreatePen(PS_SOLID, 2, ink);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    // side -1 draws (cx-5, cy+5) to (cx+5, cy-5), side 1 draws (cx-5, cy-5) to (cx+5, cy+5).
    for (const int side : {-1, 1}) {
      MoveToEx(dc, cx - 5, cy - 5 * side, nullptr);
      LineTo(dc, cx + 5, cy + 5 * side);
    }
    SelectObject(dc, old_pen);
    DeleteObject(pen);
  } else if (picture == ButtonPicture::kMinimise) {
    const RECT bar = {cx - 6, cy + 3, cx + 6, cy + 6};
    FillRect(dc, &bar, brush);
  } else {
    const RECT parts[] = {{cx - 7, cy + 5, cx + 8, cy + 7},  // the box: its bottom
                          {cx - 7, cy + 1, cx - 5, cy + 7},  // and sides
                          {cx + 6, cy + 1, cx + 8, cy + 7},
                          {cx - 1, cy - 8, cx + 2, cy - 1}};  // the arrow's shaft
    for (const RECT& part : parts) FillRect(dc, &part, brush);
    HPEN pen = CreatePen(PS_SOLID, 1, ink);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    // The head is filled with the ink brush and outlined in the same ink; its tip, 3 units below
    // the centre, lies inside the box.
    const POINT head[] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 3}};
    Polygon(dc, head, 3);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
  }
  DeleteObject(brush);
  RestoreDC(dc, saved);
}

}  // namespace

COLORREF BackgroundAt(int y, int height) {
  // Rounding y down to a multiple of 4 gives each 4-row band one colour; a height of 0 divides by
  // 1. Example: height 400 and y 202 give 200*60/400 = 30, shade 60, RGB(20, 30, 100).
  const int shade = 30 + (y / 4 * 4) * 60 / (height > 0 ? height : 1);
  return RGB(shade / 3, shade / 2, shade + 40);
}

void PaintBackground(HDC dc, const RECT& area, int height) {
  // Starting at area.top rounded down (10 becomes 8) keeps the bands on the same 4-row grid
  // BackgroundAt uses.
  for (int y = area.top / 4 * 4; y < area.bottom; y += 4) {
    HBRUSH band = CreateSolidBrush(BackgroundAt(y, height));
    RECT line = {area.left, y, area.right, y + 4};
    FillRect(dc, &line, band);
    DeleteObject(band);
  }
}

void PaintBackgroundBehind(HWND window, HDC dc, const RECT& area) {
  const HWND main = GetAncestor(window, GA_ROOT);
  RECT main_client;
  GetClientRect(main, &main_client);
  POINT origin = {0, 0};
  // The child's client origin within the main window; shifting the viewport back by it and the
  // area forward by it paints, say, a child at y 100 with main row 100's colour at its own row 0.
  MapWindowPoints(window, main, &origin, 1);
  // Painted in the main window's coordinates.
  POINT old_origin;
  OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old_origin);
  RECT shifted = area;
  OffsetRect(&shifted, origin.x, origin.y);
  PaintBackground(dc, shifted, main_client.bottom);
  SetViewportOrgEx(dc, old_origin.x, old_origin.y, nullptr);
}

HBRUSH BackgroundBrushes::For(COLORREF colour) {
  // operator[] adds an empty entry on a colour's first use; the brush made then lives as long as
  // this object, so callers must not delete it.
  UniqueBrush& brush = brushes_[colour];
  if (!brush) brush.Reset(CreateSolidBrush(colour));
  return brush.Get();
}

LRESULT ColorLabel(HDC dc, HWND label, COLORREF text, BackgroundBrushes& brushes) {
  const HWND main = GetAncestor(label, GA_ROOT);
  RECT box, client;
  GetWindowRect(label, &box);
  // From screen coordinates (null source) to the main window's client area, so the label's middle
  // row picks the band PaintBackground used there.
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&box), 2);
  GetClientRect(main, &client);
  const COLORREF background = BackgroundAt((box.top + box.bottom) / 2, client.bottom);
  SetTextColor(dc, text);
  SetBkColor(dc, background);
  return reinterpret_cast<LRESULT>(brushes.For(background));
}

bool ButtonGlow::Step(int hovered) {
  bool moving = false;
  for (size_t i = 0; i < glow_.size(); ++i) {
    // Each call moves a glow at most one step, so going from none to kFullGlow takes 6 ticks of 40
    // ms; with hovered -1 every glow fades.
    const int target = static_cast<int>(i) == hovered ? kFullGlow : 0;
    const int before = glow_[i];
    if (glow_[i] < target) ++glow_[i];
    if (glow_[i] > target) --glow_[i];
    changed_[i] = glow_[i] != before;
    moving = moving || glow_[i] != target;
  }
  return moving;
}

HWND GlowingButtons::Make(HWND parent, const wchar_t* text, int id, const RECT& place,
                          HFONT font) {
  HWND button = CreateWindowExW(0, L"Button", text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                place.left, place.top, place.right - place.left,
                                place.bottom - place.top, parent, reinterpret_cast<HMENU>(id),
                                nullptr, nullptr);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  Add(button);
  return button;
}

void GlowingButtons::Add(HWND button) {
  buttons_.push_back(button);
  // A new ButtonGlow, so every button's glow restarts at none.
  glow_ = ButtonGlow(static_cast<int>(buttons_.size()));
}

bool GlowingButtons::Contains(HWND button) const {
  return std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end();
}

int GlowingButtons::Glow(HWND button) const {
  const auto found = std::find(buttons_.begin(), buttons_.end(), button);
  return found == buttons_.end() ? 0 : glow_.Glow(static_cast<int>(found - buttons_.begin()));
}

void GlowingButtons::OnSetCursor(HWND window) {
  if (!running_ && !buttons_.empty()) {
    // Only one timer at a time; if SetTimer fails, running_ stays false and the next WM_SETCURSOR
    // tries again.
    running_ = SetTimer(window, kTimerId, ButtonGlow::kTickMs, nullptr) != 0;
  }
}

bool GlowingButtons::OnTimer(HWND window, UINT_PTR timer) {
  if (timer != kTimerId) return false;
  POINT cursor;
  GetCursorPos(&cursor);
  // Only the button window itself counts as hovered, since WindowFromPoint gives the topmost
  // window under the cursor.
  const auto under = std::find(buttons_.begin(), buttons_.end(), WindowFromPoint(cursor));
  const int hovered = under == buttons_.end() ? -1 : static_cast<int>(under - buttons_.begin());
  const bool moving = glow_.Step(hovered);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (glow_.Changed(static_cast<int>(i))) InvalidateRect(buttons_[i], nullptr, FALSE);
  }
  // The timer keeps running while a button is hovered even at full glow, so the glow can still
  // fade after the mouse leaves.
  if (!moving && hovered < 0) {
    KillTimer(window, kTimerId);
    running_ = false;
  }
  return true;
}

void DrawButton(const DRAWITEMSTRUCT& item, bool active, int glow, HFONT font, HFONT bold_font,
                ButtonPicture picture) {
  HDC dc = item.hDC;
  const RECT& box = item.rcItem;
  const int width = box.right - box.left, height = box.bottom - box.top;
  // The corners show the window's background behind the rounded face.
  PaintBackgroundBehind(item.hwndItem, dc, {0, 0, width, height});

  COLORREF top = active ? RGB(90, 170, 255) : RGB(44, 66, 130);
  COLORREF bottom = active ? RGB(30, 95, 210) : RGB(20, 32, 86);
  const COLORREF lit = RGB(110, 160, 255);
  top = BlendColour(top, lit, glow, ButtonGlow::kFullGlow * 2);
  bottom = BlendColour(bottom, lit, glow, ButtonGlow::kFullGlow * 3);
  const bool pressed = item.itemState & ODS_SELECTED;

  // One past the size so the round region reaches the last column and row; clipping the gradient
  // to it leaves the corners as painted behind.
  HRGN face = CreateRoundRectRgn(0, 0, width + 1, height + 1, Scaled(12), Scaled(12));
  SelectClipRgn(dc, face);
  RECT inner = {0, 0, width, height};
  FillGradient(dc, inner, pressed ? bottom : top, pressed ? top : bottom);
  SelectClipRgn(dc, nullptr);
  HBRUSH edge = CreateSolidBrush(active ? RGB(225, 240, 255) : BlendColour(RGB(80, 110, 190), lit, glow,
                                                                   ButtonGlow::kFullGlow));
  FrameRgn(dc, face, edge, Scaled(1), Scaled(1));
  DeleteObject(edge);
  DeleteObject(face);

  const COLORREF ink =
      active ? RGB(255, 255, 255)
             : BlendColour(RGB(200, 215, 245), RGB(255, 255, 255), glow, ButtonGlow::kFullGlow);
  // A picture replaces the window text, which then only names the button.
  if (picture != ButtonPicture::kNone) return DrawPicture(dc, picture, width, height, pressed, ink);
  wchar_t text[128] = {};
  GetWindowTextW(item.hwndItem, text, 128);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ink);
  HGDIOBJ old = SelectObject(dc, active ? bold_font : font);
  const int shift = pressed ? Scaled(1) : 0;
  RECT text_box = {0, shift, width, height + shift};
  DrawTextW(dc, text, -1, &text_box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
}

}  // namespace zorvik
