// For Wine tests of the buttons that open the system's open-file dialog, driven from a second
// thread while the test thread runs the dialog.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/drive_from_thread.h"

namespace zorvik {

constexpr int kFileNameBox = 0x47c;     // cmb13 of the explorer-style file dialog
constexpr int kFileNameEdit = 0x480;    // edt1 of older ones
constexpr int kFileFilterList = 0x470;  // cmb1

// The file dialog `owner` opened, or null when none shows in time.
inline HWND WaitForFileChooser(HWND owner) {
  HWND chooser = nullptr;
  WaitFor([&] {
    chooser = GetLastActivePopup(owner);
    return chooser && chooser != owner && IsWindowVisible(chooser);
  });
  return chooser && chooser != owner && IsWindowVisible(chooser) ? chooser : nullptr;
}

// Types `path` into the file dialog's name field and presses its OK; succeeds when the dialog
// went away.
inline ::testing::AssertionResult ChooseFile(HWND chooser, const std::wstring& path) {
  HWND name_field = GetDlgItem(chooser, kFileNameBox);
  if (!name_field) name_field = GetDlgItem(chooser, kFileNameEdit);
  if (!name_field) return ::testing::AssertionFailure() << "the file dialog has no name field";
  SetWindowTextW(name_field, path.c_str());
  PostMessageW(chooser, WM_COMMAND, IDOK, 0);
  if (!WaitFor([&] { return !IsWindow(chooser); })) {
    return ::testing::AssertionFailure() << "the file dialog stayed open";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zorvik
