#include "controller/ui/countdown/countdown_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "controller/core/database/menu_roles.h"
#include "controller/ui/countdown/CountdownRes.h"

namespace zorvik {
namespace {

struct LabelPlace {
  int control;
  int x, y;
  int font_pixels;  // the size a text gets when it fits
  int right;        // the text stays left of this
};

constexpr int kLineFont = 64, kHintFont = 32, kSeparatorFont = 12;
constexpr int kLeftHintsRight = 468 - 12, kWindowRight = CountdownWindow::kWidth - 12;

constexpr LabelPlace kLabels[] = {
    {IDC_COUNTDOWN_ACTION, 12, 32, kLineFont, kWindowRight},
    {IDC_COUNTDOWN_TIMER, 12, 108, kLineFont, kWindowRight},
    {IDC_COUNTDOWN_SECONDS, 320, 108, kLineFont, kWindowRight},
    {IDC_COUNTDOWN_CANCEL, 12, 184, kLineFont, kWindowRight},
    {IDC_COUNTDOWN_SEPARATOR, 20, 260, kSeparatorFont, kWindowRight - 8},
    {IDC_COUNTDOWN_HINT_UP, 68, 276, kHintFont, kLeftHintsRight},
    {IDC_COUNTDOWN_HINT_DOWN, 68, 312, kHintFont, kLeftHintsRight},
    {IDC_COUNTDOWN_HINT_OK, 468, 276, kHintFont, kWindowRight},
    {IDC_COUNTDOWN_HINT_BACK, 468, 316, kHintFont, kWindowRight},
};

const LabelPlace& PlaceOf(int control) {
  for (const LabelPlace& place : kLabels) {
    if (place.control == control) return place;
  }
  return kLabels[0];
}

// Long hints (a long button name, or the request to set a role up) get a smaller font rather
// than running into the next column or off the window.
constexpr int kSmallestFont = 12;

// Dragging the window by this strip at its top moves it (it has no title bar).
constexpr int kDragStripHeight = 28;
// Room around the typed seconds on their blue box.
constexpr int kTypingBoxPadding = 6;

SIZE TextSize(HWND label, HFONT font, const std::wstring& text) {
  SIZE size = {0, 0};
  HDC dc = GetDC(label);
  const HGDIOBJ old = SelectObject(dc, font);
  GetTextExtentPoint32W(dc, text.empty() ? L" " : text.c_str(),
                        static_cast<int>(text.empty() ? 1 : text.size()), &size);
  if (text.empty()) size.cx = 0;
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  return size;
}

}  // namespace

CountdownWindow::CountdownWindow(Desktop& desktop, const MenuRoleTable& roles,
                                 std::function<void()> close_program)
    : roles_(roles),
      close_program_(std::move(close_program)),
      countdown_(desktop, [this] { PerformedAction(); }) {}

CountdownWindow::~CountdownWindow() {
  // The labels still use the fonts while they are destroyed.
  if (hwnd()) DestroyWindow(hwnd());
  if (typing_box_) DeleteObject(typing_box_);
}

bool CountdownWindow::Create() {
  const DWORD ex_style = WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  if (!CreateWindowOfClass(kCountdownWindowClass, ex_style, WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                           kWidth, kHeight, nullptr,
                           static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)))) {
    return false;
  }
  SetLayeredWindowAttributes(hwnd(), 0, kOpacity, LWA_ALPHA);
  typing_box_ = CreateSolidBrush(kTypingBoxColor);
  CreateLabels();
  return true;
}

void CountdownWindow::CreateLabels() {
  for (const LabelPlace& place : kLabels) {
    HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                 place.x, place.y, 0, 0, hwnd(),
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.control)),
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(place.font_pixels)),
                 FALSE);
  }
  // The separator: a thin line of underscores in a small font, as wide as its place.
  const LabelPlace& separator = PlaceOf(IDC_COUNTDOWN_SEPARATOR);
  const int width = separator.right - separator.x;
  const int underscore =
      TextSize(Label(IDC_COUNTDOWN_SEPARATOR), fonts_.Get(separator.font_pixels), L"_").cx;
  SetLabel(IDC_COUNTDOWN_SEPARATOR,
           std::wstring(static_cast<size_t>(underscore > 0 ? width / underscore : 1), L'_'));
  SetLabel(IDC_COUNTDOWN_TIMER, L"ТАЙМЕР");
  SetLabel(IDC_COUNTDOWN_CANCEL, L"ОТМЕНА");
}

void CountdownWindow::SetLabel(int control, const std::wstring& text) {
  HWND label = Label(control);
  const LabelPlace& place = PlaceOf(control);
  const int padding = control == IDC_COUNTDOWN_SECONDS ? 2 * kTypingBoxPadding : 0;
  const int room = place.right - place.x - padding;
  int pixels = place.font_pixels;
  SIZE size = TextSize(label, fonts_.Get(pixels), text);
  while (size.cx > room && pixels > kSmallestFont) {
    pixels = std::max(kSmallestFont, std::min<int>(pixels - 1, pixels * room / size.cx));
    size = TextSize(label, fonts_.Get(pixels), text);
  }
  if (reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)) != fonts_.Get(pixels)) {
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(pixels)), FALSE);
  }
  SetWindowTextW(label, text.c_str());
  // Sized to its text, so the blue box of the typed seconds fits them.
  size.cx += padding;
  SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CountdownWindow::SetHints() {
  const std::array<std::wstring, 4> hints = CountdownHints(roles_);
  const int controls[] = {IDC_COUNTDOWN_HINT_UP, IDC_COUNTDOWN_HINT_DOWN, IDC_COUNTDOWN_HINT_OK,
                          IDC_COUNTDOWN_HINT_BACK};
  for (size_t i = 0; i < hints.size(); ++i) SetLabel(controls[i], hints[i]);
}

void CountdownWindow::woff(int seconds, std::wstring_view code) {
  const bool was_shown = countdown_.visible();
  countdown_.woff(seconds, code);
  if (!was_shown && countdown_.visible()) SetHints();
  Sync();
}

void CountdownWindow::upravlenie(int role) {
  countdown_.upravlenie(role);
  Sync();
  if (countdown_.visible()) ShowOnTop();
}

void CountdownWindow::Close() {
  countdown_.Close();
  Sync();
}

void CountdownWindow::PerformedAction() {
  Sync();
  if (close_program_) close_program_();
}

void CountdownWindow::ShowOnTop() {
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  const bool shown = IsWindowVisible(hwnd());
  UINT flags = SWP_NOACTIVATE | SWP_NOSIZE | SWP_SHOWWINDOW;
  if (shown) flags |= SWP_NOMOVE;  // the user may have dragged it
  SetWindowPos(hwnd(), HWND_TOPMOST, x, y, 0, 0, flags);
}

void CountdownWindow::Sync() {
  if (!hwnd()) return;
  SetWindowTextW(hwnd(), countdown_.code().c_str());
  SetLabel(IDC_COUNTDOWN_ACTION, countdown_.action_text());
  SetLabel(IDC_COUNTDOWN_SECONDS, countdown_.SecondsText());
  if (countdown_.ticking() && !timer_running_) {
    // Started afresh, so the first tick after a start or after typing is a full second away.
    SetTimer(hwnd(), IDT_COUNTDOWN_SECOND, 1000, nullptr);
    timer_running_ = true;
  } else if (!countdown_.ticking() && timer_running_) {
    KillTimer(hwnd(), IDT_COUNTDOWN_SECOND);
    timer_running_ = false;
  }
  if (countdown_.visible() && !IsWindowVisible(hwnd())) {
    ShowOnTop();
  } else if (!countdown_.visible() && IsWindowVisible(hwnd())) {
    ShowWindow(hwnd(), SW_HIDE);
  }
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

COLORREF CountdownWindow::TextColor(int control) const {
  const auto line_color = [this](CountdownLine line) {
    return countdown_.highlighted() == line ? kHighlightColor : kPlainColor;
  };
  switch (control) {
    case IDC_COUNTDOWN_ACTION:
      return line_color(CountdownLine::kAction);
    case IDC_COUNTDOWN_TIMER:
    case IDC_COUNTDOWN_SECONDS:
      return line_color(CountdownLine::kTimer);
    case IDC_COUNTDOWN_CANCEL:
      return line_color(CountdownLine::kCancel);
    default:
      return kHighlightColor;  // the hints and the separator
  }
}

LRESULT CountdownWindow::ColorLabel(HDC dc, HWND label) {
  const int control = GetDlgCtrlID(label);
  SetTextColor(dc, TextColor(control));
  const bool boxed = control == IDC_COUNTDOWN_SECONDS && countdown_.editing();
  SetBkColor(dc, boxed ? kTypingBoxColor : RGB(0, 0, 0));
  return reinterpret_cast<LRESULT>(boxed ? typing_box_ : GetStockObject(BLACK_BRUSH));
}

LRESULT CountdownWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam == IDT_COUNTDOWN_SECOND) {
        countdown_.Tick();
        Sync();
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
      return ColorLabel(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      return DragStripHitTest(hwnd(), lparam, kDragStripHeight);
    case WM_CLOSE:  // Alt+F4 or a close request: cancel, keep the window for the next start
      Close();
      return 0;
    default:
      break;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
