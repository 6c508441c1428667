// The program's icon in the notification area: a small remote that blinks for a moment after
// each press, a balloon for messages, and the menu "Открыть программу" / "Выход". The icon stays
// while the main window hides and shows.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "common/win32/unique_handle.h"

namespace zorvik {

class TrayIcon {
 public:
  // The menu's choices, sent to the owner window as WM_COMMAND.
  static constexpr int kOpenCommand = 200;
  static constexpr int kExitCommand = 201;

  TrayIcon() = default;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon();

  // Adds the icon; its mouse messages reach `owner` as `callback_message`.
  void Add(HWND owner, UINT callback_message);
  // Takes the icon out of the notification area (while the owner window still exists).
  void Remove();
  // The owner's callback message: a right click opens the menu, whose choice comes back as
  // WM_COMMAND. True for a double click, which asks to show the program.
  bool OnCallback(LPARAM mouse_message);
  // Restarts the short blink after a press.
  void Animate() { ticks_ = 0; }
  // One tick of the owner's 200 ms timer: the blink ends at the third.
  void Tick();
  // A balloon with the information icon.
  void ShowBalloon(const std::wstring& title, const std::wstring& text, unsigned timeout_ms);

 private:
  NOTIFYICONDATAW Data(UINT flags) const;

  HWND owner_ = nullptr;
  UniqueIcon icon_;
  UniqueIcon blink_icon_;
  int ticks_ = -1;  // -1: not blinking
};

}  // namespace zorvik
