// The controller's data on disk: the settings, the program and device lists (PREPEAR.BKV) and
// the remote database (PULT.PUL), and what a backup asks of the program.
#pragma once

#include <optional>
#include <string>

#include "common/data/lists_file.h"
#include "common/data/remote_database.h"
#include "controller/app/controller_notices.h"
#include "controller/core/settings/backup.h"
#include "controller/core/settings/settings.h"
#include "controller/ui/main/main_window.h"

namespace zorvik {

class ControllerDataFiles : public BackupHost {
 public:
  ControllerDataFiles(std::wstring program_folder, SettingsStore& settings,
                      RemoteDatabase& database, ProgramAndDeviceLists& lists,
                      ControllerNotices& notices, zorvik::MainWindow& window)
      : program_folder_(std::move(program_folder)),
        settings_(settings),
        database_(database),
        lists_(lists),
        notices_(notices),
        window_(window) {}

  void LoadLists();
  void LoadDatabase();
  // After the user edited one of the lists: a failed write is shown.
  void SaveListsShowingErrors();

  // BackupHost
  std::optional<std::wstring> AskBackupFile() override;
  // The settings, PREPEAR.BKV and PULT.PUL, in this order.
  void SaveData() override;
  std::wstring NowText() override;

 private:
  // PREPEAR.BKV: false when it could not be written (the old file, if any, stays).
  bool SaveLists();
  std::wstring DataFile(const wchar_t* name) const;

  std::wstring program_folder_;
  SettingsStore& settings_;
  RemoteDatabase& database_;
  ProgramAndDeviceLists& lists_;
  ControllerNotices& notices_;
  zorvik::MainWindow& window_;
};

}  // namespace zorvik
