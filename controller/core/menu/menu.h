// The on-screen menu behind the window `TKV_MENU`: its pages (drives and folders, program
// choice for a folder, processes, devices, information), the five-line list window, the title,
// prompt and hint lines, and what each role code of the remote does on each page. Portable:
// the window only shows this state and hands it the roles.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "controller/core/countdown/countdown.h"
#include "controller/core/devices/device_bus.h"
#include "controller/core/menu/list_window.h"
#include "controller/core/menu/menu_ports.h"
#include "controller/core/platform/desktop.h"

namespace zorvik {

class MenuRoleTable;

enum class MenuPage {
  kMain,         // the empty page name
  kFiles,        // "FILES_SYSTEM": the drive list and folder listings
  kPrograms,     // "EXE_SYSTEM": the program that opens a folder
  kInfo,         // "INFO_SYSTEM"
  kDevices,      // "DEVICE_SYSTEM"
  kProcesses,    // "TASK_SYSTEM"
  kDeviceError,  // "ERROR_DEVICE"
};

// The six hint lines under the separator, by their place: the up and down hints at the left,
// then two columns of page-dependent hints, top line first.
enum MenuHintLine {
  kHintUp,
  kHintDown,
  kHintMiddleTop,
  kHintMiddleBottom,
  kHintRightTop,
  kHintRightBottom,
  kHintLines
};
using MenuHints = std::array<std::wstring, kHintLines>;

namespace menu_texts {
inline constexpr std::wstring_view kMainItems[] = {L"ФАЙЛОВАЯ СИСТЕМА",  L"УПР. УСТРОЙСТВАМИ",
                                                   L"ЗАВЕРШИТЬ ПРОЦЕСС", L"ВЫКЛЮЧИТЬ",
                                                   L"ИНФОРМАЦИЯ",        L"ВЫХОД"};
inline constexpr wchar_t kProcessTitle[] = L"Выберите процесс";
inline constexpr wchar_t kProgramPrompt[] = L"Выберете программу,для открытия папки";
inline constexpr wchar_t kWait[] = L"ПОДОЖДИТЕ";
inline constexpr int kShutdownSeconds = 15;
inline constexpr wchar_t kShutdownAction[] = L"OFF____";
}  // namespace menu_texts

// What changed the menu, as its window is told.
enum class MenuChange {
  kShown,     // the "Запуск меню" role opened it
  kRole,      // a role from the remote while shown (it may have hidden the menu)
  kScanning,  // the lines to show at once, before the long device scan ("ПОДОЖДИТЕ")
  kClosed,    // closed from outside the remote
};

// The menu's surroundings, each used for the menu's lifetime. `roles` names the buttons in the
// hints; "ВЫКЛЮЧИТЬ" starts `countdown`.
struct MenuParts {
  MenuFiles& files;
  Desktop& desktop;
  DeviceBus& bus;
  const MenuRoleTable& roles;
  MenuHost& host;
  Countdown& countdown;
};

class Menu {
 public:
  explicit Menu(const MenuParts& parts);

  // Told after every change; kScanning must be shown before it returns.
  void set_on_change(std::function<void(MenuChange)> on_change) {
    on_change_ = std::move(on_change);
  }

  // The "Запуск меню" role while the menu is hidden: shows it, at the main page unless
  // `PMP` keeps the state it was left with.
  void Show();
  // One role code from the remote (-1 none). Ignored while hidden.
  void OnRemoteRole(int role);
  // Hides the menu; it keeps its state for the next opening.
  void Close();

  bool visible() const { return visible_; }
  MenuPage page() const { return page_; }
  int depth() const { return depth_; }
  const MenuListWindow& list_window() const { return window_; }
  const std::wstring& title() const { return title_; }
  const std::wstring& prompt() const { return prompt_; }
  const MenuHints& hints() const { return hints_; }
  // The folder the program chosen on the program page receives.
  const std::wstring& open_folder_argument() const { return open_folder_argument_; }
  // The list the up and down roles move through.
  const MenuList& CurrentList() const;

 private:
  void TakeRole(int role);
  void Hide() { visible_ = false; }
  void Changed(MenuChange change) {
    if (on_change_) on_change_(change);
  }
  void Reset();
  void BackToMainPage();
  void ChooseMainItem();

  void OnFilesPage(int role);
  void EnterOrOpen();
  void ChooseProgramFor();
  void FolderUp();
  void RebuildFileList();

  void OnProgramsPage(int role);
  void OnProcessesPage(int role);

  void OpenDevices();
  void SwitchDevice();
  void ShowDeviceError(std::wstring first, std::wstring second);

  void OpenProcesses();
  void OpenInfo();
  void Shutdown();

  // The list window on `list`, from the top.
  void ShowPage(MenuPage page, const MenuList& list);
  const MenuList& ListOf(MenuPage page) const;
  void SetHints(MenuPage page);
  std::wstring Button(int role) const;

  MenuFiles& files_;
  Desktop& desktop_;
  DeviceBus& bus_;
  const MenuRoleTable& roles_;
  MenuHost& host_;
  Countdown& countdown_;
  std::function<void(MenuChange)> on_change_;

  bool visible_ = false;
  bool shown_before_ = false;
  int depth_ = 0;
  MenuPage page_ = MenuPage::kMain;
  MenuListWindow window_;
  std::wstring title_;
  std::wstring prompt_;
  MenuHints hints_;
  std::wstring open_folder_argument_;
  std::wstring offered_entry_;  // the file-list line of the folder on the program page

  MenuList main_items_;
  MenuList file_items_;
  MenuList program_names_;
  MenuList info_lines_;
  MenuList device_lines_;
  MenuList device_numbers_;
  MenuList device_types_;
  MenuList process_names_;
  MenuList error_lines_;
};

}  // namespace zorvik
