// What setup writes to the registry and the uninstaller removes: the controller's autostart
// value, the installation record, the first settings and the file type of module projects
// (.mca), opened by the module maker. `product` is the installed product's folder F\Zorvik.
#pragma once

#include <optional>
#include <string>

#include "common/registry.h"

namespace zorvik {

inline constexpr wchar_t kProjectExtension[] = L".mca";
inline constexpr wchar_t kProjectClass[] = L"MakerZUL.MCA";
inline constexpr wchar_t kProjectFileExtsKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.mca";

// The product's programs, below `product`.
std::wstring ControllerPath(const std::wstring& product);
std::wstring MakerPath(const std::wstring& product);
std::wstring WinlircPath(const std::wstring& product);
std::wstring UninstallerPath(const std::wstring& product);
// Where the archive holds WinLIRC ("/" between the parts, below the product's top folder);
// without it the WinLIRC option is off and disabled.
std::wstring WinlircArchiveEntry();

// An installation that setup must not install over: the record exists and its ustan entry
// does not begin with "0".
struct ExistingInstallation {
  std::wstring version;  // "Не известная версия" when not recorded
  std::wstring folder;   // the record's patch, "0" when not recorded
};
std::optional<ExistingInstallation> FindExistingInstallation(Registry& registry);

// False when the value could not be written. The installation record is written by
// WriteInstallRecord (common/install_record.h).
bool WriteAutostart(Registry& registry, const std::wstring& product);
// The file type: failures do not matter to setup.
void RegisterProjectFileType(Registry& registry, const std::wstring& product);
// Zagruz, and the WinLIRC values: its path started and closed with the controller, or none.
void WriteFirstSettings(Registry& registry, const std::wstring& product, bool with_winlirc);

}  // namespace zorvik
