// uninstall.exe: removes the suite that setup installed into this program's folder, as its
// uninstall.log lists it. The running program cannot delete its own file: once its window
// closes it leaves that to a command processor started to wait for its end, and asks Windows to
// delete the file at the next restart should that fail.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/win32/program_file.h"
#include "common/win32/win32_registry.h"
#include "setup/uninstall/uninstall_window.h"

namespace zorvik {
namespace {

std::wstring FolderOf(const std::wstring& path) {
  const size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

// After this process ends: the file, then its folder when empty.
void RemoveAfterExit(const std::wstring& file) {
  const std::wstring folder = FolderOf(file);
  MoveFileExW(file.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  wchar_t system[MAX_PATH] = L"";
  GetSystemDirectoryW(system, MAX_PATH);
  wchar_t temp[MAX_PATH] = L"";
  GetTempPathW(MAX_PATH, temp);
  // ping waits about two seconds, long enough for this process to be gone.
  std::wstring command = L"\"" + std::wstring(system) +
                         L"\\cmd.exe\" /c ping -n 3 127.0.0.1 >nul & del /f /q \"" + file +
                         L"\" & rd \"" + folder + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process = {};
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                     CREATE_NO_WINDOW, nullptr, temp, &startup, &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

}  // namespace
}  // namespace zorvik

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zorvik;
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const std::wstring own_file = OwnProgramFile();
  // Nothing of the product folder stays in use by this process.
  wchar_t temp[MAX_PATH] = L"";
  if (GetTempPathW(MAX_PATH, temp)) SetCurrentDirectoryW(temp);

  Win32Registry registry;
  UninstallWindow window(registry, FolderOf(own_file));
  window.Show();
  if (window.own_file_left()) RemoveAfterExit(own_file);
  return 0;
}
