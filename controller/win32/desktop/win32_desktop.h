// The desktop of the running Windows session: user32 windows and messages, the shell, the
// process snapshot and the power actions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "controller/core/platform/desktop.h"
#include "controller/core/platform/no_window_macros.h"

namespace zorvik {

class Win32Desktop final : public Desktop {
 public:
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

  // Sleep is SetSystemPowerState(suspend, not forced): applications may refuse, and no session
  // ends. The other actions are forced ExitWindowsEx requests.
  void Power(PowerAction action) override;

  // With a file set, Power appends the action's number to it and leaves the session alone:
  // how the program's own tests see a countdown end without shutting the machine down.
  void SetPowerLog(std::wstring path) { power_log_ = std::move(path); }

 private:
  std::wstring power_log_;
};

// Enables the shutdown privilege in the process token on NT-family systems. True when it is
// enabled afterwards; false on failure or on systems without privileges (nothing to do there).
bool EnableShutdownPrivilege();

// The ExitWindowsEx flags of an action that ends the session; 0 for kSleep, which does not.
uint32_t ExitWindowsFlags(PowerAction action);

}  // namespace zorvik
