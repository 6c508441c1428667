/*
 * Runs setup's full-screen window: Create makes the title font, opens a popup the size of the
 * primary screen and starts the step timer. Each tick runs one step. When a step returns false the
 * window is destroyed, and its WM_DESTROY posts the quit message that ends the thread's loop.
 */
#include "setup/ui/main_window.h"

#include "common/suite_contract.h"
#include "common/ui/drawing.h"
#include "setup/core/setup_messages.h"
#include "setup/ui/setup_look.h"

namespace zorvik {
namespace {

constexpr UINT_PTR kStepTimer = 1;
constexpr int kTitleHeight = 72;  // pixels

}  // namespace

bool SetupMainWindow::Create() {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  // A negative height asks for a 72-pixel character height. The font exists before the window, so
  // the first WM_PAINT can select it.
  title_font_.Reset(CreateFontW(-kTitleHeight, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma"));
  if (!CreateWindowOfClass(L"TForm1", 0, WS_POPUP | WS_CLIPCHILDREN, 0, 0, width, height,
                           nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)))) {
    return false;
  }
  SetWindowTextW(hwnd(), SetupCaption().c_str());
  ShowWindow(hwnd(), SW_SHOW);
  UpdateWindow(hwnd());
  SetTimer(hwnd(), kStepTimer, kStepMs, nullptr);
  return true;
}

void SetupMainWindow::Paint(HDC dc, const RECT& client) {
  const int height = client.bottom - client.top;
  for (int y = 0; y < height; ++y) {
    FillSolid(dc, {client.left, y, client.right, y + 1}, SetupBackgroundAt(y, height));
  }
  const std::wstring title = std::wstring(L"ZORVIK ") + kSuiteVersion + L" ";
  ScopedSelect font(dc, title_font_.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // The black copy is drawn 4 pixels right and down, then the yellow text over it, which gives a
  // drop shadow.
  TextOutW(dc, 44, 34, title.c_str(), static_cast<int>(title.size()));
  SetTextColor(dc, RGB(255, 255, 0));
  TextOutW(dc, 40, 30, title.c_str(), static_cast<int>(title.size()));
}

void SetupMainWindow::OnTimer() {
  // The timer is stopped while a step runs, so a step that pumps messages or takes longer than
  // kStepMs gets no nested tick. The timer restarts only when the step returns true.
  KillTimer(hwnd(), kStepTimer);
  if (step_()) {
    SetTimer(hwnd(), kStepTimer, kStepMs, nullptr);
  } else {
    DestroyWindow(hwnd());
  }
}

LRESULT SetupMainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      // The painting covers every pixel of the client, so erasing is skipped.
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(hwnd(), &paint);
      RECT client;
      GetClientRect(hwnd(), &client);
      PaintOffScreen(dc, client, [&](HDC off_screen) { Paint(off_screen, client); });
      EndPaint(hwnd(), &paint);
      return 0;
    }
    case WM_TIMER:
      // Timers with other identifiers fall through to Window's own handling.
      if (wparam == kStepTimer) {
        OnTimer();
        return 0;
      }
      break;
    case WM_CLOSE:
      return 0;  // setup ends through its steps, not by Alt+F4 in the middle of one
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
