// For Wine tests of the dialogs that follow the foreground window: a window of the test brought
// to the front, and what a dialog's field shows then.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/dialog_controls.h"
#include "common/ui/testing/drive_from_thread.h"

namespace zorvik {

// Brings `window` to the front; false when it did not get there.
inline bool MakeForeground(HWND window) {
  SetForegroundWindow(window);
  return WaitFor([&] { return GetForegroundWindow() == window; });
}

// Brings `window` to the front and waits until the dialog's `field` shows `text`. A dialog just
// shown may take the front back once its thread handles its own activation (the Wine display
// reports it late): the window is then brought to the front again, three times at most.
inline ::testing::AssertionResult FieldFollows(HWND dialog, int field, HWND window,
                                               const std::wstring& text) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!MakeForeground(window)) {
      return ::testing::AssertionFailure() << "the window did not come to the front";
    }
    if (WaitFor([&] { return TextOf(dialog, field) == text || GetForegroundWindow() != window; },
                2000) &&
        TextOf(dialog, field) == text) {
      return ::testing::AssertionSuccess();
    }
  }
  wchar_t front[64] = L"";
  GetClassNameW(GetForegroundWindow(), front, 64);
  return ::testing::AssertionFailure() << "the field did not follow the window in front (in front "
                                       << "now: " << std::wstring(front) << ", the field shows \""
                                       << TextOf(dialog, field) << "\")";
}

// Brings `window` to the front and checks that the dialog's `field` stays as it is while the
// window is there. A window that never reached the front proves nothing: that fails too.
inline ::testing::AssertionResult FieldIgnores(HWND dialog, int field, HWND window) {
  const std::wstring before = TextOf(dialog, field);
  if (!MakeForeground(window)) {
    return ::testing::AssertionFailure() << "the window did not come to the front";
  }
  if (WaitFor([&] { return TextOf(dialog, field) != before; }, 300)) {
    return ::testing::AssertionFailure() << "the field changed";
  }
  if (GetForegroundWindow() != window) {
    return ::testing::AssertionFailure() << "the window did not stay in front";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zorvik
