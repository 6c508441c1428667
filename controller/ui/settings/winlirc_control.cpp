/*
 * Carries out the settings window's WinLIRC actions through a WinlircControl. Starting goes
 * through the shell and then reconnects, closing posts kWmQuit through the control's
 * WinlircProcess, and reconnecting drops and reopens the connection. Closing and reconnecting
 * drain this thread's queued messages before going on, and a WM_QUIT met while draining is
 * reposted for the main loop.
 */
#include "controller/ui/settings/winlirc_control.h"

#include <windows.h>

#include "controller/core/receiver/winlirc_process.h"
// After windows.h, which it needs.
#include <shellapi.h>

namespace zorvik {

void WinlircControl::StartProgram(const std::wstring& path) {
  ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool StartWinlircNow(WinlircControl& control, const std::wstring& path, const std::wstring& host,
                     int port) {
  // While WinLIRC runs, the connection is left as it is and false is returned.
  if (control.Process().Running()) return false;
  control.CloseConnection();
  control.StartProgram(path);
  control.OpenConnection(host, port);
  return true;
}

bool CloseWinlircNow(WinlircControl& control) {
  const bool posted = control.Process().AskToEnd(kWmQuit, 0);
  ProcessPendingMessages();
  return posted;
}

void ReconnectWinlirc(WinlircControl& control, const std::wstring& host, int port) {
  control.CloseConnection();
  // Lets what is already queued be handled before the new connection opens.
  ProcessPendingMessages();
  control.OpenConnection(host, port);
}

void ProcessPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // leave it to the main loop
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace zorvik
