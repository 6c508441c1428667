// For Wine tests of the parameter dialogs: the dialog runs its modal loop on the test thread
// while a second thread drives it with the messages and the input a user's clicks and typing
// would produce. ZORVIK_SHOT_PAUSE_MS=n pauses n ms at the moments worth a screenshot (printed
// as "SHOT name").
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "controller/ui/base/window.h"

namespace zorvik {

template <class Condition>
bool WaitFor(Condition condition, int timeout_ms = 3000) {
  for (int waited = 0; waited < timeout_ms; waited += 10) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

inline HWND WaitForVisible(const wchar_t* window_class, const wchar_t* caption = nullptr) {
  HWND found = nullptr;
  WaitFor([&] {
    found = FindWindowW(window_class, caption);
    return found && IsWindowVisible(found);
  });
  return found && IsWindowVisible(found) ? found : nullptr;
}

inline void PauseForScreenshot(const char* name) {
  const char* pause = std::getenv("ZORVIK_SHOT_PAUSE_MS");
  if (!pause) return;
  std::printf("SHOT %s\n", name);
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(pause)));
}

inline std::wstring TextOf(HWND dialog, int control) {
  return WindowTextOf(GetDlgItem(dialog, control));
}
inline bool Ticked(HWND dialog, int control) {
  return SendMessageW(GetDlgItem(dialog, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
inline bool Shown(HWND dialog, int control) {
  return IsWindowVisible(GetDlgItem(dialog, control)) != FALSE;
}
// A click on a button, check box or radio button.
inline void Click(HWND dialog, int control) {
  PostMessageW(GetDlgItem(dialog, control), BM_CLICK, 0, 0);
}
// The user picks `row` of a drop-down list.
inline void Choose(HWND dialog, int control, int row) {
  HWND list = GetDlgItem(dialog, control);
  SendMessageW(list, CB_SETCURSEL, row, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}
inline int Chosen(HWND dialog, int control) {
  return static_cast<int>(SendMessageW(GetDlgItem(dialog, control), CB_GETCURSEL, 0, 0));
}
inline void Type(HWND dialog, int control, const std::wstring& text) {
  SendMessageW(GetDlgItem(dialog, control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
// Closes `window` through `button` (IDOK, IDCANCEL) and tells whether it went away.
inline bool Press(HWND window, int button) {
  Click(window, button);
  return WaitFor([&] { return !IsWindowVisible(window); });
}

// Runs `ask` (which shows a dialog of `window_class` modally) on this thread while `script`
// drives the dialog from another; returns what `ask` returned. A script that leaves the dialog
// open fails, and the dialog is cancelled so the loop ends.
template <class Ask>
auto Drive(const wchar_t* window_class, Ask ask, const std::function<void(HWND)>& script) {
  std::thread driver([&] {
    const HWND shown = WaitForVisible(window_class);
    EXPECT_NE(shown, nullptr) << "the dialog did not appear";
    if (!shown) return;
    script(shown);
    if (IsWindowVisible(shown)) {
      ADD_FAILURE() << "the script left the dialog open";
      PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
    }
  });
  auto result = ask();
  driver.join();
  return result;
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
