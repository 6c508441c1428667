#include "setup/core/setup_registry.h"

#include "setup/core/setup_messages.h"
#include "setup/core/setup_paths.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;

// Each entry of the record is the unnamed value of a subkey of that name.
std::optional<std::wstring> ReadRecordEntry(Registry& registry, const wchar_t* entry) {
  return registry.ReadString(kMachine, AppendPath(kInstallRecordKey, entry), L"");
}

bool WriteRecordEntry(Registry& registry, const wchar_t* entry, const std::wstring& value) {
  return registry.WriteString(kMachine, AppendPath(kInstallRecordKey, entry), L"", value);
}

}  // namespace

std::wstring ControllerPath(const std::wstring& product) {
  return AppendPath(product, L"Zorvik.exe");
}
std::wstring MakerPath(const std::wstring& product) {
  return AppendPath(product, L"MakerZUL\\MakerZUL.exe");
}
std::wstring WinlircPath(const std::wstring& product) {
  return AppendPath(product, L"Driver\\winlirc_0_6_5\\winlirc.exe");
}
std::wstring UninstallerPath(const std::wstring& product) {
  return AppendPath(product, kUninstallerName);
}

std::optional<ExistingInstallation> FindExistingInstallation(Registry& registry) {
  if (!registry.KeyExists(kMachine, kInstallRecordKey)) return std::nullopt;
  if (ReadRecordEntry(registry, L"ustan").value_or(L"0").starts_with(L"0")) return std::nullopt;
  return ExistingInstallation{ReadRecordEntry(registry, L"ver").value_or(L"Не известная версия"),
                              ReadRecordEntry(registry, L"patch").value_or(L"0")};
}

bool WriteAutostart(Registry& registry, const std::wstring& product) {
  return registry.WriteString(kMachine, kRunKey, kAutostartValue, ControllerPath(product));
}

bool WriteInstallRecord(Registry& registry, const std::wstring& product) {
  bool written = WriteRecordEntry(registry, L"ver", kSetupVersion);
  written = WriteRecordEntry(registry, L"patch", product) && written;
  written = registry.WriteString(kMachine, AppendPath(kInstallRecordKey, L"plug"), L"NO", L"NO") &&
            written;
  written = WriteRecordEntry(registry, L"ustan", L"1") && written;
  return WriteRecordEntry(registry, L"PtrDRIVER", L"0") && written;
}

void RegisterProjectFileType(Registry& registry, const std::wstring& product) {
  constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
  const std::wstring maker = MakerPath(product);
  const std::wstring project_class = kProjectClass;
  registry.WriteString(kClasses, kProjectExtension, L"", project_class);
  registry.WriteString(kClasses, project_class, L"", L"Проект Maker ZUL");
  registry.WriteString(kClasses, project_class + L"\\shell\\open\\command", L"",
                       L"\"" + maker + L"\" \"%1\"");
  registry.WriteString(kClasses, project_class + L"\\DefaultIcon", L"", maker + L",0");
  for (const wchar_t* name : {L"Application", L"ProgID", L""}) {
    registry.WriteString(RegistryRoot::kCurrentUser, kProjectFileExtsKey, name, project_class);
  }
}

void WriteFirstSettings(Registry& registry, const std::wstring& product, bool with_winlirc) {
  registry.WriteString(kMachine, kSettingsKey, L"Zagruz", L"0");
  const std::wstring on = with_winlirc ? L"-1" : L"0";
  registry.WriteString(kMachine, kSettingsKey, L"WLPath",
                       with_winlirc ? WinlircPath(product) : L"");
  registry.WriteString(kMachine, kSettingsKey, L"WLA", on);
  registry.WriteString(kMachine, kSettingsKey, L"WLD", on);
}

}  // namespace zorvik
