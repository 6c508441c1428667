/*
 * Builds a self-restoring backup package. It first checks that the restore stub exists in the data
 * folder, then asks the host for the target file and has it save its data. Next it zips the two
 * database files in memory and captures the settings record from the registry. Finally it hands
 * the stub, a dated header, the archive and the settings to WritePackage. Every failure after the
 * file choice ends in one error message, and success shows nothing.
 */
#include "controller/core/settings/backup.h"

#include <ctime>
#include <filesystem>

#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/suite_contract.h"
#include "common/zip/zip_writer.h"
#include "controller/core/settings/data_folder.h"

namespace zorvik {
namespace {

// Filesystem errors are swallowed, so a path that cannot be queried counts as absent.
bool FileExists(const std::wstring& path) {
  std::error_code error;
  return std::filesystem::exists(NativePath(path), error);
}

// The two database files, just saved, as a ZIP archive in memory.
std::optional<MemoryStream> ArchiveDatabase(const std::wstring& data_folder) {
  MemoryStream archive;
  ZipWriter writer(archive);
  // One timestamp is taken for both entries, so they carry the same modification time.
  const std::time_t saved = std::time(nullptr);
  for (const wchar_t* name : {kDatabaseFile, kListsFile}) {
    FileStream file;
    // A database file that will not open, or a failed add, abandons the whole archive rather than
    // returning a partial one.
    if (!file.Open(data_folder + name, FileStream::Mode::kRead) ||
        !writer.Add(name, file, ZipMethod::kDeflated, saved).ok()) {
      return std::nullopt;
    }
  }
  // The archive is returned only if Finish succeeds.
  if (!writer.Finish().ok()) return std::nullopt;
  return archive;
}

}  // namespace

std::wstring WithExeExtension(const std::wstring& path) {
  // For example, "backup" becomes "backup.EXE", while "Backup.Exe" is left unchanged.
  return EndsWithIgnoringCase(path, L".exe") ? path : path + L".EXE";
}

void MakeBackup(const std::wstring& program_folder, const std::wstring& title, Registry& registry,
                UserNotices& notices, BackupHost& host) {
  const std::wstring data_folder = DataFolder(program_folder);
  const std::wstring stub = data_folder + kRestoreStubFile;
  // Without the stub no package can be built, so the check comes before any dialog.
  if (!FileExists(stub)) {
    notices.ShowError(L"Нет шаблона восстановления данных: " + stub, L"Уведомление  ");
    return;
  }
  const std::optional<std::wstring> chosen = host.AskBackupFile();
  if (!chosen) return;
  // Saving happens before the overwrite question, so the data is saved even when the user then
  // declines.
  host.SaveData();
  const std::wstring package = WithExeExtension(*chosen);
  if (FileExists(package) &&
      !notices.AskWithInformationIcon(L"Файл с таким именем существует. Переписать?",
                                      L"Подтверждение  ")) {
    return;
  }
  // A failed archive is reported below through the same message, because the short-circuit skips
  // WritePackage.
  std::optional<MemoryStream> archive = ArchiveDatabase(data_folder);
  const BackupHeader header = {host.NowText(), title};
  const SettingsRecord settings =
      CaptureSettingsRecord(registry, RegistryRoot::kLocalMachine, kProductKey, kSettingsKeyName);
  // The callback itself reports success, so a false result here comes from WritePackage's own
  // work.
  if (!archive || !WritePackage(package, stub, [&](ByteStream& out) {
        WriteBackupPayload(out, header, *archive, settings);
        return true;
      })) {
    notices.ShowError(L"Не удалось записать файл " + package, L"ERROR  ");
  }
}

}  // namespace zorvik
