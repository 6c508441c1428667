// For Wine tests of the parameter dialogs: the dialog runs its modal loop on the test thread
// while a second thread drives it (DriveModal) with the messages and the input a user's clicks
// and typing would produce.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/dialog_controls.h"
#include "common/ui/testing/drive_from_thread.h"
#include "common/ui/window.h"

namespace zorvik {

inline bool Shown(HWND dialog, int control) {
  return IsWindowVisible(GetDlgItem(dialog, control)) != FALSE;
}
// A click on a button, check box or radio button.
inline void Click(HWND dialog, int control) {
  PostMessageW(GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}
// Closes `window` through `button` (IDOK, IDCANCEL) and tells whether it went away.
inline bool Press(HWND window, int button) {
  Click(window, button);
  return WaitFor([&] { return !IsWindowVisible(window); });
}

// Whether a message box shows the error icon.
inline bool ShowsErrorIcon(HWND box) {
  const HICON error = LoadIconW(nullptr, IDI_ERROR);
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
        reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == error) {
      return true;
    }
  }
  return false;
}

// Clicks OK of `dialog`, which has no window class yet: the error box comes up in front with its
// text and icon, and its OK closes it. `shot` names a screenshot of the box, when one is wanted.
// Fatal when no box shows (callers wrap it in ASSERT_NO_FATAL_FAILURE).
inline void ExpectOkRefusedWithoutAWindowClass(HWND dialog, const char* shot = nullptr) {
  Click(dialog, IDOK);
  HWND box = WaitForVisible(L"#32770", L"ERROR  ");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(TextOf(box, 0xFFFF), L"Необходимо выбрать окно ");
  EXPECT_TRUE(ShowsErrorIcon(box));
  // The box in front is no window to pick.
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (shot) PauseForScreenshot(shot);
  EXPECT_TRUE(Press(box, IDOK));
}

// A plain top-level window of a class of the test's own, made on this thread (whose modal loop
// then runs it); `owner` makes it an owned window.
inline HWND MakeTestWindow(const wchar_t* window_class, const wchar_t* caption, int x, int y,
                           HWND owner = nullptr) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = window_class;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&wc);  // fails harmlessly when already registered
  return CreateWindowExW(0, window_class, caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 240, 120,
                         owner, nullptr, wc.hInstance, nullptr);
}

}  // namespace zorvik
