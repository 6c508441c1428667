/*
 * Supplies what the three indicators share: a top-most, non-activating layered popup with a
 * one-second timer that counts ticks and hides the window when the count reaches its lifetime.
 * Opacity and the background flag are stored and then turned into layered-window attributes
 * whenever either changes, and again once at creation. Present places the window only when it was
 * hidden, and it restarts the timer each time. Subclasses set the counter and the lifetime around
 * Present to decide how long each show lasts.
 */
#include "controller/ui/indicators/indicator_window.h"

#include <algorithm>

namespace zorvik {

namespace {

// The tool-window style keeps the indicator off the taskbar; no-activate stops it from taking the
// foreground when it is shown or clicked.
constexpr DWORD kExStyle = WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
constexpr COLORREF kTransparentColour = RGB(0, 0, 0);

}  // namespace

bool IndicatorWindow::CreateIndicator(const wchar_t* class_name, const wchar_t* caption, int width,
                                      int height) {
  if (!CreateWindowOfClass(class_name, kExStyle, WS_POPUP, 0, 0, width, height, nullptr,
                           static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)))) {
    return false;
  }
  SetWindowTextW(hwnd(), caption);
  ApplyLayering();
  return true;
}

void IndicatorWindow::SetOpacity(int alpha) {
  opacity_ = std::clamp(alpha, 0, 255);
  ApplyLayering();
}

void IndicatorWindow::SetBackgroundShown(bool shown) {
  background_shown_ = shown;
  ApplyLayering();
}

void IndicatorWindow::ApplyLayering() {
  if (!hwnd()) return;
  // Alpha always applies; without the background, the colour key also makes every black pixel
  // see-through.
  const DWORD flags = LWA_ALPHA | (background_shown_ ? 0 : LWA_COLORKEY);
  SetLayeredWindowAttributes(hwnd(), kTransparentColour, static_cast<BYTE>(opacity_), flags);
}

void IndicatorWindow::Present() {
  if (!hwnd()) return;
  // A window that is already shown keeps its place and its count. InfoWindow and MuteIndicator
  // reset the count themselves after this call.
  if (!visible()) {
    Place();
    counter_ = 0;
  }
  SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Restarting the timer makes the lifetime count from this show, not from an older tick.
  SetTimer(hwnd(), kTimerId, kTickMs, nullptr);
}

void IndicatorWindow::Hide() {
  if (!hwnd()) return;
  // The timer is stopped before hiding, so no later tick reaches a hidden window.
  KillTimer(hwnd(), kTimerId);
  ShowWindow(hwnd(), SW_HIDE);
}

void IndicatorWindow::Tick() {
  // Example: with lifetime 2 the first tick makes the count 1 and the second makes it 2 and hides.
  // A negative counter needs more ticks.
  if (++counter_ >= lifetime_) Hide();
}

LRESULT IndicatorWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam == kTimerId) {
        Tick();
        return 0;
      }
      break;
    case WM_MOUSEACTIVATE:
      // Clicks on the indicator do not activate it.
      return MA_NOACTIVATE;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
