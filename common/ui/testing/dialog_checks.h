// For Wine tests of dialogs: the owner a dialog gets in the program, and texts that must fit.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/dialog_controls.h"

namespace zorvik::dialog_driver {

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
