/*
 * Finds the running program's path and its upper-cased folder.
 */
#include "common/win32/program_file.h"

#include <windows.h>

#include <vector>

namespace zorvik {

std::wstring OwnProgramFile() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the path was cut, so the buffer doubles until it
    // reaches 32768 characters, then gives up.
    if (length < path.size()) return std::wstring(path.data(), length);
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

std::wstring ProgramFolderOf(const std::wstring& program_file) {
  const size_t separator = program_file.find_last_of(L"\\/");
  std::wstring folder =
      separator == std::wstring::npos ? std::wstring() : program_file.substr(0, separator);
  // With no separator the result is a lone backslash.
  CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  return folder + L'\\';
}

}  // namespace zorvik
