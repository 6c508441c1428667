// The payloads of the two kinds of package. A backup: the date and the controller's title
// (stored strings, mode 4), a ZIP archive of PULT.PUL and PREPEAR.BKV (stored stream, mode 1),
// the settings record of the Param key. A module installer: the application's name (mode 2), the
// author and the version text (mode 4), a ZIP archive of one command module (stream mode 1).
//
// The readers take the package's own bytes (the running stub's file) and trust nothing in them:
// a payload that is damaged or cut short reads as nothing, never as a read outside the file.
#pragma once

#include <optional>
#include <string>

#include "common/byte_stream.h"
#include "common/package/settings_record.h"
#include "common/random_source.h"

namespace zorvik {

enum class PackageKind { kBackup, kModuleInstaller };

struct BackupHeader {
  std::wstring date;   // when the backup was made, in the user's format
  std::wstring title;  // the controller's title then; carried, not shown
};

struct InstallerHeader {
  std::wstring application;  // the application the module controls
  std::wstring author;
  std::wstring version;  // as the maker shows it: "1,50ver"
};

struct BackupPayload {
  BackupHeader header;
  MemoryStream archive;
  SettingsRecord settings;
};

struct InstallerPayload {
  InstallerHeader header;
  MemoryStream archive;
};

// The payload writers, for WritePackage. `archive` is stored whole, from its start.
void WriteBackupPayload(ByteStream& out, const BackupHeader& header, ByteStream& archive,
                        const SettingsRecord& settings, RandomSource& random = SystemRandom());
void WriteInstallerPayload(ByteStream& out, const InstallerHeader& header, ByteStream& archive,
                           RandomSource& random = SystemRandom());

// The leading text fields alone, for showing a package before anything is extracted.
std::optional<BackupHeader> ReadBackupHeader(ByteStream& package);
std::optional<InstallerHeader> ReadInstallerHeader(ByteStream& package);
std::optional<BackupHeader> ReadBackupHeader(const std::wstring& package_path);
std::optional<InstallerHeader> ReadInstallerHeader(const std::wstring& package_path);

// The whole payload: header, archive and (for a backup) settings record.
std::optional<BackupPayload> ReadBackupPayload(ByteStream& package);
std::optional<InstallerPayload> ReadInstallerPayload(ByteStream& package);
std::optional<BackupPayload> ReadBackupPayload(const std::wstring& package_path);
std::optional<InstallerPayload> ReadInstallerPayload(const std::wstring& package_path);

// Which payload the package holds: the kind whose fields fill it exactly. Nothing for a file
// that is no package (a stub without payload, any other file).
std::optional<PackageKind> DetectPackageKind(ByteStream& package);

// The maker's display form of a module version: two decimals with the locale's decimal
// separator, then "ver" (1.5 with "," gives "1,50ver").
std::wstring InstallerVersionText(double version, wchar_t decimal_separator);

}  // namespace zorvik
