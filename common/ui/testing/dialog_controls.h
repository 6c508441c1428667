// For Wine tests of dialogs: reads and sets a dialog's controls as the user sees and changes
// them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/ui/window.h"

namespace zorvik {

inline std::wstring TextOf(HWND dialog, int control) {
  return WindowTextOf(GetDlgItem(dialog, control));
}

inline bool Ticked(HWND dialog, int control) {
  return SendDlgItemMessageW(dialog, control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The chosen row of a drop-down list, -1 for none.
inline int Chosen(HWND dialog, int control) {
  return static_cast<int>(SendDlgItemMessageW(dialog, control, CB_GETCURSEL, 0, 0));
}

// The rows of a drop-down list.
inline std::vector<std::wstring> ComboRows(HWND combo) {
  std::vector<std::wstring> rows;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    wchar_t text[256] = {};
    SendMessageW(combo, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    rows.emplace_back(text);
  }
  return rows;
}
inline std::vector<std::wstring> Rows(HWND dialog, int control) {
  return ComboRows(GetDlgItem(dialog, control));
}

// Chooses `row` of a drop-down list as a click on it would: the list tells its dialog.
inline void Choose(HWND dialog, int control, int row) {
  HWND combo = GetDlgItem(dialog, control);
  SendMessageW(combo, CB_SETCURSEL, row, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

inline void Type(HWND dialog, int control, const std::wstring& text) {
  SetWindowTextW(GetDlgItem(dialog, control), text.c_str());
}

}  // namespace zorvik
