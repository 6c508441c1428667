/*
 * Gives the wizard's folder field its first value from the registry's ProgramFilesDir, checks a
 * folder the user picked, and strips the product folder off the field again. CheckInstallFolder
 * accepts a folder only when it starts with a drive letter and the write-test file can be created
 * in it. The field it then returns ends in "\" + kProductName, which is exactly the suffix
 * InstallBase removes.
 */
#include "setup/core/install_folder.h"

#include "common/byte_stream.h"
#include "common/suite_contract.h"
#include "setup/core/setup_paths.h"

namespace zorvik {
namespace {

constexpr wchar_t kWindowsKey[] = L"Software\\Microsoft\\Windows\\Currentversion";

}  // namespace

std::wstring DefaultFolderField(Registry& registry) {
  const std::wstring program_files =
      registry.ReadString(RegistryRoot::kLocalMachine, kWindowsKey, L"ProgramFilesDir")
          .value_or(L"c:\\");
  return AppendPath(program_files, kProductName);
}

bool CreateEmptyFile(const std::wstring& path) {
  FileStream file;
  return file.Open(DiskPath(path), FileStream::Mode::kCreate) && file.Close();
}

FolderCheck CheckInstallFolder(const std::wstring& chosen,
                               const std::function<bool(const std::wstring&)>& create_file) {
  // Only the second character is checked: "D:" and "D:\Apps" pass, while "" and "\\server\share"
  // fail with error 300002.
  if (chosen.size() < 2 || chosen[1] != L':') {
    return {std::nullopt,
            Notice{L"ДОСТУП  ЗАПРЕЩЕН.ВЫБЕРЕТЕ ДРУГОЕ НАПРАВЛЕНИЕ. ERROR   300002  ",
                         kSetupCaption}};
  }
  // The write-test file is left where it was made; only the result of creating it counts.
  if (!create_file(AppendPath(chosen, kWriteTestFileName))) {
    return {std::nullopt,
            Notice{L"УСТАНОВКА ПРОГРАММЫ В ЭТОМ НАПРАВЛЕНИИ НЕВОЗМОЖНА. ERROR   300001  ",
                         L"УСТАНОВКА "}};
  }
  return {AppendPath(chosen, kProductName), std::nullopt};
}

std::wstring InstallBase(const std::wstring& folder_field) {
  const std::wstring suffix = std::wstring(L"\\") + kProductName;
  // The match is exact and letter case counts, so a field ending in the product name in other case
  // comes back unchanged.
  if (folder_field.ends_with(suffix)) {
    return folder_field.substr(0, folder_field.size() - suffix.size());
  }
  return folder_field;
}

}  // namespace zorvik
