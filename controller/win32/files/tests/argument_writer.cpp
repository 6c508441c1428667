// Writes its first argument (as the program received it, quotes removed) into the file named
// by the environment variable ZORVIK_ARGUMENT_FILE, as UTF-16, and exits.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  int count = 0;
  LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  wchar_t target[MAX_PATH] = {};
  if (!arguments || count < 2 ||
      !::GetEnvironmentVariableW(L"ZORVIK_ARGUMENT_FILE", target, MAX_PATH)) {
    return 1;
  }
  HANDLE file = ::CreateFileW(target, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 2;
  DWORD written = 0;
  ::WriteFile(file, arguments[1], static_cast<DWORD>(lstrlenW(arguments[1]) * sizeof(wchar_t)),
              &written, nullptr);
  ::CloseHandle(file);
  ::LocalFree(arguments);
  return 0;
}
