// Starting and closing WinLIRC, the receiver program, which is found by its window title. Used
// at start-up and shutdown and by the settings window's buttons.
#pragma once

#include <cstdint>
#include <string>

#include "controller/core/platform/desktop.h"
#include "controller/core/receiver/winlirc_titles.h"

namespace zorvik {

inline constexpr uint32_t kWmClose = 0x0010;
inline constexpr uint32_t kWmQuit = 0x0012;

class WinlircProcess {
 public:
  explicit WinlircProcess(Desktop& desktop) : desktop_(desktop) {}

  // Whether a window titled "WinLIRC" exists.
  bool Running() const;
  // Starts the program at `path` through the shell ("open", window shown) unless it runs; true
  // when it was started. The shell reports no failure: the connection attempt that follows
  // fails instead.
  bool StartUnlessRunning(const std::wstring& path);
  // Posts `message` (with `wparam`, lParam 0) to WinLIRC's window, unless its configuration or
  // error window is open: the user is working there and would lose it. True when posted.
  bool AskToEnd(uint32_t message, uintptr_t wparam);

 private:
  Desktop& desktop_;
};

}  // namespace zorvik
