// Backups of the user's commands and settings: a copy of the restore program
// (SERVICE\Buckup\Buckup.plu) with the date, the controller's title, a ZIP archive of PULT.PUL
// and PREPEAR.BKV and the settings record of the Param key appended (the package layout of
// common/package). Running it on a machine with the suite installed puts them back.
#pragma once

#include <optional>
#include <string>

#include "common/registry.h"
#include "controller/core/platform/user_notices.h"

namespace zorvik {

// What the backup asks of the program.
class BackupHost {
 public:
  virtual ~BackupHost() = default;
  // The save dialog: the file the user chose, nothing on Cancel.
  virtual std::optional<std::wstring> AskBackupFile() = 0;
  // Saves the settings, PREPEAR.BKV and PULT.PUL, so that the backup holds what is shown.
  virtual void SaveData() = 0;
  // The date and time now, in the user's format.
  virtual std::wstring NowText() = 0;
};

inline constexpr wchar_t kBackupFilter[] = L"Сохранить в программу восстановления EXE|*.exe";

// `path` with ".EXE" appended unless it ends in ".exe" in any letter case.
std::wstring WithExeExtension(const std::wstring& path);

// Makes a backup: checks for the restore program, asks for the file (and before replacing one),
// saves the data, then writes the package. The package replaces the chosen file only once it is
// complete; the archive is made in memory. No message on success; a failure to write is shown.
// `program_folder` ends with a backslash; `title` is the main window's title text.
void MakeBackup(const std::wstring& program_folder, const std::wstring& title, Registry& registry,
                UserNotices& notices, BackupHost& host);

}  // namespace zorvik
