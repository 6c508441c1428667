/*
 * Builds and runs the main window: Create makes the borderless window, its fonts, buttons, two
 * list views and page title, then the pages, the tray icon and a 200 ms timer. The page objects
 * are constructed before Create with callbacks from PassOn, which read events_ only when fired, so
 * the Events handed to Create are what they reach. OnMessage routes messages first through skin_,
 * then to painting, the timer, the tray, commands and list notifications. filling_ marks list
 * changes made by the code itself, so OnListNotify reports only the user's own selections.
 */
#include "controller/ui/main/main_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "common/base64.h"
#include "common/random_source.h"
#include "common/suite_contract.h"
#include "common/ui/dpi.h"

namespace zorvik {
namespace {

// The layout in pixels of a 96 DPI display; the window scales it to the screen.
constexpr int kWidth = 950, kHeight = 644;
constexpr int kTitleStrip = 51;  // the window is dragged by this strip only
constexpr RECT kPageArea = {280, 140, 930, 624};
constexpr UINT kTrayMessage = WM_APP + 1;
// The timer behind OnTimer: Create starts it at 200 ms and WM_DESTROY kills it.
constexpr UINT_PTR kHousekeepingTimer = 1;
enum : int {
  kRemoteList = 100,
  kButtonList = 101,
  kPageButton = 110,  // five ids from here, in page order 0..4
  kMinimise = 210,
  kHideToTray = 211,
  kMenuOperation = 300,  // + the ListOperation
};

// The list menus: item texts (with the keys they show) and their operations.
struct MenuItem {
  const wchar_t* text;
  ListOperation operation;
};
// Only the operation decides the item's command id; the key named in the text is not read here,
// since OperationForKey decides what keys do.
constexpr MenuItem kRemoteMenu[] = {
    {L"Удалить этот пульт                                 Del", ListOperation::kDeleteRemote},
    {L"Бэкапить команды и настройки             Shiftl+Z", ListOperation::kBackup},
};
constexpr MenuItem kButtonMenu[] = {
    {L"Эмулировать нажатие этой кнопки                         Enter",
     ListOperation::kEmulatePress},
    {L"Удалить кнопку                                                          Del ",
     ListOperation::kDeleteButton},
    {L"Очистить от команд кнопку (все сценарии)            Ziva+Del",
     ListOperation::kClearAllScenarios},
    {L"Очистить 1 сценарий                                                Ziva+1",
     ListOperation::kClearScenario1},
    {L"Очистить 2 сценарий                                                Ziva+2",
     ListOperation::kClearScenario2},
    {L"Очистить 3 сценарий                                                Ziva+3",
     ListOperation::kClearScenario3},
    {L"Бэкапить команды и настройки                               Shiftl+Z",
     ListOperation::kBackup},
};

// The page buttons left to right, with the page each shows.
constexpr struct {
  // The button's text, which ShowPage also writes into the page title.
  const wchar_t* text;
  // The button's command id is kPageButton plus this number, so the fourth button (settings) sends
  // kPageButton + 2, not + 3.
  int page;
} kPageButtons[] = {
    {L"Назначение заданий для кнопок", MainWindow::kCommandsPage},
    {L"Меню программы", MainWindow::kMenuRolesPage},
    {L"Эмулятор ПДУ", MainWindow::kVirtualRemotePage},
    {L"Настройка программы", MainWindow::kSettingsPage},
    {L"Помощь", MainWindow::kHelpPage},
};

// 42 characters of base64 over random bytes: a caption that no other program relies on.
std::wstring RandomCaption() {
  std::string bytes(31, '\0');
  // Between(1, 254) keeps every byte above zero.
  for (auto& b : bytes) b = static_cast<char>(SystemRandom().Between(1, 254));
  const std::string text = Base64Encode(bytes);
  // Base64 of 31 bytes is 44 characters ending in two padding characters; dropping them leaves the
  // 42 used.
  return std::wstring(text.begin(), text.end() - 2);
}

// A page's event that passes on to the window's event of the same meaning, set later.
template <typename... Args>
std::function<void(Args...)> PassOn(const std::function<void(Args...)>& event) {
  // The lambda holds a reference to the events_ member and reads it only when fired, so the
  // callback Create assigns later is the one called; an empty event does nothing.
  return [&event](Args... args) {
    if (event) event(args...);
  };
}

}  // namespace

// Each page gets its callbacks here, before Create has filled events_, and PassOn bridges that
// gap. The commands page's last callback always sends the backup operation.
MainWindow::MainWindow()
    : commands_page_({PassOn(events_.on_scenario_tab), PassOn(events_.on_add_command),
                      PassOn(events_.on_remove_checked), PassOn(events_.on_modules_node_clicked),
                      PassOn(events_.on_add_module), PassOn(events_.on_delete_module),
                      PassOn(events_.on_module_help),
                      [this] { PassOn(events_.on_list_operation)(ListOperation::kBackup); }}),
      menu_roles_page_(PassOn(events_.on_assign_role), PassOn(events_.on_clear_role)),
      settings_entry_page_({PassOn(events_.on_receiver_driver), PassOn(events_.on_menu_programs),
                            PassOn(events_.on_settings), PassOn(events_.on_device_names)}),
      help_page_(PassOn(events_.on_help_link)),
      skin_(kTitleStrip) {}

// The window must exist before its controls, and CreateControls makes the fonts CreatePages hands
// to the pages. ShowPage runs last, so every page window exists to be shown or hidden.
bool MainWindow::Create(const std::wstring& title, Events events) {
  title_ = title;
  events_ = std::move(events);
  const RECT place = CentredOnScreen(kWidth, kHeight);
  // The system menu and minimise box draw nothing on the borderless window; they let the
  // taskbar minimise and restore it as any other.
  if (!CreateWindowOfClass(
          kControllerWindowClass, 0, WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX,
          place.left, place.top, place.right - place.left, place.bottom - place.top, nullptr)) {
    return false;
  }
  // The caption starts random, and OnTimer replaces it on every tick.
  SetWindowTextW(hwnd(), RandomCaption().c_str());
  CreateControls();
  // A page that fails to create fails Create, leaving the window made so far in place.
  if (!CreatePages()) return false;
  tray_.Add(hwnd(), kTrayMessage);
  SetTimer(hwnd(), kHousekeepingTimer, 200, nullptr);
  ShowPage(kCommandsPage);
  return true;
}

HWND MainWindow::MakeButton(const wchar_t* text, int id, int x, int y, int width, int height,
                            ButtonPicture picture) {
  return skin_.MakeButton(hwnd(), text, id, RECT{x, y, x + width, y + height}, picture);
}

void MainWindow::CreateControls() {
  title_font_.Reset(CreateScaledFont(26, FW_BLACK, L"Arial Black", true));
  text_font_.Reset(CreateScaledFont(13, FW_NORMAL, L"Tahoma"));
  bold_font_.Reset(CreateScaledFont(13, FW_BOLD, L"Tahoma"));
  heading_font_.Reset(CreateScaledFont(17, FW_BOLD, L"Tahoma"));
  skin_.SetFonts(text_font_.Get(), bold_font_.Get());
  // The window's own buttons, named by their hints; they show small pictures.
  minimise_button_ =
      MakeButton(L"Свернуть", kMinimise, kWidth - 78, 14, 28, 24, ButtonPicture::kMinimise);
  hide_button_ = MakeButton(L"Свернуть в трей", kHideToTray, kWidth - 44, 14, 28, 24,
                            ButtonPicture::kHideToTray);
  int x = 20;
  for (size_t i = 0; i < std::size(kPageButtons); ++i) {
    // The first button is wider, so x runs 20, 258, 426, 594, 762.
    const int width = i == 0 ? 230 : 160;
    page_buttons_.push_back(
        MakeButton(kPageButtons[i].text, kPageButton + kPageButtons[i].page, x, 58, width, 30));
    x += width + 8;
  }
  remotes_ = MakeList(kRemoteList, 20, 104, 240, 190, {L"Имя пульта"});
  buttons_ = MakeList(kButtonList, 20, 304, 240, 320, {L"Имя кнопки", L"Наличие задания"});
  // MakeList gave both columns 100; these widths replace that.
  ListView_SetColumnWidth(buttons_, 0, Scaled(90));
  ListView_SetColumnWidth(buttons_, 1, Scaled(125));
  AddHints();
  const RECT title = Scaled(RECT{280, 104, 930, 128});
  // ShowPage writes the active page button's text into this label, and WM_CTLCOLORSTATIC colours
  // it.
  page_title_ = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, title.left, title.top,
                                title.right - title.left, title.bottom - title.top, hwnd(),
                                nullptr, nullptr, nullptr);
  SendMessageW(page_title_, WM_SETFONT, reinterpret_cast<WPARAM>(heading_font_.Get()), TRUE);
}

bool MainWindow::CreatePages() {
  // The virtual remote page has no page object here; its child windows join page_windows_ through
  // AddPageWindow.
  const std::pair<int, MainWindowPage*> pages[] = {{kCommandsPage, &commands_page_},
                                                   {kMenuRolesPage, &menu_roles_page_},
                                                   {kSettingsPage, &settings_entry_page_},
                                                   {kHelpPage, &help_page_}};
  for (const auto& [number, page] : pages) {
    if (!page->Create(hwnd(), kPageArea, text_font_.Get(), bold_font_.Get())) return false;
    // Each page window is recorded under its page number, so ShowPage can show it alone.
    page_windows_.emplace_back(number, page->hwnd());
  }
  return true;
}

// The hints: the window's own buttons show their names, the button list what its double click
// does.
void MainWindow::AddHints() {
  // TTS_ALWAYSTIP shows the tips even while the window is not active.
  HWND tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                              0, 0, 0, hwnd(), nullptr, nullptr, nullptr);
  const std::pair<HWND, std::wstring> hints[] = {
      {minimise_button_, WindowTextOf(minimise_button_)},
      {hide_button_, WindowTextOf(hide_button_)},
      {buttons_, L"Двойной щелчок эмулирует нажатие выбранной кнопки"},
  };
  for (const auto& [control, text] : hints) {
    TTTOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch that
    // control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());  // the tip keeps a copy
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  SendMessageW(tips, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), FALSE);
}

HWND MainWindow::MakeList(int id, int x, int y, int w, int h,
                          std::initializer_list<const wchar_t*> columns) {
  const RECT place = Scaled(RECT{x, y, x + w, y + h});
  HWND list = CreateWindowExW(
      WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
      WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, place.left,
      place.top, place.right - place.left, place.bottom - place.top, hwnd(),
      reinterpret_cast<HMENU>(id), nullptr, nullptr);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
  int index = 0;
  for (const wchar_t* heading : columns) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // A single column takes the list's width less 24 (240 gives 216 before scaling); lists with
    // more columns start at 100 each.
    column.cx = Scaled(columns.size() == 1 ? w - 24 : 100);
    column.pszText = const_cast<wchar_t*>(heading);
    ListView_InsertColumn(list, index++, &column);
  }
  return list;
}

void MainWindow::SetRemotes(const std::vector<std::wstring>& names) {
  // While filling_ is set, OnListNotify ignores item changes, so clearing and refilling reports no
  // selection to events_.
  filling_ = true;
  ListView_DeleteAllItems(remotes_);
  for (const auto& name : names) AppendRemote(name);
  filling_ = false;
}

void MainWindow::AppendRemote(const std::wstring& name) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  // Inserting at the current count puts the row last.
  item.iItem = ListView_GetItemCount(remotes_);
  item.pszText = const_cast<wchar_t*>(name.c_str());
  ListView_InsertItem(remotes_, &item);
}

void MainWindow::SelectRow(HWND list, int index) {
  filling_ = true;
  // Index -1 clears selection and focus from every row first, so at most one row stays selected.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (index >= 0) {
    ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, index, FALSE);
  }
  filling_ = false;
}

void MainWindow::SelectRemote(int index) { SelectRow(remotes_, index); }

void MainWindow::SetButtons(const std::vector<std::pair<std::wstring, std::wstring>>& rows) {
  filling_ = true;
  ListView_DeleteAllItems(buttons_);
  for (const auto& [name, presence] : rows) AppendButton(name, presence);
  filling_ = false;
}

void MainWindow::AppendButton(const std::wstring& name, const std::wstring& presence) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  item.iItem = ListView_GetItemCount(buttons_);
  item.pszText = const_cast<wchar_t*>(name.c_str());
  const int row = ListView_InsertItem(buttons_, &item);
  ListView_SetItemText(buttons_, row, 1, const_cast<wchar_t*>(presence.c_str()));
}

void MainWindow::SelectButton(int index) { SelectRow(buttons_, index); }

void MainWindow::ShowPage(int page) {
  page_ = page;
  for (size_t i = 0; i < page_buttons_.size(); ++i) {
    // Buttons are matched by the page they show, not by position, since button order differs from
    // page numbers.
    if (kPageButtons[i].page == page) skin_.SetActiveButton(page_buttons_[i]);
    // Every button is repainted, so the previously active one loses its look.
    InvalidateRect(page_buttons_[i], nullptr, FALSE);
  }
  for (const auto& entry : kPageButtons) {
    if (entry.page == page) SetWindowTextW(page_title_, entry.text);
  }
  for (const auto& [owner_page, child] : page_windows_) {
    // Children of every other page are hidden, including those added through AddPageWindow.
    ShowWindow(child, page == owner_page ? SW_SHOW : SW_HIDE);
  }
}

void MainWindow::AddPageWindow(int page, HWND child) {
  page_windows_.emplace_back(page, child);
  // Showing the current page again shows or hides the new child at once.
  ShowPage(page_);
}

void MainWindow::ShowListMenu(ListKind list) {
  HMENU menu = CreatePopupMenu();
  const auto add = [&](const auto& items) {
    for (const MenuItem& item : items) {
      // The backup item stays listed but greyed until set_backup_available(true).
      const bool greyed = item.operation == ListOperation::kBackup && !backup_available_;
      AppendMenuW(menu, MF_STRING | (greyed ? MF_GRAYED : 0),
                  kMenuOperation + static_cast<int>(item.operation), item.text);
    }
  };
  if (list == ListKind::kRemotes) {
    add(kRemoteMenu);
  } else {
    add(kButtonMenu);
  }
  POINT cursor;
  GetCursorPos(&cursor);
  // Without TPM_RETURNCMD, the chosen item arrives as WM_COMMAND with id kMenuOperation plus its
  // operation, which OnCommand turns back into the ListOperation. The menu is destroyed once
  // tracking returns.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, hwnd(), nullptr);
  DestroyMenu(menu);
}

void MainWindow::OnListNotify(const NMHDR* header) {
  const bool remotes = header->idFrom == kRemoteList, buttons = header->idFrom == kButtonList;
  if (!remotes && !buttons) return;
  const ListKind kind = remotes ? ListKind::kRemotes : ListKind::kButtons;
  if (header->code == NM_RCLICK) ShowListMenu(kind);
  // A double click emulates a press only in the button list.
  if (header->code == NM_DBLCLK && buttons && events_.on_list_operation) {
    events_.on_list_operation(ListOperation::kEmulatePress);
  }
  if (header->code == LVN_KEYDOWN && events_.on_list_operation) {
    const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(header);
    // The high bit of GetKeyState means the key is held; Ctrl is reported as the ziva modifier.
    const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    const KeyModifiers held{
        .ziva = down(VK_CONTROL), .shift = down(VK_SHIFT), .alt = down(VK_MENU)};
    const ListOperation operation = OperationForKey(kind, key->wVKey, held);
    if (operation != ListOperation::kNone) events_.on_list_operation(operation);
  }
  if (header->code == LVN_ITEMCHANGED && !filling_) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    const bool selected = change->uNewState & LVIS_SELECTED;
    // Changes that leave the selected bit as it was, focus alone for example, are ignored.
    if (selected == bool(change->uOldState & LVIS_SELECTED)) return;
    // The remote list reports only a row gaining the selection.
    if (selected && remotes && events_.on_remote_selected)
      events_.on_remote_selected(change->iItem);
    // A button that loses the selection to none (a click beside the rows) reports -1.
    if (buttons && events_.on_button_selected &&
        (selected || ListView_GetSelectedCount(buttons_) == 0)) {
      events_.on_button_selected(selected ? change->iItem : -1);
    }
  }
}

void MainWindow::Minimise() { ShowWindow(hwnd(), SW_MINIMIZE); }

void MainWindow::HideToTray() {
  ShowWindow(hwnd(), SW_HIDE);
  hidden_ = true;
}

void MainWindow::ShowFromTray() {
  // SW_SHOWNORMAL also restores a minimised window.
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  SetForegroundWindow(hwnd());
  hidden_ = false;
}

// Each 200 ms tick renews the random caption and ticks the tray icon.
void MainWindow::OnTimer() {
  SetWindowTextW(hwnd(), RandomCaption().c_str());
  tray_.Tick();
}

void MainWindow::OnCommand(int id) {
  // Page button ids run from kPageButton to kPageButton + 4; subtracting kPageButton gives the
  // page number.
  if (id >= kPageButton && id < kPageButton + 5) ShowPage(id - kPageButton);
  if (id == kMinimise) Minimise();
  if (id == kHideToTray) HideToTray();
  if (id == TrayIcon::kOpenCommand) ShowFromTray();
  if (id == TrayIcon::kExitCommand) PostMessageW(hwnd(), WM_CLOSE, 0, 0);
  // Menu ids map back to operations only up to kEmulatePress; higher ids are not passed on.
  if (id >= kMenuOperation &&
      id <= kMenuOperation + static_cast<int>(ListOperation::kEmulatePress) &&
      events_.on_list_operation) {
    events_.on_list_operation(static_cast<ListOperation>(id - kMenuOperation));
  }
}

void MainWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  RECT client;
  GetClientRect(hwnd(), &client);
  // The background is drawn for the dirty area using the client height, then the title in white in
  // the title font; the old font is put back before EndPaint.
  PaintBackground(dc, ps.rcPaint, client.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dc, title_font_.Get());
  TextOutW(dc, Scaled(20), Scaled(12), title_.c_str(), static_cast<int>(title_.size()));
  SelectObject(dc, old);
  EndPaint(hwnd(), &ps);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // skin_ sees each message first; when it answers, the window's own handling is skipped.
  if (const std::optional<LRESULT> answer = skin_.OnMessage(hwnd(), message, wparam, lparam)) {
    return *answer;
  }
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_TIMER:
      if (wparam == kHousekeepingTimer) OnTimer();
      return 0;
    case WM_CTLCOLORSTATIC:
      // Other static controls keep the default colours.
      if (reinterpret_cast<HWND>(lparam) != page_title_) break;
      return ColorLabel(reinterpret_cast<HDC>(wparam), page_title_, RGB(255, 255, 255),
                        label_brushes_);
    case kTrayMessage:
      // OnCallback decides from lparam whether the tray event should open the window.
      if (tray_.OnCallback(lparam)) ShowFromTray();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wparam));
      return 0;
    case WM_NOTIFY:
      OnListNotify(reinterpret_cast<const NMHDR*>(lparam));
      return 0;
    case WM_QUERYENDSESSION:
      // The data is saved now: after the answer the session may end at any moment. The
      // receiver and WinLIRC stay, since another program may still cancel the end.
      if (events_.on_query_end_session) events_.on_query_end_session();
      // TRUE lets the session end.
      return TRUE;
    case WM_POWERBROADCAST:
      // Windows sends the first after every resume, the second too when a user woke it.
      if ((wparam == PBT_APMRESUMEAUTOMATIC || wparam == PBT_APMRESUMESUSPEND) &&
          events_.on_resume) {
        events_.on_resume();
      }
      return TRUE;
    case WM_ENDSESSION:
      // wparam is zero when the end was cancelled, and then the window stays.
      if (wparam) DestroyWindow(hwnd());  // the session ends: so does the program
      return 0;
    case WM_CLOSE:
      // on_close runs before DestroyWindow, while the window and its controls still exist.
      if (events_.on_close) events_.on_close();
      DestroyWindow(hwnd());
      return 0;
    case WM_DESTROY:
      // The tray icon is removed and the timer stopped before the message loop is told to quit.
      tray_.Remove();
      KillTimer(hwnd(), kHousekeepingTimer);
      PostQuitMessage(0);
      return 0;
  }
  // A second start of the controller asks the running one to show itself.
  static const UINT show_message = RegisterWindowMessageW(kShowControllerMessage);
  // The message is registered once per process, and the same string gives every process the same
  // id, so the second start's request arrives here.
  if (message == show_message) {
    ShowFromTray();
    return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
