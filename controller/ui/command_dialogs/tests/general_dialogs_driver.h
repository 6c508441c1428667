// For the Wine tests of the general command dialogs: the dialog runs its modal loop on the test
// thread while a second thread drives it with the messages a user's choices, clicks and typing
// would produce. ZORVIK_SHOT_PAUSE_MS=n pauses n ms at the moments worth a screenshot (printed
// as "SHOT ...").
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controller/ui/base/window.h"
#include "controller/ui/command_dialogs/general_dialogs_res.h"

namespace zorvik::dialog_driver {

template <class Condition>
bool WaitFor(Condition condition, int timeout_ms = 5000) {
  for (int waited = 0; waited < timeout_ms; waited += 10) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

inline void PauseForScreenshot(const std::string& name) {
  const char* pause = std::getenv("ZORVIK_SHOT_PAUSE_MS");
  if (!pause) return;
  std::printf("SHOT %s\n", name.c_str());
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(pause)));
}

inline std::wstring Text(HWND dialog, int control) {
  return WindowTextOf(GetDlgItem(dialog, control));
}

inline std::vector<std::wstring> Rows(HWND dialog, int control) {
  HWND combo = GetDlgItem(dialog, control);
  std::vector<std::wstring> rows;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    wchar_t text[256] = {};
    SendMessageW(combo, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    rows.emplace_back(text);
  }
  return rows;
}

inline int Chosen(HWND dialog, int control) {
  return static_cast<int>(SendDlgItemMessageW(dialog, control, CB_GETCURSEL, 0, 0));
}

inline bool Ticked(HWND dialog, int control) {
  return SendDlgItemMessageW(dialog, control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Chooses `row` of a drop-down list as a click on it would: the list tells its dialog.
inline void Choose(HWND dialog, int control, int row) {
  HWND combo = GetDlgItem(dialog, control);
  SendMessageW(combo, CB_SETCURSEL, row, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

inline void Click(HWND dialog, int control) {
  SendDlgItemMessageW(dialog, control, BM_CLICK, 0, 0);
}

inline void Type(HWND dialog, int control, const std::wstring& text) {
  SetWindowTextW(GetDlgItem(dialog, control), text.c_str());
}

// Closes the dialog with a button (IDOK, IDCANCEL) and waits until it is hidden.
inline void Press(HWND dialog, int button) {
  PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(dialog); })) << "still open";
}

// The close box of the caption bar.
inline void CloseBox(HWND dialog) {
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(dialog); })) << "still open";
}

// Runs `ask` (which shows a dialog of `class_name` modally) on this thread while `script`
// drives the shown dialog from another; returns what `ask` returned. A script that fails
// half-way leaves the dialog open: it is cancelled then, so the loop always ends.
template <class Ask>
auto AskWhile(const wchar_t* class_name, Ask ask, const std::function<void(HWND)>& script) {
  std::thread driver([&] {
    HWND shown = nullptr;
    WaitFor([&] {
      shown = FindWindowW(class_name, nullptr);
      return shown && IsWindowVisible(shown);
    });
    if (!shown || !IsWindowVisible(shown)) {
      ADD_FAILURE() << "the dialog did not appear";
      return;
    }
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

// The window that owns the dialogs, as the main window does in the program.
class OwnerWindow {
 public:
  OwnerWindow()
      : hwnd_(CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr)) {}
  ~OwnerWindow() { DestroyWindow(hwnd_); }
  OwnerWindow(const OwnerWindow&) = delete;
  OwnerWindow& operator=(const OwnerWindow&) = delete;
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_;
};

}  // namespace zorvik::dialog_driver

namespace zorvik::dialog_driver {

// Every text of the dialog fits its control, and every control lies inside the dialog: nothing
// is cut off at the font the dialog got.
inline void ExpectTextsFit(HWND dialog) {
  RECT client = {};
  GetClientRect(dialog, &client);
  HDC dc = GetDC(dialog);
  for (HWND control = GetWindow(dialog, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    RECT box = {};
    GetWindowRect(control, &box);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
    const std::wstring text = WindowTextOf(control);
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= client.right &&
                box.bottom <= client.bottom)
        << "outside the dialog: id " << GetDlgCtrlID(control);
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, 32);
    const bool label = _wcsicmp(kind, L"Static") == 0;
    const bool button = _wcsicmp(kind, L"Button") == 0;
    if (text.empty() || !(label || button)) continue;
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    const LONG style = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    // A check box's box and gap, a group box's frame, a push button's edges.
    const int chrome = !button ? 0 : (style == BS_GROUPBOX ? 12 : 18);
    EXPECT_LE(extent.cx + chrome, box.right - box.left)
        << "text cut off: id " << GetDlgCtrlID(control) << " (" << extent.cx << " px)";
  }
  ReleaseDC(dialog, dc);
}

}  // namespace zorvik::dialog_driver
