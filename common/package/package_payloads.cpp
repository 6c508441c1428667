/*
 * Builds and parses the payloads of two package kinds: a backup (date and title strings, a stored
 * archive stream, a settings record) and a module installer (application, author and version
 * strings, then a stored archive stream). The writers emit the fields in a fixed order, each with
 * its codec. The readers go through the fields in that same order, and the first field that fails
 * ends the read with nothing. The public readers run the field readers through FromPayload, which
 * opens a PayloadStream over the package first. The path overloads first open the file through
 * FromFile. DetectPackageKind accepts a kind only when that kind's fields use up the payload
 * exactly.
 */
#include "common/package/package_payloads.h"

#include <cmath>
#include <cstdlib>

#include "common/package/complete_fields.h"
#include "common/package/package_file.h"
#include "common/stored_fields.h"

namespace zorvik {
namespace {

// Both writers pass this mode to WriteStoredStream. The readers use ReadCompleteStream, which
// takes no mode.
constexpr int kArchiveStreamMode = 1;

// Reads the fields in the order WriteBackupPayload writes them. The first stored string that is
// missing or not whole returns nothing, so a half-filled header is never returned.
std::optional<BackupHeader> ReadBackupFields(ByteStream& payload) {
  auto date = ReadCompleteString(payload);
  if (!date) return std::nullopt;
  auto title = ReadCompleteString(payload);
  if (!title) return std::nullopt;
  return BackupHeader{std::move(*date), std::move(*title)};
}

// Reads the fields in WriteInstallerPayload's order. No codec is passed here, even though the
// writer stores the application with a different codec from the other two fields.
std::optional<InstallerHeader> ReadInstallerFields(ByteStream& payload) {
  auto application = ReadCompleteString(payload);
  if (!application) return std::nullopt;
  auto author = ReadCompleteString(payload);
  if (!author) return std::nullopt;
  auto version = ReadCompleteString(payload);
  if (!version) return std::nullopt;
  return InstallerHeader{std::move(*application), std::move(*author), std::move(*version)};
}

// The fields share one stream position, so the header reader leaves the stream at the archive, and
// the archive reader leaves it at the settings record.
std::optional<BackupPayload> ReadWholeBackup(ByteStream& payload) {
  auto header = ReadBackupFields(payload);
  if (!header) return std::nullopt;
  auto archive = ReadCompleteStream(payload);
  if (!archive) return std::nullopt;
  auto settings = ReadSettingsRecord(payload);
  if (!settings) return std::nullopt;
  return BackupPayload{std::move(*header), std::move(*archive), std::move(*settings)};
}

// Reads no settings record: an installer payload ends with its archive.
std::optional<InstallerPayload> ReadWholeInstaller(ByteStream& payload) {
  auto header = ReadInstallerFields(payload);
  if (!header) return std::nullopt;
  auto archive = ReadCompleteStream(payload);
  if (!archive) return std::nullopt;
  return InstallerPayload{std::move(*header), std::move(*archive)};
}

// Runs `read` on the payload of the package in `package`.
template <typename Read>
auto FromPayload(ByteStream& package, Read read) -> decltype(read(package)) {
  // Open fails when there is no payload, for example a bare stub, and the reader is then never
  // run. The bare nullopt converts to whatever optional the reader returns.
  PayloadStream payload(package);
  if (!payload.Open()) return std::nullopt;
  return read(payload);
}

// A path that cannot be opened for reading gives nothing, the same as a file that is no package.
template <typename Read>
auto FromFile(const std::wstring& path, Read read) -> decltype(read(std::declval<ByteStream&>())) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return std::nullopt;
  return read(file);
}

}  // namespace

// Writes the fields in the order ReadWholeBackup reads them: date, title, archive, settings.
// Changing this order or any codec changes the package layout.
void WriteBackupPayload(ByteStream& out, const BackupHeader& header, ByteStream& archive,
                        const SettingsRecord& settings, RandomSource& random) {
  WriteStoredString(out, header.date, kCodecBase64Rolling, random);
  WriteStoredString(out, header.title, kCodecBase64Rolling, random);
  WriteStoredStream(out, archive, kArchiveStreamMode, random);
  WriteSettingsRecord(out, settings, random);
}

// The application uses kCodecXor, and the author and version use kCodecBase64Rolling. The test
// expects the first payload byte to be 2.
void WriteInstallerPayload(ByteStream& out, const InstallerHeader& header, ByteStream& archive,
                           RandomSource& random) {
  WriteStoredString(out, header.application, kCodecXor, random);
  WriteStoredString(out, header.author, kCodecBase64Rolling, random);
  WriteStoredString(out, header.version, kCodecBase64Rolling, random);
  WriteStoredStream(out, archive, kArchiveStreamMode, random);
}

// Reads only the leading strings. The archive and the rest are never checked, so a package with a
// damaged archive can still give a header.
std::optional<BackupHeader> ReadBackupHeader(ByteStream& package) {
  return FromPayload(package, [](ByteStream& payload) { return ReadBackupFields(payload); });
}

std::optional<InstallerHeader> ReadInstallerHeader(ByteStream& package) {
  return FromPayload(package, [](ByteStream& payload) { return ReadInstallerFields(payload); });
}

std::optional<BackupPayload> ReadBackupPayload(ByteStream& package) {
  return FromPayload(package, [](ByteStream& payload) { return ReadWholeBackup(payload); });
}

std::optional<InstallerPayload> ReadInstallerPayload(ByteStream& package) {
  return FromPayload(package, [](ByteStream& payload) { return ReadWholeInstaller(payload); });
}

// Each path overload opens the file and hands it to the matching ByteStream overload.
std::optional<BackupHeader> ReadBackupHeader(const std::wstring& package_path) {
  return FromFile(package_path, [](ByteStream& file) { return ReadBackupHeader(file); });
}

std::optional<InstallerHeader> ReadInstallerHeader(const std::wstring& package_path) {
  return FromFile(package_path, [](ByteStream& file) { return ReadInstallerHeader(file); });
}

std::optional<BackupPayload> ReadBackupPayload(const std::wstring& package_path) {
  return FromFile(package_path, [](ByteStream& file) { return ReadBackupPayload(file); });
}

std::optional<InstallerPayload> ReadInstallerPayload(const std::wstring& package_path) {
  return FromFile(package_path, [](ByteStream& file) { return ReadInstallerPayload(file); });
}

// An installer is tried first. Requiring Remaining() == 0 keeps one kind from being taken for the
// other when its leading fields happen to parse.
std::optional<PackageKind> DetectPackageKind(ByteStream& package) {
  PayloadStream payload(package);
  if (!payload.Open()) return std::nullopt;
  if (ReadWholeInstaller(payload) && payload.Remaining() == 0) {
    return PackageKind::kModuleInstaller;
  }
  // Goes back to the payload's start, because the failed installer attempt has moved the position
  // by some unknown amount.
  payload.Seek(0);
  if (ReadWholeBackup(payload) && payload.Remaining() == 0) return PackageKind::kBackup;
  return std::nullopt;
}

// Rounds to whole hundredths of the absolute value. The sign is added only when hundredths is not
// zero, so -0.001 gives "0,00ver" and not "-0,00ver".
std::wstring InstallerVersionText(double version, wchar_t decimal_separator) {
  // Whole hundredths, so the text does not depend on the C library's locale.
  const long long hundredths = std::llround(std::fabs(version) * 100);
  // Adding 100 keeps a leading zero: 12.07 gives 1207 hundredths, and 1207 % 100 = 7. That becomes
  // 107, then "07", for "12,07ver". 0.999 rounds to 100 hundredths, which gives "1,00ver".
  const std::wstring fraction = std::to_wstring(100 + hundredths % 100).substr(1);
  return (version < 0 && hundredths ? L"-" : L"") + std::to_wstring(hundredths / 100) +
         decimal_separator + fraction + L"ver";
}

}  // namespace zorvik
