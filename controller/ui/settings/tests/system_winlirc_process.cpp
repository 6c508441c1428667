/*
 * Lazily builds one WinlircProcess over a real Win32Desktop and returns that same instance on
 * every call.
 */
#include "controller/ui/settings/tests/system_winlirc_process.h"

#include "controller/core/receiver/winlirc_process.h"
#include "controller/win32/desktop/win32_desktop.h"

namespace zorvik {

WinlircProcess& SystemWinlircProcess() {
  static Win32Desktop desktop;
  static WinlircProcess process(desktop);
  return process;
}

}  // namespace zorvik
