#include "controller/app/controller_data_files.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "common/data/database_file.h"
#include "common/suite_contract.h"
#include "common/ui/file_dialogs.h"
#include "controller/core/settings/data_folder.h"

namespace zorvik {

void ControllerDataFiles::LoadLists() { LoadListsFile(DataFile(kListsFile), lists_); }

void ControllerDataFiles::LoadDatabase() { LoadDatabaseFile(DataFile(kDatabaseFile), database_); }

void ControllerDataFiles::SaveData() {
  settings_.SaveSettings();
  SaveLists();
  SaveDatabaseFile(DataFile(kDatabaseFile), database_);
}

bool ControllerDataFiles::SaveLists() {
  std::error_code error;  // a program folder without its data folder gets one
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
  return std::wstring(date) + L" " + time;
}

std::wstring ControllerDataFiles::DataFile(const wchar_t* name) const {
  return DataFolder(program_folder_) + name;
}

}  // namespace zorvik
