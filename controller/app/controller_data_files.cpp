/*
 * Loads and saves the lists, the database and the settings under the data folder. Loading the
 * database connects its change callback to the coalescing saver, whose timer later calls
 * SaveDatabaseInBackground. That call copies the database and posts the write to the writer's
 * thread. SaveData works the other way: it cancels any waiting save, waits for the writer to
 * finish, and writes all three files on the calling thread.
 */
#include "controller/app/controller_data_files.h"

#include <windows.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "common/data/database_file.h"
#include "common/suite_contract.h"
#include "common/ui/file_dialogs.h"
#include "controller/core/settings/data_folder.h"

namespace zorvik {

void ControllerDataFiles::LoadLists() { LoadListsFile(DataFile(kListsFile), lists_); }

void ControllerDataFiles::LoadDatabase() {
  LoadDatabaseFile(DataFile(kDatabaseFile), database_);
  database_.set_on_change([this] { database_saver_.Changed(); });
}

void ControllerDataFiles::SaveDatabaseInBackground() {
  // The copy is shared with the posted task, so changes made meanwhile on this thread cannot reach
  // a write already under way.
  auto snapshot = std::make_shared<const RemoteDatabase>(database_);
  writer_.Post([snapshot, path = DataFile(kDatabaseFile)] { SaveDatabaseFile(path, *snapshot); });
}

void ControllerDataFiles::SaveData() {
  database_saver_.Cancel();  // this save covers the waiting change
  writer_.WaitUntilIdle();   // one writer of PULT.PUL at a time
  settings_.SaveSettings();
  SaveLists();
  SaveDatabaseFile(DataFile(kDatabaseFile), database_);
}

bool ControllerDataFiles::SaveLists() {
  std::error_code error;  // a program folder without its data folder gets one
  // An empty name gives the data folder itself. A failure here is ignored and shows up as a failed
  // write just below.
  std::filesystem::create_directories(std::filesystem::path(DataFile(L"")), error);
  return SaveListsFile(DataFile(kListsFile), lists_);
}

void ControllerDataFiles::SaveListsShowingErrors() {
  if (!SaveLists())
    notices_.ShowError(L"Не удалось записать файл " + DataFile(kListsFile), L"ERROR  ");
}

std::optional<std::wstring> ControllerDataFiles::AskBackupFile() {
  return AskForNewFile(window_.hwnd(), FileFilterFromBars(kBackupFilter).c_str());
}

std::wstring ControllerDataFiles::NowText() {
  wchar_t date[128] = {}, time[128] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, 128);
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, 128);
  // Each buffer holds 128 characters; the result is the user's short date, a space, then the time.
  return std::wstring(date) + L" " + time;
}

std::wstring ControllerDataFiles::DataFile(const wchar_t* name) const {
  return DataFolder(program_folder_) + name;
}

}  // namespace zorvik
