// The controller's data on disk: the settings, the program and device lists (PREPEAR.BKV) and
// the remote database (PULT.PUL), and what a backup asks of the program. Every change of the
// user's data is saved soon after it is made, so that a crash loses at most a second: the
// database a second after its first change (from a snapshot, on the writer's thread, so that
// presses meanwhile are acted on at once), the lists at each change.
#pragma once

#include <optional>
#include <string>

#include "common/data/lists_file.h"
#include "common/data/remote_database.h"
#include "controller/app/controller_notices.h"
#include "controller/core/saving/background_writer.h"
#include "controller/core/saving/coalescing_saver.h"
#include "controller/core/settings/backup.h"
#include "controller/core/settings/settings.h"
#include "controller/ui/main/main_window.h"
#include "controller/win32/input/win32_repeating_timer.h"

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
  // Loads PULT.PUL; from then on each change of the database is saved a second later.
  void LoadDatabase();
  // After the user edited one of the lists: a failed write is shown.
  void SaveListsShowingErrors();

  // BackupHost
  std::optional<std::wstring> AskBackupFile() override;
  // The settings, PREPEAR.BKV and PULT.PUL, in this order, at once (at close, at the end of
  // the session, before a backup); it takes the place of a save still waiting.
  void SaveData() override;
  std::wstring NowText() override;

 private:
  // PREPEAR.BKV: false when it could not be written (the old file, if any, stays).
  bool SaveLists();
  // Hands a copy of the database to the writer's thread.
  void SaveDatabaseInBackground();
  std::wstring DataFile(const wchar_t* name) const;

  std::wstring program_folder_;
  SettingsStore& settings_;
  RemoteDatabase& database_;
  ProgramAndDeviceLists& lists_;
  ControllerNotices& notices_;
  zorvik::MainWindow& window_;
  Win32RepeatingTimer save_timer_{CoalescingSaver::kDelayMilliseconds,
                                  [this] { database_saver_.OnTick(); }};
  CoalescingSaver database_saver_{save_timer_, [this] { SaveDatabaseInBackground(); }};
  BackgroundWriter writer_;  // last: its thread ends, its writes done, before the rest goes
};

}  // namespace zorvik
