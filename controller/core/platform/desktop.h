// What the command engine asks of the desktop: top-level windows found by class, the
// foreground window, window messages, the shell, processes and the system's power actions.
// One Win32 implementation; tests use a fake that records what was asked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controller/core/platform/no_window_macros.h"

namespace zorvik {

// A top-level window; 0 is no window.
using WindowId = std::uintptr_t;

// How to show a window (the values of the Windows SW_ constants).
enum class ShowState : int {
  kHide = 0,           // SW_HIDE
  kNormal = 1,         // SW_SHOWNORMAL
  kMinimized = 6,      // SW_MINIMIZE
  kMaximized = 3,      // SW_SHOWMAXIMIZED
  kRestore = 9,        // SW_RESTORE
};

struct ProcessEntry {
  uint32_t id = 0;
  // The program file as the process snapshot gives it (the bare file name on NT, a full path
  // on older systems).
  std::wstring program_file;
};

// The system's power actions of the shutdown countdown.
enum class PowerAction { kShutdown, kReboot, kSleep, kLogOff };

class Desktop {
 public:
  virtual ~Desktop() = default;

  // The first top-level window whose class equals `class_name`, whatever its caption.
  virtual WindowId FindWindowByClass(std::wstring_view class_name) = 0;
  // The first top-level window whose caption equals `title` exactly, whatever its class.
  virtual WindowId FindWindowByTitle(std::wstring_view title) = 0;
  virtual WindowId ForegroundWindow() = 0;
  virtual std::wstring WindowClass(WindowId window) = 0;
  virtual std::wstring WindowText(WindowId window) = 0;
  // The window's owner as stored in its window data (GWL_HWNDPARENT); 0 when none.
  virtual WindowId WindowOwner(WindowId window) = 0;
  virtual void ShowWindow(WindowId window, ShowState state) = 0;
  virtual void PostMessage(WindowId window, uint32_t message, uintptr_t wparam,
                           intptr_t lparam) = 0;
  // Blocks until the window has handled the message.
  virtual void SendMessage(WindowId window, uint32_t message, uintptr_t wparam,
                           intptr_t lparam) = 0;

  // Opens a program or document with the shell's default verb, no parameters, no working
  // folder, shown normal. Failures are silent.
  virtual void ShellOpen(const std::wstring& path) = 0;
  // Starts a program with the shell verb "open" and the window shown (SW_SHOW).
  virtual void ShellOpenShown(const std::wstring& path) = 0;

  virtual std::vector<ProcessEntry> Processes() = 0;
  // Opens the process with terminate rights and ends it with exit code 0; errors ignored.
  virtual void TerminateProcess(uint32_t process_id) = 0;

  // Takes the shutdown privilege where the system has one, then performs the action.
  virtual void Power(PowerAction action) = 0;
};

}  // namespace zorvik
