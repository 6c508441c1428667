#include "controller/ui/menu/menu_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include "controller/ui/menu/menu_res.h"

namespace zorvik {
namespace {

// Where each text stands and how large it is drawn. The boxes do not overlap, so each text
// paints its own box; a text too wide for its box gets a smaller font, down to its smallest,
// and beyond that ends in an ellipsis (the item lines lose their middle, so that a file keeps
// its extension).
constexpr int kLineFont = 64, kTitleFont = 24, kPromptFont = 32, kSeparatorFont = 13,
              kHintFont = 32;
constexpr int kLineWidth = 840, kLineHeight = 72;
constexpr int kLineTops[] = {44, 120, 196, 268, 344};

constexpr OverlayLabel kLabels[] = {
    {IDC_MENU_LINE1, 20, kLineTops[0], kLineWidth, kLineHeight, kLineFont, 36, DT_VCENTER, true},
    {IDC_MENU_LINE2, 20, kLineTops[1], kLineWidth, kLineHeight, kLineFont, 36, DT_VCENTER, true},
    {IDC_MENU_LINE3, 20, kLineTops[2], kLineWidth, kLineHeight, kLineFont, 36, DT_VCENTER, true},
    {IDC_MENU_LINE4, 20, kLineTops[3], kLineWidth, kLineHeight, kLineFont, 36, DT_VCENTER, true},
    {IDC_MENU_LINE5, 20, kLineTops[4], kLineWidth, kLineHeight, kLineFont, 36, DT_VCENTER, true},
    {IDC_MENU_TITLE, 20, 12, kLineWidth, 30, kTitleFont, 14, DT_TOP},
    {IDC_MENU_PROMPT, 20, 416, kLineWidth, 36, kPromptFont, 16, DT_TOP},
    // Its underscores sit at the bottom of a low box between the prompt and the hints.
    {IDC_MENU_SEPARATOR, 20, 452, 830, 8, kSeparatorFont, kSeparatorFont, DT_BOTTOM},
    {IDC_MENU_HINT_UP, 40, 460, 260, 36, kHintFont, 14, DT_TOP},
    {IDC_MENU_HINT_DOWN, 40, 496, 260, 40, kHintFont, 14, DT_TOP},
    {IDC_MENU_HINT_MIDDLE_TOP, 308, 460, 276, 40, kHintFont, 14, DT_TOP},
    {IDC_MENU_HINT_MIDDLE_BOTTOM, 308, 500, 276, 40, kHintFont, 14, DT_TOP},
    {IDC_MENU_HINT_RIGHT_TOP, 592, 460, 268, 40, kHintFont, 14, DT_TOP},
    {IDC_MENU_HINT_RIGHT_BOTTOM, 592, 500, 268, 40, kHintFont, 14, DT_TOP},
};

constexpr int kLineControls[] = {IDC_MENU_LINE1, IDC_MENU_LINE2, IDC_MENU_LINE3, IDC_MENU_LINE4,
                                 IDC_MENU_LINE5};
// In the order of MenuHintLine.
constexpr int kHintControls[] = {IDC_MENU_HINT_UP,         IDC_MENU_HINT_DOWN,
                                 IDC_MENU_HINT_MIDDLE_TOP, IDC_MENU_HINT_MIDDLE_BOTTOM,
                                 IDC_MENU_HINT_RIGHT_TOP,  IDC_MENU_HINT_RIGHT_BOTTOM};

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE size = {0, 0};
  if (!text.empty()) {
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  }
  return size.cx;
}

// `text` with its middle replaced by an ellipsis so that it fits `width`, keeping its end.
std::wstring ShortenInTheMiddle(HDC dc, const std::wstring& text, int width) {
  if (TextWidth(dc, text) <= width) return text;
  const std::wstring tail = text.substr(text.size() - std::min<size_t>(16, text.size() / 3));
  size_t head = text.size() - tail.size();
  std::wstring shortened;
  do {
    --head;
    shortened = text.substr(0, head) + L"\u2026" + tail;
  } while (head > 0 && TextWidth(dc, shortened) > width);
  return shortened;
}

}  // namespace

MenuWindow::MenuWindow(const Menu& menu, std::function<void()> on_close)
    : menu_(menu), on_close_(std::move(on_close)) {}

bool MenuWindow::Create() {
  if (!CreateOverlay(kMenuWindowClass, kMenuCaption, kWidth, kHeight, kLabels, SS_OWNERDRAW)) {
    return false;
  }
  // The separator: a thin line of underscores as wide as its box.
  SetText(IDC_MENU_SEPARATOR, SeparatorText(PlaceOf(IDC_MENU_SEPARATOR)));
  return true;
}

void MenuWindow::SetText(int control, const std::wstring& text) {
  HWND label = Label(control);
  if (WindowTextOf(label) != text) SetWindowTextW(label, text.c_str());
  // Repainted whether or not the text changed: the highlight may have moved.
  InvalidateRect(label, nullptr, FALSE);
}

void MenuWindow::MenuChanged(MenuChange change) {
  if (!hwnd()) return;
  Sync();
  switch (change) {
    case MenuChange::kShown:
      // Centred the first time; afterwards where it was left, on the monitor now watched.
      ShowOnTop(std::exchange(placed_, true) ? OverlayPlace::kSameSpotOnMonitor
                                             : OverlayPlace::kCentred);
      break;
    case MenuChange::kRole:
      if (menu_.visible()) ShowOnTop(OverlayPlace::kWhereItIs);
      break;
    case MenuChange::kScanning:
      // Before the long device scan the window shows "ПОДОЖДИТЕ" at once; only this window is
      // painted, no other messages run, so no press can reach the menu in the middle of it.
      RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      GdiFlush();
      break;
    case MenuChange::kClosed:
      break;
  }
}

void MenuWindow::Sync() {
  if (!hwnd()) return;
  const auto& lines = menu_.list_window().lines();
  for (size_t line = 0; line < lines.size(); ++line) SetText(kLineControls[line], lines[line]);
  SetText(IDC_MENU_TITLE, menu_.title());
  SetText(IDC_MENU_PROMPT, menu_.prompt());
  const MenuHints& hints = menu_.hints();
  for (size_t hint = 0; hint < hints.size(); ++hint) SetText(kHintControls[hint], hints[hint]);
  if (!menu_.visible() && IsWindowVisible(hwnd())) ShowWindow(hwnd(), SW_HIDE);
}

COLORREF MenuWindow::TextColor(int control) const {
  const int highlighted = menu_.list_window().highlighted_line();
  for (int line = 0; line < MenuListWindow::kLines; ++line) {
    if (control == kLineControls[line]) return line == highlighted ? kHighlightColor : kPlainColor;
  }
  return kHighlightColor;  // the title, prompt, separator and hints
}

void MenuWindow::DrawLabel(const DRAWITEMSTRUCT& item) {
  const OverlayLabel& place = PlaceOf(static_cast<int>(item.CtlID));
  const RECT box = item.rcItem;
  const int width = box.right - box.left, height = box.bottom - box.top;
  const std::wstring text = WindowTextOf(item.hwndItem);
  const HFONT font = Font(FittingFont(place, text, width));

  // Drawn off screen and copied in one go, so a changing line never flickers.
  PaintOffScreen(item.hDC, box, [&](HDC dc) {
    RECT area = {0, 0, width, height};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ScopedSelect select_font(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor(place.control));
    std::wstring shown = place.keep_end ? ShortenInTheMiddle(dc, text, width) : text;
    DrawTextW(dc, shown.data(), static_cast<int>(shown.size()), &area,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | place.align);
  });
}

LRESULT MenuWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DRAWITEM:
      DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CLOSE:  // a close request hides the menu; it keeps its state for the next opening
      if (on_close_) on_close_();
      return 0;
    default:
      break;
  }
  return OverlayWindow::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
