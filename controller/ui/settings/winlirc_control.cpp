#include "controller/ui/settings/winlirc_control.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace zorvik {

void WinlircControl::StartProgram(const std::wstring& path) {
  ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool WinlircRunning() { return FindWindowW(nullptr, kWinlircWindowTitle) != nullptr; }

bool StartWinlircNow(WinlircControl& control, const std::wstring& path, const std::wstring& host,
                     int port) {
  if (WinlircRunning()) return false;
  control.CloseConnection();
  control.StartProgram(path);
  control.OpenConnection(host, port);
  return true;
}

bool CloseWinlircNow() {
  const HWND winlirc = FindWindowW(nullptr, kWinlircWindowTitle);
  const bool busy =
      FindWindowW(nullptr, kWinlircConfigurationTitle) || FindWindowW(nullptr, kWinlircErrorTitle);
  const bool posted = winlirc && !busy && PostMessageW(winlirc, WM_QUIT, 0, 0);
  ProcessPendingMessages();
  return posted;
}

void ReconnectWinlirc(WinlircControl& control, const std::wstring& host, int port) {
  control.CloseConnection();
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
