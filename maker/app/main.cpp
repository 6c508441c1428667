// MakerZUL.exe, the module maker: one main window holding one module project at a time, and its
// dialogs. A project named on the command line is opened once the window shows.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "common/ui/win32_notices.h"
#include "common/win32/program_file.h"
#include "maker/app/maker_host.h"
#include "maker/core/maker_editor.h"
#include "maker/ui/main/maker_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zorvik;
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // The file dialogs' folder tree needs COM on this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  WindowsMakerHost host;
  Win32Notices notices([&host] { return host.owner(); });
  MakerEditor editor(host, notices, {UserDecimalSeparator()}, ProgramFolderOf(OwnProgramFile()));
  MakerWindow window(editor);
  const std::wstring start_project = __argc > 1 ? __wargv[1] : L"";
  if (!window.Create(start_project)) return 1;
  host.CreateDialogs(window.hwnd());

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  CoUninitialize();
  return 0;
}
