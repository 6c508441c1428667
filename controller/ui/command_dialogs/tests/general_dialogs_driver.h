// For the Wine tests of the general command dialogs: the dialog runs its modal loop on the test
// thread while a second thread drives it (DriveModal) with the messages a user's choices, clicks
// and typing would produce.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <string>

#include "controller/ui/base/window.h"
#include "controller/ui/command_dialogs/general_dialogs_res.h"
#include "controller/ui/testing/dialog_controls.h"
#include "controller/ui/testing/drive_from_thread.h"

namespace zorvik::dialog_driver {

inline void Click(HWND dialog, int control) {
  SendDlgItemMessageW(dialog, control, BM_CLICK, 0, 0);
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
