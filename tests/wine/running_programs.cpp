#include "tests/wine/running_programs.h"

#include "controller/core/platform/processes.h"
#include "controller/win32/desktop/win32_desktop.h"

namespace zorvik {

bool EndRunningProgram(std::wstring_view name) {
  Win32Desktop desktop;
  return EndProcessesNamed(desktop, name);
}

bool SettleProgram(HWND window, int milliseconds) {
  // A message sent to another thread is handled at that thread's next look at its queue, that
  // is once its present handler has returned, ahead of what was posted to it.
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(milliseconds),
                             &answer) != 0;
}

}  // namespace zorvik
