#include "controller/ui/countdown/countdown_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/data/menu_roles.h"
#include "common/ui/dpi.h"
#include "controller/ui/countdown/countdown_res.h"

namespace zorvik {
namespace {

constexpr int kLineFont = 64, kHintFont = 32, kSeparatorFont = 12;
constexpr int kLeftHintsRight = 468 - 12, kWindowRight = CountdownWindow::kWidth - 12;
// Long hints (a long button name, or the request to set a role up) get a smaller font rather
// than running into the next column or off the window.
constexpr int kSmallestFont = 12;

// A line that starts at (x, y), keeps its text left of `right` and is as high as its text.
constexpr OverlayLabel Line(int control, int x, int y, int right, int font_pixels) {
  return {control, x, y, right - x, 0, font_pixels, kSmallestFont};
}

constexpr OverlayLabel kLabels[] = {
    Line(IDC_COUNTDOWN_ACTION, 12, 32, kWindowRight, kLineFont),
    Line(IDC_COUNTDOWN_TIMER, 12, 108, kWindowRight, kLineFont),
    Line(IDC_COUNTDOWN_SECONDS, 320, 108, kWindowRight, kLineFont),
    Line(IDC_COUNTDOWN_CANCEL, 12, 184, kWindowRight, kLineFont),
    Line(IDC_COUNTDOWN_SEPARATOR, 20, 260, kWindowRight - 8, kSeparatorFont),
    Line(IDC_COUNTDOWN_HINT_UP, 68, 276, kLeftHintsRight, kHintFont),
    Line(IDC_COUNTDOWN_HINT_DOWN, 68, 312, kLeftHintsRight, kHintFont),
    Line(IDC_COUNTDOWN_HINT_OK, 468, 276, kWindowRight, kHintFont),
    Line(IDC_COUNTDOWN_HINT_BACK, 468, 316, kWindowRight, kHintFont),
};

// Room around the typed seconds on their blue box.
constexpr int kTypingBoxPadding = 6;

}  // namespace

CountdownWindow::CountdownWindow(const Countdown& countdown, const MenuRoleTable& roles,
                                 Events events)
    : countdown_(countdown), roles_(roles), events_(std::move(events)) {}

bool CountdownWindow::Create() {
  if (!CreateOverlay(kCountdownWindowClass, L"", kWidth, kHeight, kLabels, SS_LEFT | SS_NOPREFIX)) {
    return false;
  }
  typing_box_.Reset(CreateSolidBrush(kTypingBoxColor));
  // The separator: a thin line of underscores in a small font, as wide as its place.
  SetLabel(IDC_COUNTDOWN_SEPARATOR, SeparatorText(PlaceOf(IDC_COUNTDOWN_SEPARATOR)));
  SetLabel(IDC_COUNTDOWN_TIMER, L"ТАЙМЕР");
  SetLabel(IDC_COUNTDOWN_CANCEL, L"ОТМЕНА");
  return true;
}

void CountdownWindow::SetLabel(int control, const std::wstring& text) {
  HWND label = Label(control);
  const int padding = control == IDC_COUNTDOWN_SECONDS ? 2 * Scaled(kTypingBoxPadding) : 0;
  const int pixels = FittingFont(PlaceOf(control), text, PlaceOf(control).width - padding);
  SIZE size = TextSize(pixels, text);
  if (reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)) != Font(pixels)) {
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(Font(pixels)), FALSE);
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

void CountdownWindow::CountdownChanged(CountdownChange change) {
  if (!hwnd()) return;
  if (change == CountdownChange::kStarted) SetHints();
  Sync();
  // Centred when it appears; while shown, the user may have dragged it. Input keeps it on top.
  if (change == CountdownChange::kRole && countdown_.visible()) {
    ShowOnTop(IsWindowVisible(hwnd()) ? OverlayPlace::kWhereItIs : OverlayPlace::kCentred);
  }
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
    ShowOnTop(OverlayPlace::kCentred);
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
  return reinterpret_cast<LRESULT>(boxed ? typing_box_.Get() : GetStockObject(BLACK_BRUSH));
}

LRESULT CountdownWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam == IDT_COUNTDOWN_SECOND) {
        if (events_.on_second) events_.on_second();
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
      return ColorLabel(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_CLOSE:  // Alt+F4 or a close request: cancel, keep the window for the next start
      if (events_.on_close) events_.on_close();
      return 0;
    default:
      break;
  }
  return OverlayWindow::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
