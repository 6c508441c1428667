// The main window `TKV_P_D_ZIVA`: a borderless 950 x 644 picture window dragged by its top
// strip, five page buttons, the remote and button lists, and the tray icon with its menu. Other
// programs find the controller by this window class; the caption is random text.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/win32/unique_handle.h"
#include "controller/app/window_look.h"
#include "controller/core/lists/list_editing.h"
#include "controller/ui/base/window.h"

namespace zorvik {

inline constexpr wchar_t kMainWindowClass[] = L"TKV_P_D_ZIVA";

// Where users reach the author and the product's news (the help page shows and opens them).
inline constexpr wchar_t kAuthorMail[] = L"zorvik@zorvik.invalid";
inline constexpr wchar_t kSiteAddress[] = L"https://zorvik.invalid/";

// The lines of the help page: each a link to a help topic, a mail or the web site.
enum class HelpAction { kTopic1, kTopic2, kTopic3, kTopic4, kAskQuestion, kSite, kWishes, kModule };
struct HelpLink {
  const wchar_t* text;
  HelpAction action;
};
const std::vector<HelpLink>& HelpLinks();

class MainWindow : public Window {
 public:
  struct Events {
    std::function<void()> on_close;     // the shutdown sequence, before the window goes
    std::function<void()> on_end_session;
    std::function<void(int)> on_remote_selected;
    std::function<void(int)> on_button_selected;
    // A list operation chosen from a list's menu or by its key.
    std::function<void(ListOperation)> on_list_operation;
    // The user switched the scenario tab (0..2).
    std::function<void(int)> on_scenario_tab;
    // "Назначить >>" and "Убрать   Х " of the menu-role page, with the selected row (-1 none).
    std::function<void(int)> on_assign_role;
    std::function<void(int)> on_clear_role;
    // The entry buttons of the settings page: the receiver driver, the menu program list and
    // the settings window.
    std::function<void()> on_receiver_driver;
    std::function<void()> on_menu_programs;
    std::function<void()> on_settings;
    // A link of the help page, by its position in HelpLinks().
    std::function<void(int)> on_help_link;
  };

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
  int SelectedButton() const;
  int CurrentPage() const { return page_; }
  // The descriptions of the commands of scenario 0..2 of the selected button.
  void SetScenarioLines(int scenario, const std::vector<std::wstring>& lines);
  int ScenarioTab() const { return scenario_tab_; }
  // A child window that belongs to one page: shown only while that page is.
  void AddPageWindow(int page, HWND child);
  // The menu-role page: one row per role, (caption, remote, button).
  void SetRoles(const std::vector<std::array<std::wstring, 3>>& rows);
  void SetScenarioTab(int scenario);
  void ShowPage(int page);

  // The lists' backup item stays greyed until the program can make backups.
  void set_backup_available(bool available) { backup_available_ = available; }

  void HideToTray();
  void ShowFromTray();
  bool hidden() const { return hidden_; }
  void set_start_hidden(bool hide) { start_hidden_ = hide; }
  // Restarts the tray icon's short animation after a press.
  void AnimateTray();
  // A balloon on the tray icon with the information icon.
  void ShowBalloon(const std::wstring& title, const std::wstring& text, unsigned timeout_ms);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void CreateControls();
  // Selects a row (none for -1) without raising the list's selection events.
  void SelectRow(HWND list, int index);
  void AddTrayIcon();
  void OnTimer();
  void OnTrayMessage(LPARAM lparam);
  void OnListNotify(const NMHDR* header);
  void ShowListMenu(ListKind list);
  void Paint();
  // The buttons' hover animation, one step per tick of its timer.
  void StepGlow();
  LRESULT ColorLabel(HDC dc, HWND label);
  HWND MakeList(int id, int x, int y, int w, int h, std::initializer_list<const wchar_t*> columns);

  Events events_;
  std::wstring title_;
  HWND remotes_ = nullptr;
  HWND buttons_ = nullptr;
  std::vector<HWND> page_buttons_;
  HWND page_title_ = nullptr;
  HWND scenario_tabs_ = nullptr;
  std::vector<std::pair<int, HWND>> page_windows_;
  std::vector<HWND> settings_page_;
  std::vector<HWND> help_page_;
  HWND roles_ = nullptr;
  HWND assign_role_ = nullptr;
  HWND clear_role_ = nullptr;
  HWND scenario_lists_[3] = {};
  int scenario_tab_ = 0;
  UniqueFont title_font_;
  UniqueFont text_font_;
  UniqueFont bold_font_;
  UniqueFont heading_font_;
  std::vector<HWND> drawn_buttons_;  // the page buttons first, in page-button order
  ButtonGlow glow_{0};
  bool glow_running_ = false;
  BackgroundBrushes label_brushes_;
  UniqueIcon icon_;
  UniqueIcon blink_icon_;  // the tray icon's other frame while it blinks
  int page_ = 0;
  bool hidden_ = false;
  bool start_hidden_ = false;
  int tray_ticks_ = -1;  // -1: not animating
  bool dragging_ = false;
  POINT drag_offset_{};
  bool backup_available_ = false;
  bool filling_ = false;  // list changes made by the program raise no events
};

}  // namespace zorvik
