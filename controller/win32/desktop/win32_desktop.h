// The desktop of the running Windows session: user32 windows and messages, the shell, the
// process snapshot and the power actions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "controller/core/platform/desktop.h"
#include "controller/core/platform/no_window_macros.h"
#include "controller/win32/desktop/power_calls.h"

namespace zorvik {

class Win32Desktop final : public Desktop {
 public:
  // The power actions go through `power_calls`: the system's own unless a test gives a fake.
  explicit Win32Desktop(PowerCalls& power_calls = SystemPowerCalls()) : power_calls_(power_calls) {}

  WindowId FindWindowByClass(std::wstring_view class_name) override;
  WindowId FindWindowByTitle(std::wstring_view title) override;
  WindowId ForegroundWindow() override;
  std::wstring WindowClass(WindowId window) override;
  std::wstring WindowText(WindowId window) override;
  WindowId WindowOwner(WindowId window) override;
  void ShowWindow(WindowId window, ShowState state) override;
  void PostMessage(WindowId window, uint32_t message, uintptr_t wparam, intptr_t lparam) override;
  void SendMessage(WindowId window, uint32_t message, uintptr_t wparam, intptr_t lparam) override;

  void ShellOpen(const std::wstring& path) override;
  void ShellOpenShown(const std::wstring& path) override;

  std::vector<ProcessEntry> Processes() override;
  void TerminateProcess(uint32_t process_id) override;

  // Enables the shutdown privilege (a failure is ignored), then: sleep is
  // SetSystemPowerState(suspend, not forced), where applications may refuse and no session
  // ends; the other actions are forced ExitWindowsEx requests with reason 0.
  void Power(PowerAction action) override;

  // With a file set, Power appends the action's number to it and makes no system call at all:
  // how the program's own tests see a countdown end without shutting the machine down.
  void SetPowerLog(std::wstring path) { power_log_ = std::move(path); }

 private:
  PowerCalls& power_calls_;
  std::wstring power_log_;
};

// Enables the shutdown privilege in the process token on NT-family systems. True when it is
// enabled afterwards; false on failure or on systems without privileges (nothing to do there).
bool EnableShutdownPrivilege(PowerCalls& calls);

}  // namespace zorvik
