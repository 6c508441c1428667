#include "tests/wine/running_programs.h"

#include "controller/core/platform/processes.h"
#include "controller/win32/desktop/win32_desktop.h"

namespace zorvik {

bool EndRunningProgram(std::wstring_view name) {
  Win32Desktop desktop;
  return EndProcessesNamed(desktop, name);
}

}  // namespace zorvik
