// For the Wine tests of the maker's dialogs: the dialog runs its modal loop on the test thread
// while a second thread drives it (DriveModal) with the messages and the input a user's clicks,
// key presses and typing would produce.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/byte_stream.h"
#include "common/testing/test_folder.h"
#include "common/ui/testing/dialog_checks.h"
#include "common/ui/testing/dialog_driver.h"
#include "tests/wine/screen_shot.h"

namespace zorvik {

using dialog_driver::ExpectTextsFit;

// A picture of the screen with the dialog in front, kept in build/win32/screenshots; the dialog
// must show something drawn (ShowsContent).
inline void Shot(HWND dialog, const std::wstring& name) {
  SetForegroundWindow(dialog);
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == dialog; }, 1000)) << "not in front";
  EXPECT_TRUE(SaveScreenShot(ZORVIK_SHOTS_DIR, name, dialog)) << "screenshot";
}

inline void PressKey(BYTE key, bool down) {
  keybd_event(key, static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
              down ? 0 : KEYEVENTF_KEYUP, 0);
}

inline void StrokeKey(BYTE key) {
  PressKey(key, true);
  PressKey(key, false);
}

// The control with the keyboard focus in the dialog's thread.
inline HWND FocusOf(HWND dialog) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
  return info.hwndFocus;
}

// Brings the dialog to the front with the focus on `control`; false when it did not get there.
inline bool FocusOn(HWND dialog, int control) {
  SetForegroundWindow(dialog);
  const HWND target = GetDlgItem(dialog, control);
  PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
  return WaitFor([&] { return GetForegroundWindow() == dialog && FocusOf(dialog) == target; });
}

// The message box captioned `caption` that the dialog shows now: its text, or "<none>" when no
// box came; the box is closed with its OK.
inline std::wstring AnswerMessageBox(const wchar_t* caption, bool* error_icon = nullptr) {
  const HWND box = WaitForVisible(L"#32770", caption);
  if (!box) return L"<none>";
  const std::wstring text = TextOf(box, 0xFFFF);
  if (error_icon) *error_icon = ShowsErrorIcon(box);
  Press(box, IDOK);
  return text;
}

// A scratch folder of the test's own, removed with what it holds at the end.
class ScratchFolder {
 public:
  ScratchFolder() : path_(TestFolderPath("maker_dialogs_")) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Writes `bytes` into the file `name` here; its path.
  std::wstring Write(const std::wstring& name, const std::string& bytes) const {
    const std::wstring path = path_.wstring() + L"\\" + name;
    FileStream file;
    EXPECT_TRUE(file.Open(path, FileStream::Mode::kCreate));
    file.WriteBytes(bytes);
    EXPECT_TRUE(file.Close());
    return path;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace zorvik
