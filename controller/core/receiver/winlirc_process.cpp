/*
 * Finds WinLIRC by window title through Desktop, starts it through the shell only when no such
 * window exists, and posts a message to it unless its configuration or error window is open.
 */
#include "controller/core/receiver/winlirc_process.h"

namespace zorvik {

// The window id found converts to bool, so a missing window means not running.
bool WinlircProcess::Running() const { return desktop_.FindWindowByTitle(kWinlircWindowTitle); }

bool WinlircProcess::StartUnlessRunning(const std::wstring& path) {
  if (Running()) return false;
  desktop_.ShellOpenShown(path);
  return true;
}

bool WinlircProcess::AskToEnd(uint32_t message, uintptr_t wparam) {
  const WindowId winlirc = desktop_.FindWindowByTitle(kWinlircWindowTitle);
  // Any one of the three lookups decides: no main window, or an open configuration or error
  // window, posts nothing.
  if (!winlirc || desktop_.FindWindowByTitle(kWinlircConfigurationTitle) ||
      desktop_.FindWindowByTitle(kWinlircErrorTitle)) {
    return false;
  }
  desktop_.PostMessage(winlirc, message, wparam, 0);
  return true;
}

}  // namespace zorvik
