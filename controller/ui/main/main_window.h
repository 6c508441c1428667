// The main window `TKV_P_D_ZIVA`: a borderless 950 x 644 picture window dragged by its top
// strip, with its minimise and hide-to-tray buttons at the top right, five page buttons, the
// remote and button lists on the left, the pages on the right, and the tray icon. Other programs
// find the controller by this window class; the caption is random text.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/suite_contract.h"
#include "common/ui/skinned_window.h"
#include "common/ui/window.h"
#include "common/win32/unique_handle.h"
#include "controller/core/lists/list_editing.h"
#include "controller/ui/main/commands_page.h"
#include "controller/ui/main/help_page.h"
#include "controller/ui/main/menu_roles_page.h"
#include "controller/ui/main/settings_entry_page.h"
#include "controller/ui/main/tray_icon.h"

namespace zorvik {

class MainWindow : public Window {
 public:
  struct Events {
    std::function<void()> on_close;  // the shutdown sequence, before the window goes
    // Windows asks whether the session may end: save everything, keep running.
    std::function<void()> on_query_end_session;
    // The computer is back from sleep or hibernation.
    std::function<void()> on_resume;
    std::function<void(int)> on_remote_selected;
    std::function<void(int)> on_button_selected;
    // A list operation chosen from a list's menu or by its key.
    std::function<void(ListOperation)> on_list_operation;
    // The user switched the scenario tab (0..2).
    std::function<void(int)> on_scenario_tab;
    // The command page's add and remove buttons (see CommandsPage::Events).
    std::function<void(int section, int index)> on_add_command;
    std::function<void(const std::vector<bool>& checked)> on_remove_checked;
    // The module library in the command tree (see CommandsPage::Events).
    std::function<void()> on_modules_node_clicked;
    std::function<void()> on_add_module;
    std::function<void(std::optional<int> node)> on_delete_module;
    std::function<void()> on_module_help;
    // "Назначить >>" and "Убрать   Х " of the menu-role page, with the selected row (-1 none).
    std::function<void(int)> on_assign_role;
    std::function<void(int)> on_clear_role;
    // The entry buttons of the settings page: the receiver driver, the menu program list, the
    // settings window and the device names.
    std::function<void()> on_receiver_driver;
    std::function<void()> on_menu_programs;
    std::function<void()> on_settings;
    std::function<void()> on_device_names;
    // A link of the help page, by its position in HelpLinks().
    std::function<void(int)> on_help_link;
  };

  // The pages, by the number the page buttons show them with.
  enum Page : int { kCommandsPage, kMenuRolesPage, kSettingsPage, kHelpPage, kVirtualRemotePage };

  MainWindow();
  // The controls use the fonts until the window is gone.
  ~MainWindow() override { Destroy(); }

  bool Create(const std::wstring& title, Events events);

  void SetRemotes(const std::vector<std::wstring>& names);
  void AppendRemote(const std::wstring& name);
  void SelectRemote(int index);
  // Buttons as (name, "Наличие задания") rows.
  void SetButtons(const std::vector<std::pair<std::wstring, std::wstring>>& rows);
  void AppendButton(const std::wstring& name, const std::wstring& presence);
  void SelectButton(int index);
  int CurrentPage() const { return page_; }
  // The descriptions of the commands of scenario 0..2 of the selected button.
  void SetScenarioLines(int scenario, const std::vector<std::wstring>& lines) {
    commands_page_.SetScenarioLines(scenario, lines);
  }
  void SetScenarioTab(int scenario) { commands_page_.SetScenarioTab(scenario); }
  // The command tree's module library (see CommandsPage).
  CommandsPage& commands_page() { return commands_page_; }
  // The menu-role page: one row per role, (caption, remote, button).
  void SetRoles(const std::vector<std::array<std::wstring, 3>>& rows) {
    menu_roles_page_.SetRoles(rows);
  }
  // A child window that belongs to one page: shown only while that page is.
  void AddPageWindow(int page, HWND child);
  void ShowPage(int page);

  // The lists' backup item stays greyed until the program can make backups.
  void set_backup_available(bool available) { backup_available_ = available; }

  // Minimised, the window keeps its taskbar button; hidden to the tray, it has none.
  void Minimise();
  void HideToTray();
  void ShowFromTray();
  bool hidden() const { return hidden_; }
  // Before the window is first shown: it starts in the tray, and is never shown at start.
  void set_start_hidden(bool hide) { hidden_ = hide; }
  // Restarts the tray icon's short animation after a press.
  void AnimateTray() { tray_.Animate(); }
  // A balloon on the tray icon with the information icon.
  void ShowBalloon(const std::wstring& title, const std::wstring& text, unsigned timeout_ms) {
    tray_.ShowBalloon(title, text, timeout_ms);
  }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls();
  bool CreatePages();
  HWND MakeButton(const wchar_t* text, int id, int x, int y, int width, int height,
                  ButtonPicture picture = ButtonPicture::kNone);
  void AddHints();
  // Selects a row (none for -1) without raising the list's selection events.
  void SelectRow(HWND list, int index);
  void OnTimer();
  void OnCommand(int id);
  void OnListNotify(const NMHDR* header);
  void ShowListMenu(ListKind list);
  void Paint();
  HWND MakeList(int id, int x, int y, int w, int h, std::initializer_list<const wchar_t*> columns);

  Events events_;
  std::wstring title_;
  HWND remotes_ = nullptr;
  HWND buttons_ = nullptr;
  std::vector<HWND> page_buttons_;  // in the order of kPageButtons
  HWND minimise_button_ = nullptr;
  HWND hide_button_ = nullptr;
  HWND page_title_ = nullptr;
  CommandsPage commands_page_;
  MenuRolesPage menu_roles_page_;
  SettingsEntryPage settings_entry_page_;
  HelpPage help_page_;
  std::vector<std::pair<int, HWND>> page_windows_;
  UniqueFont title_font_;
  UniqueFont text_font_;
  UniqueFont bold_font_;
  UniqueFont heading_font_;
  WindowSkin skin_;
  BackgroundBrushes label_brushes_;
  TrayIcon tray_;
  int page_ = kCommandsPage;
  bool hidden_ = false;
  bool backup_available_ = false;
  bool filling_ = false;  // list changes made by the program raise no events
};

}  // namespace zorvik
