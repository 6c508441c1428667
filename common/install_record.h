// The installation record that setup writes, the uninstaller removes and the package programs
// read to find the installed suite: HKEY_LOCAL_MACHINE\SOFTWARE\Zorvik\ns. Each entry is the
// unnamed value of a subkey of its name, except `plug`, which holds a named value "NO" = "NO".
#pragma once

#include <optional>
#include <string>

#include "common/registry.h"

namespace zorvik {

// The entries that are read; each is missing when it is not stored or cannot be read.
struct InstallRecord {
  std::optional<std::wstring> version;    // ver
  std::optional<std::wstring> folder;     // patch: the product's folder, F\Zorvik
  std::optional<std::wstring> installed;  // ustan: "1" once installed

  bool operator==(const InstallRecord&) const = default;
};

bool InstallRecordExists(Registry& registry);
InstallRecord ReadInstallRecord(Registry& registry);
// ver = the suite's version, patch = `folder`, plug, ustan = "1", PtrDRIVER = "0". False when
// an entry could not be written (the others are still tried).
bool WriteInstallRecord(Registry& registry, const std::wstring& folder);
void DeleteInstallRecord(Registry& registry);

}  // namespace zorvik
