/*
 * Builds the product's program paths and reads or writes what setup leaves in the registry: the
 * controller's autostart value under the machine's Run key, the .mca file type with its open
 * command and icon pointing at the maker, and the first settings. FindExistingInstallation reads
 * the installation record through the install_record functions and decides whether setup must
 * stop.
 */
#include "setup/core/setup_registry.h"

#include <algorithm>

#include "common/install_record.h"
#include "common/suite_contract.h"
#include "setup/core/setup_messages.h"
#include "setup/core/setup_paths.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;

}  // namespace

std::wstring ControllerPath(const std::wstring& product) {
  return AppendPath(product, kControllerFile);
}
std::wstring MakerPath(const std::wstring& product) { return AppendPath(product, kMakerFile); }
std::wstring WinlircPath(const std::wstring& product) { return AppendPath(product, kWinlircFile); }
// Archive names use "/", so after kWinlircFile is joined to the product name any "\" in it becomes
// "/".
std::wstring WinlircArchiveEntry() {
  std::wstring entry = std::wstring(kProductName) + L"/" + kWinlircFile;
  std::replace(entry.begin(), entry.end(), L'\\', L'/');
  return entry;
}
std::wstring UninstallerPath(const std::wstring& product) {
  return AppendPath(product, kUninstallerFile);
}

std::optional<ExistingInstallation> FindExistingInstallation(Registry& registry) {
  if (!InstallRecordExists(registry)) return std::nullopt;
  const InstallRecord record = ReadInstallRecord(registry);
  // A missing installed value counts as "0". Only a record whose value starts with something other
  // than "0" blocks setup, so "0" and "05" both mean not installed.
  if (record.installed.value_or(L"0").starts_with(L"0")) return std::nullopt;
  return ExistingInstallation{record.version.value_or(L"Не известная версия"),
                              record.folder.value_or(L"0")};
}

bool WriteAutostart(Registry& registry, const std::wstring& product) {
  return registry.WriteString(kMachine, kRunKey, kControllerRunValue, ControllerPath(product));
}

void RegisterProjectFileType(Registry& registry, const std::wstring& product) {
  constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
  const std::wstring maker = MakerPath(product);
  const std::wstring project_class = kProjectClass;
  registry.WriteString(kClasses, kProjectExtension, L"", project_class);
  registry.WriteString(kClasses, project_class, L"", L"Проект Maker ZUL");
  // The open command quotes both the maker's path and %1, so a path with spaces reaches the maker
  // as a single argument.
  registry.WriteString(kClasses, project_class + L"\\shell\\open\\command", L"",
                       L"\"" + maker + L"\" \"%1\"");
  registry.WriteString(kClasses, project_class + L"\\DefaultIcon", L"", maker + L",0");
  // The same class is written under the per-user FileExts key three times: as Application, as
  // ProgID and as the default value. No write result in this function is checked.
  for (const wchar_t* name : {L"Application", L"ProgID", L""}) {
    registry.WriteString(RegistryRoot::kCurrentUser, kProjectFileExtsKey, name, project_class);
  }
}

void WriteFirstSettings(Registry& registry, const std::wstring& product, bool with_winlirc) {
  registry.WriteString(kMachine, kSettingsKey, kHiddenSetting, L"0");
  // With WinLIRC, the start and close settings both get "-1" and the path setting gets its path.
  // Without it they get "0" and an empty path.
  const std::wstring on = with_winlirc ? L"-1" : L"0";
  registry.WriteString(kMachine, kSettingsKey, kWinlircPathSetting,
                       with_winlirc ? WinlircPath(product) : L"");
  registry.WriteString(kMachine, kSettingsKey, kStartWinlircSetting, on);
  registry.WriteString(kMachine, kSettingsKey, kCloseWinlircSetting, on);
}

}  // namespace zorvik
