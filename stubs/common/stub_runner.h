// The one flow of both package programs: the payload's header is read from the program's own
// file (a package without one ends with the data-error message), then the program's window runs
// the steps over the machine's registry until it closes.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <optional>
#include <string>
#include <utility>

#include "common/ui/win32_notices.h"
#include "common/win32/program_file.h"
#include "common/win32/win32_registry.h"
#include "stubs/common/package_steps.h"
#include "stubs/common/stub_window.h"

namespace zorvik {

// `ProgramWindow` is a StubWindow made from the steps and the header that `read_header` gives.
template <typename ProgramWindow, typename Header>
int RunPackageProgram(PackageProgram program,
                      std::optional<Header> (*read_header)(const std::wstring& package),
                      std::wstring site_address) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const std::wstring package = OwnProgramFile();
  const std::optional<Header> header = read_header(package);
  if (!header) {
    Win32Notices().Tell(DataErrorMessage());
    return 1;
  }
  Win32Registry registry;
  PackageSteps steps(program, registry, package, std::move(site_address));
  ProgramWindow window(steps, *header);
  window.Run();
  return 0;
}

}  // namespace zorvik
