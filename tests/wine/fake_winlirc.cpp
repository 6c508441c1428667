// Stands in for WinLIRC in the controller's tests: a window titled "WinLIRC" that closes on
// WM_CLOSE, and a line in "started.txt" beside the program each time it starts.
#include <windows.h>

#include <filesystem>
#include <fstream>

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wparam, lparam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::ofstream(std::filesystem::path(path).parent_path() / "started.txt", std::ios::app)
      << "started\n";
  WNDCLASSW window_class = {};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = L"ZorvikFakeWinlirc";
  RegisterClassW(&window_class);
  CreateWindowW(window_class.lpszClassName, L"WinLIRC", WS_OVERLAPPEDWINDOW, 0, 0,
                              200, 100, nullptr, nullptr, instance, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
