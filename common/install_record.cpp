/*
 * Reads, writes and deletes the installation record in HKEY_LOCAL_MACHINE, each entry being the
 * unnamed value of its own subkey under kInstallRecordKey.
 */
#include "common/install_record.h"

#include "common/suite_contract.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;

std::wstring EntryKey(const wchar_t* entry) {
  return std::wstring(kInstallRecordKey) + L"\\" + entry;
}

std::optional<std::wstring> ReadEntry(Registry& registry, const wchar_t* entry) {
  // The empty value name selects the subkey's unnamed value.
  return registry.ReadString(kMachine, EntryKey(entry), L"");
}

bool WriteEntry(Registry& registry, const wchar_t* entry, const std::wstring& value) {
  return registry.WriteString(kMachine, EntryKey(entry), L"", value);
}

}  // namespace

bool InstallRecordExists(Registry& registry) {
  return registry.KeyExists(kMachine, kInstallRecordKey);
}

InstallRecord ReadInstallRecord(Registry& registry) {
  return {ReadEntry(registry, L"ver"), ReadEntry(registry, L"patch"),
          ReadEntry(registry, L"ustan")};
}

bool WriteInstallRecord(Registry& registry, const std::wstring& folder) {
  bool written = WriteEntry(registry, L"ver", kSuiteVersion);
  // The write is placed before `&&` so every entry is still attempted after an earlier failure.
  written = WriteEntry(registry, L"patch", folder) && written;
  written = registry.WriteString(kMachine, EntryKey(L"plug"), L"NO", L"NO") && written;
  written = WriteEntry(registry, L"ustan", L"1") && written;
  return WriteEntry(registry, L"PtrDRIVER", L"0") && written;
}

void DeleteInstallRecord(Registry& registry) { registry.DeleteKey(kMachine, kInstallRecordKey); }

}  // namespace zorvik
