// Zorvik.exe: the controller.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "controller/app/controller_app.h"
#include "controller/app/single_instance.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  zorvik::SingleInstance instance;
  // A second copy returns 0 at once, before COM or any window exists.
  if (!instance.Claim()) return 0;
  // The shell and the audio endpoints want COM on this (the user-interface) thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  INITCOMMONCONTROLSEX controls = {};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES;
  InitCommonControlsEx(&controls);
  // Stays 1 when Start fails.
  int exit_code = 1;
  {
    // The app lives in this block so that it is destroyed before CoUninitialize.
    zorvik::ControllerApp app(zorvik::CurrentProgramPaths());
    if (app.Start()) {
      MSG message;
      // GetMessageW returns 0 on WM_QUIT and -1 on error; either ends the loop.
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      exit_code = 0;
    }
  }
  CoUninitialize();
  return exit_code;
}
