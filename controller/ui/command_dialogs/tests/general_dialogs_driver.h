// For the Wine tests of the general command dialogs: the dialog runs its modal loop on the test
// thread while a second thread drives it (DriveModal) with the messages a user's choices, clicks
// and typing would produce.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/dialog_checks.h"
#include "common/ui/testing/dialog_controls.h"
#include "common/ui/testing/drive_from_thread.h"
#include "common/ui/window.h"
#include "controller/ui/command_dialogs/general_dialogs_res.h"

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

}  // namespace zorvik::dialog_driver
