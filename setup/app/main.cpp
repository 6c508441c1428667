// setup.exe: installs the suite from the ZIP archive appended to its own file. The main window
// covers the screen; its timer runs the installation's steps one after another.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "common/win32/program_file.h"
#include "common/win32/win32_registry.h"
#include "setup/app/win32_setup_host.h"
#include "setup/core/setup_steps.h"
#include "setup/ui/main_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zorvik;
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // Shell links and the folder tree need COM on this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  Win32Registry registry;
  Win32SetupHost host;
  SetupSteps steps(host, registry, OwnProgramFile());
  SetupMainWindow window([&] { return steps.Tick(); });
  if (!window.Create()) return 1;
  host.SetMainWindow(window.hwnd());

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  CoUninitialize();
  return 0;
}
