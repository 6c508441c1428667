/*
 * Builds and runs the controller's frameless main window. Five owner-drawn page buttons switch
 * which controls are visible, and the remote and button lists raise selection, menu and key
 * events. A tray icon stands in for the window while it is hidden. User actions reach the program
 * only through the callbacks in events_, each checked before it is called. A 200 ms housekeeping
 * timer changes the caption, finishes a start-up hide and blinks the tray icon. A second timer
 * drives the buttons' hover glow only while it is needed.
 */
#include "controller/app/main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>

#include "common/base64.h"
#include "common/random_source.h"

namespace zorvik {
namespace {

constexpr int kWidth = 950, kHeight = 644;
// Clicks in the top 51 client rows start a drag, since the window has no frame to drag by.
constexpr int kTitleStrip = 51;  // the window is dragged by this strip only
// Shell_NotifyIcon sends this message to the window for mouse events on the tray icon.
constexpr UINT kTrayMessage = WM_APP + 1;
constexpr UINT_PTR kHousekeepingTimer = 1;
constexpr UINT_PTR kGlowTimer = 2;
constexpr UINT kTrayId = 1;
// WM_COMMAND and WM_NOTIFY tell controls and menu items apart by these ids, so the ranges must not
// overlap: page buttons 110..114, scenario lists 121..123, help links from 150 and list-menu items
// from 300.
enum : int {
  kRemoteList = 100,
  kButtonList = 101,
  kPageButton = 110,  // five ids from here, in page order 0..4
  kTrayOpen = 200,
  kTrayExit = 201,
  kScenarioTabs = 120,
  kRoleList = 130,
  kAssignRole = 131,
  kClearRole = 132,
  kReceiverDriver = 140,
  kMenuPrograms = 141,
  kSettings = 142,
  kHelpLink = 150,  // one id per help line from here
  kScenarioList = 121,  // three ids from here
  kMenuOperation = 300,  // + the ListOperation
};

// The list menus: item texts (with the keys they show) and their operations.
struct MenuItem {
  const wchar_t* text;
  ListOperation operation;
};
// The remote list's menu. Its kBackup item is greyed while backup_available_ is false.
constexpr MenuItem kRemoteMenu[] = {
    {L"Удалить этот пульт                                 Del", ListOperation::kDeleteRemote},
    {L"Бэкапить команды и настройки             Shiftl+Z", ListOperation::kBackup},
};
// The button list's menu, in display order. Each item's id is kMenuOperation plus its operation.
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
  const wchar_t* text;
  // The page number also gives the button's id (kPageButton + page) and need not match the
  // button's position: the third button shows page 4.
  int page;
} kPageButtons[] = {
    {L"Назначение заданий для кнопок", 0}, {L"Меню программы", 1}, {L"Эмулятор ПДУ", 4},
    {L"Настройка программы", 2},          {L"Помощь", 3},
};

// 42 characters of base64 over random bytes: a caption that no other program relies on.
std::wstring RandomCaption() {
  // 31 bytes make 10 full 3-byte groups and one leftover byte, which is 44 characters when padded.
  // Cutting two leaves the 42 named above.
  std::string bytes(31, '\0');
  for (auto& b : bytes) b = static_cast<char>(SystemRandom().Between(1, 254));
  const std::string text = Base64Encode(bytes);
  // Base64 text is ASCII, so each char widens directly to a wchar_t.
  return std::wstring(text.begin(), text.end() - 2);
}

// The tray icon: a small remote drawn in the colour of the frame.
HICON DrawIcon(COLORREF colour) {
  const int size = GetSystemMetrics(SM_CXSMICON);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP colour_bitmap = CreateCompatibleBitmap(screen, size, size);
  // A 1-bit mask: white pixels become transparent, and black ones show the colour bitmap.
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, colour_bitmap);
  RECT all = {0, 0, size, size};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  HBRUSH body = CreateSolidBrush(RGB(40, 48, 64));
  HBRUSH led = CreateSolidBrush(colour);
  // For a small icon of 16 pixels, the body covers columns 4..12 and rows 1..15. The light is a
  // 4×4 square at columns 6..10, rows 3..7.
  RECT remote = {size / 4, 1, size - size / 4, size - 1};
  FillRect(dc, &remote, body);
  RECT light = {size / 2 - 2, 3, size / 2 + 2, 7};
  FillRect(dc, &light, led);
  DeleteObject(body);
  DeleteObject(led);
  SelectObject(dc, mask);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Only the remote's body is opaque; the black around it stays transparent.
  FillRect(dc, &remote, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectObject(dc, old);
  DeleteDC(dc);
  // CreateIconIndirect copies both bitmaps, so they are deleted once the icon exists. The caller
  // owns the returned icon.
  ICONINFO info = {TRUE, 0, 0, mask, colour_bitmap};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(mask);
  DeleteObject(colour_bitmap);
  return icon;
}

}  // namespace

const std::vector<HelpLink>& HelpLinks() {
  // Built once, on first use. A link's index here is both its control id minus kHelpLink and the
  // value passed to on_help_link.
  static const std::vector<HelpLink> links = {
      {L"Главное меню ", HelpAction::kTopic1},
      {L"Как все работает и что нужно сделать, чтобы все заработало", HelpAction::kTopic2},
      {L"Интерфейс программы. Работа с программой", HelpAction::kTopic3},
      {L"Внешние ZUL модули команд для управления программами", HelpAction::kTopic4},
      {L"Если Вы не нашли ответ на интересующий Вас вопрос, то задайте его",
       HelpAction::kAskQuestion},
      {L"Следите за обновлением, новостями на сайте программы:", HelpAction::kSite},
      {L"Все пожелания направляйте по адресу с пометкой \"пожелания\": ", HelpAction::kWishes},
      {L"Разработанные вами Zul модули управления программами вы можете", HelpAction::kModule},
  };
  return links;
}

bool MainWindow::Create(const std::wstring& title, Events events) {
  title_ = title;
  events_ = std::move(events);
  // Centred on the primary screen; on a 1920×1080 screen the corner lands at (485, 218).
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  if (!CreateWindowOfClass(kMainWindowClass, 0, WS_POPUP | WS_CLIPCHILDREN, x, y, kWidth,
                           kHeight, nullptr)) {
    return false;
  }
  // The caption is random here and again at each housekeeping tick.
  SetWindowTextW(hwnd(), RandomCaption().c_str());
  // The icons must exist before AddTrayIcon, which shows icon_. The controls must exist before
  // ShowPage, which shows and hides them.
  icon_.Reset(DrawIcon(RGB(0, 200, 255)));
  blink_icon_.Reset(DrawIcon(RGB(255, 80, 40)));
  CreateControls();
  AddTrayIcon();
  // A 200 ms housekeeping tick, handled by OnTimer.
  SetTimer(hwnd(), kHousekeepingTimer, 200, nullptr);
  ShowPage(0);
  return true;
}

void MainWindow::CreateControls() {
  // Fonts come first, because every control below is given one of them with WM_SETFONT.
  title_font_.Reset(CreateFontW(-26, 0, 0, 0, FW_BLACK, TRUE, 0, 0, DEFAULT_CHARSET, 0, 0,
                                CLEARTYPE_QUALITY, 0, L"Arial Black"));
  text_font_.Reset(CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                               CLEARTYPE_QUALITY, 0, L"Tahoma"));
  bold_font_.Reset(CreateFontW(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                               CLEARTYPE_QUALITY, 0, L"Tahoma"));
  heading_font_.Reset(CreateFontW(-17, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                  CLEARTYPE_QUALITY, 0, L"Tahoma"));
  // The page buttons go first into drawn_buttons_, in kPageButtons order, because WM_DRAWITEM
  // matches index i < page_buttons_.size() with kPageButtons[i]. With widths of 230 then 160 and 8
  // px gaps, they start at x 20, 258, 426, 594 and 762.
  int x = 20;
  for (size_t i = 0; i < std::size(kPageButtons); ++i) {
    const int width = i == 0 ? 230 : 160;
    HWND button = CreateWindowExW(0, WC_BUTTONW, kPageButtons[i].text,
                                  WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, x, 58,
                                  width, 30, hwnd(),
                                  reinterpret_cast<HMENU>(kPageButton + kPageButtons[i].page),
                                  nullptr, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
    page_buttons_.push_back(button);
    drawn_buttons_.push_back(button);
    x += width + 8;
  }
  // The remote and button lists are visible on every page; ShowPage never hides them.
  remotes_ = MakeList(kRemoteList, 20, 104, 240, 190, {L"Имя пульта"});
  buttons_ = MakeList(kButtonList, 20, 304, 240, 320, {L"Имя кнопки", L"Наличие задания"});
  ListView_SetColumnWidth(buttons_, 0, 90);
  ListView_SetColumnWidth(buttons_, 1, 125);
  page_title_ = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 280, 104, 650, 24,
                                hwnd(), nullptr, nullptr, nullptr);
  SendMessageW(page_title_, WM_SETFONT, reinterpret_cast<WPARAM>(heading_font_.Get()), TRUE);
  // The tab control carries only the tabs. Each scenario's list is a sibling placed over the tab
  // body, and ShowPage shows only the list for scenario_tab_.
  scenario_tabs_ = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_CLIPSIBLINGS, 280, 140,
                                   650, 484, hwnd(), reinterpret_cast<HMENU>(kScenarioTabs),
                                   nullptr, nullptr);
  SendMessageW(scenario_tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
  const wchar_t* tab_texts[] = {L"1 сценарий ", L"2 сценарий ", L"3 сценарий "};
  for (int i = 0; i < 3; ++i) {
    TCITEMW tab = {};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<wchar_t*>(tab_texts[i]);
    TabCtrl_InsertItem(scenario_tabs_, i, &tab);
    scenario_lists_[i] = MakeList(kScenarioList + i, 290, 176, 630, 436, {L"Команды"});
    // Replaces the full-row style set in MakeList with full-row selection plus checkboxes.
    ListView_SetExtendedListViewStyle(scenario_lists_[i], LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    ListView_SetColumnWidth(scenario_lists_[i], 0, 600);
  }
  // The roles list lies over the same area as the tabs; page 0 shows only the tabs and page 1 only
  // the roles.
  roles_ = MakeList(kRoleList, 280, 140, 460, 484, {L"Роль в меню", L"Пульт", L"Кнопка"});
  ListView_SetColumnWidth(roles_, 2, 236);
  // Created hidden until ShowPage(1), and owner-drawn like the page buttons.
  const auto make_button = [&](const wchar_t* text, int id, int y) {
    HWND button = CreateWindowExW(0, WC_BUTTONW, text, WS_CHILD | BS_OWNERDRAW, 760, y, 150, 30,
                                  hwnd(), reinterpret_cast<HMENU>(id), nullptr, nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
    return button;
  };
  assign_role_ = make_button(L"Назначить >>", kAssignRole, 140);
  clear_role_ = make_button(L"Убрать   Х ", kClearRole, 180);
  // drawn_buttons_ now holds the 5 page buttons and these 2; the 3 settings buttons follow, making
  // 10 in all.
  drawn_buttons_.insert(drawn_buttons_.end(), {assign_role_, clear_role_});
  // The settings page: a caption and its button per row.
  const struct {
    const wchar_t* caption;
    const wchar_t* button;
    int id;
  } settings_rows[] = {
      {L"Способ приема ИК - сигналов", L"Настроить", kReceiverDriver},
      {L"Программы, для открытия папок в меню", L"Открыть", kMenuPrograms},
      {L"Настройка программы", L"Открыть", kSettings},
  };
  // Rows are 50 px apart starting at y 160. Each caption sits 6 px lower, centring its 22 px
  // against the 30 px button.
  int row_y = 160;
  for (const auto& row : settings_rows) {
    HWND caption = CreateWindowExW(0, WC_STATICW, row.caption, WS_CHILD, 300, row_y + 6, 400, 22,
                                   hwnd(), nullptr, nullptr, nullptr);
    SendMessageW(caption, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
    HWND button = CreateWindowExW(0, WC_BUTTONW, row.button, WS_CHILD | BS_OWNERDRAW, 720, row_y,
                                  150, 30, hwnd(), reinterpret_cast<HMENU>(row.id), nullptr,
                                  nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
    settings_page_.push_back(caption);
    settings_page_.push_back(button);
    drawn_buttons_.push_back(button);
    row_y += 50;
  }
  // Links start at y 150 and step by 34, except for a 60 px step after the fourth topic: 150, 184,
  // 218, 252, then 312, 346 and so on.
  int link_y = 150;
  for (size_t i = 0; i < HelpLinks().size(); ++i) {
    const HelpAction action = HelpLinks()[i].action;
    // Only the text inside <a> is the link; the addresses appended after it stay plain text.
    std::wstring text = std::wstring(L"<a>") + HelpLinks()[i].text + L"</a>";
    if (action == HelpAction::kSite) text += std::wstring(L"  ") + kSiteAddress;
    if (action == HelpAction::kAskQuestion || action == HelpAction::kWishes) {
      text += std::wstring(L"  ") + kAuthorMail;
    }
    HWND link = CreateWindowExW(0, WC_LINK, text.c_str(), WS_CHILD | WS_TABSTOP, 300, link_y, 620,
                                22, hwnd(), reinterpret_cast<HMENU>(kHelpLink + i), nullptr,
                                nullptr);
    SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
    help_page_.push_back(link);
    link_y += i == 3 ? 60 : 34;  // the topics, then the ways to reach the author
  }
  // One glow slot per drawn button, indexed like drawn_buttons_.
  glow_ = ButtonGlow(static_cast<int>(drawn_buttons_.size()));
}

HWND MainWindow::MakeList(int id, int x, int y, int w, int h,
                          std::initializer_list<const wchar_t*> columns) {
  HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                              WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL |
                                  LVS_SHOWSELALWAYS,
                              x, y, w, h, hwnd(), reinterpret_cast<HMENU>(id), nullptr, nullptr);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
  SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
  int index = 0;
  for (const wchar_t* heading : columns) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    // A single column takes the list's width less 24 px. Several columns get 100 px each, and
    // callers widen them afterwards.
    column.cx = columns.size() == 1 ? w - 24 : 100;
    column.pszText = const_cast<wchar_t*>(heading);
    ListView_InsertColumn(list, index++, &column);
  }
  return list;
}

void MainWindow::AddTrayIcon() {
  NOTIFYICONDATAW data = {};
  data.cbSize = sizeof data;
  data.hWnd = hwnd();
  data.uID = kTrayId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = icon_.Get();
  // Copies at most the tip buffer's size, cutting longer text short.
  lstrcpynW(data.szTip, L"ZORVIK", ARRAYSIZE(data.szTip));
  Shell_NotifyIconW(NIM_ADD, &data);
}

void MainWindow::SetRemotes(const std::vector<std::wstring>& names) {
  // filling_ tells OnListNotify that these changes come from the program, so no selection event is
  // raised while the list is refilled.
  filling_ = true;
  ListView_DeleteAllItems(remotes_);
  for (const auto& name : names) AppendRemote(name);
  filling_ = false;
}

void MainWindow::AppendRemote(const std::wstring& name) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  item.iItem = ListView_GetItemCount(remotes_);
  item.pszText = const_cast<wchar_t*>(name.c_str());
  ListView_InsertItem(remotes_, &item);
}

void MainWindow::SelectRow(HWND list, int index) {
  filling_ = true;
  // Index -1 clears selection and focus on every row first. A negative index then leaves nothing
  // selected.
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
  // The second column is set on the row index that the insert returned.
  const int row = ListView_InsertItem(buttons_, &item);
  ListView_SetItemText(buttons_, row, 1, const_cast<wchar_t*>(presence.c_str()));
}

void MainWindow::SelectButton(int index) { SelectRow(buttons_, index); }

int MainWindow::SelectedButton() const {
  // -1 when nothing is selected.
  return ListView_GetNextItem(buttons_, -1, LVNI_SELECTED);
}

void MainWindow::ShowPage(int page) {
  page_ = page;
  // The page buttons are redrawn so that the active one changes its look.
  for (HWND button : page_buttons_) InvalidateRect(button, nullptr, FALSE);
  for (const auto& entry : kPageButtons) {
    // The title takes the text of the button whose page matches; for any other page it keeps its
    // old text.
    if (entry.page == page) SetWindowTextW(page_title_, entry.text);
  }
  ShowWindow(scenario_tabs_, page == 0 ? SW_SHOW : SW_HIDE);
  for (HWND control : {roles_, assign_role_, clear_role_}) {
    ShowWindow(control, page == 1 ? SW_SHOW : SW_HIDE);
  }
  for (HWND control : settings_page_) ShowWindow(control, page == 2 ? SW_SHOW : SW_HIDE);
  for (HWND control : help_page_) ShowWindow(control, page == 3 ? SW_SHOW : SW_HIDE);
  // Windows added with AddPageWindow follow their own page, for example a child shown only on page
  // 4.
  for (const auto& [owner_page, child] : page_windows_) {
    ShowWindow(child, page == owner_page ? SW_SHOW : SW_HIDE);
  }
  for (int i = 0; i < 3; ++i) {
    ShowWindow(scenario_lists_[i], page == 0 && i == scenario_tab_ ? SW_SHOW : SW_HIDE);
  }
}

void MainWindow::SetScenarioTab(int scenario) {
  // Scenarios outside 0..2 are ignored. ShowPage then swaps in the chosen scenario's list.
  if (scenario < 0 || scenario > 2) return;
  scenario_tab_ = scenario;
  TabCtrl_SetCurSel(scenario_tabs_, scenario);
  ShowPage(page_);
}

void MainWindow::SetScenarioLines(int scenario, const std::vector<std::wstring>& lines) {
  // Expects a scenario of 0..2. Unlike SetButtons it does not set filling_, but OnListNotify
  // ignores selection in these lists anyway.
  HWND list = scenario_lists_[scenario];
  ListView_DeleteAllItems(list);
  for (const auto& line : lines) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = ListView_GetItemCount(list);
    item.pszText = const_cast<wchar_t*>(line.c_str());
    ListView_InsertItem(list, &item);
  }
}

void MainWindow::AddPageWindow(int page, HWND child) {
  // ShowPage runs at once, so the new child starts shown or hidden to match the current page.
  page_windows_.emplace_back(page, child);
  ShowPage(page_);
}

void MainWindow::SetRoles(const std::vector<std::array<std::wstring, 3>>& rows) {
  // Selection is kept by row index across the refill.
  const int selected = ListView_GetNextItem(roles_, -1, LVNI_SELECTED);
  ListView_DeleteAllItems(roles_);
  for (const auto& row : rows) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = ListView_GetItemCount(roles_);
    item.pszText = const_cast<wchar_t*>(row[0].c_str());
    const int index = ListView_InsertItem(roles_, &item);
    ListView_SetItemText(roles_, index, 1, const_cast<wchar_t*>(row[1].c_str()));
    ListView_SetItemText(roles_, index, 2, const_cast<wchar_t*>(row[2].c_str()));
  }
  if (selected >= 0) ListView_SetItemState(roles_, selected, LVIS_SELECTED, LVIS_SELECTED);
}

void MainWindow::ShowListMenu(ListKind list) {
  HMENU menu = CreatePopupMenu();
  const auto add = [&](const auto& items) {
    for (const MenuItem& item : items) {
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
  // Without TPM_RETURNCMD, the chosen item arrives as WM_COMMAND with id kMenuOperation +
  // operation and is handled in OnMessage. The menu is destroyed once tracking ends.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, hwnd(), nullptr);
  DestroyMenu(menu);
}

void MainWindow::OnListNotify(const NMHDR* header) {
  const bool remotes = header->idFrom == kRemoteList, buttons = header->idFrom == kButtonList;
  // On a tab change, scenario_tab_ follows the tab and the matching list is shown; only then is
  // on_scenario_tab raised.
  if (header->idFrom == kScenarioTabs && header->code == TCN_SELCHANGE) {
    scenario_tab_ = TabCtrl_GetCurSel(scenario_tabs_);
    ShowPage(page_);
    if (events_.on_scenario_tab) events_.on_scenario_tab(scenario_tab_);
    return;
  }
  // A click or Enter on help link i raises on_help_link(i), where i indexes HelpLinks().
  if ((header->code == NM_CLICK || header->code == NM_RETURN) && header->idFrom >= kHelpLink &&
      header->idFrom < kHelpLink + HelpLinks().size() && events_.on_help_link) {
    events_.on_help_link(static_cast<int>(header->idFrom - kHelpLink));
    return;
  }
  if (!remotes && !buttons) return;
  const ListKind kind = remotes ? ListKind::kRemotes : ListKind::kButtons;
  // A right click opens the list's menu, and a double click on the button list emulates a press.
  if (header->code == NM_RCLICK) ShowListMenu(kind);
  if (header->code == NM_DBLCLK && buttons && events_.on_list_operation) {
    events_.on_list_operation(ListOperation::kEmulatePress);
  }
  if (header->code == LVN_KEYDOWN && events_.on_list_operation) {
    const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(header);
    // The high bit of GetKeyState is set while the key is down; VK_MENU is the Alt key.
    const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    const ListOperation operation =
        OperationForKey(kind, key->wVKey, down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU));
    // Keys that map to kNone raise nothing.
    if (operation != ListOperation::kNone) events_.on_list_operation(operation);
  }
  if (header->code == LVN_ITEMCHANGED && !filling_) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Only a row that newly gains selection counts; losing selection and other state changes raise
    // nothing.
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED)) {
      if (remotes && events_.on_remote_selected) events_.on_remote_selected(change->iItem);
      if (buttons && events_.on_button_selected) events_.on_button_selected(change->iItem);
    }
  }
}

void MainWindow::HideToTray() {
  ShowWindow(hwnd(), SW_HIDE);
  hidden_ = true;
}

void MainWindow::ShowFromTray() {
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  SetForegroundWindow(hwnd());
  hidden_ = false;
}

// Restarts the blink; OnTimer does the rest.
void MainWindow::AnimateTray() { tray_ticks_ = 0; }

void MainWindow::ShowBalloon(const std::wstring& title, const std::wstring& text,
                             unsigned timeout_ms) {
  NOTIFYICONDATAW data = {};
  data.cbSize = sizeof data;
  data.hWnd = hwnd();
  data.uID = kTrayId;
  // Changes only the balloon of the existing tray icon, with the strings cut to their fields'
  // sizes.
  data.uFlags = NIF_INFO;
  data.dwInfoFlags = NIIF_INFO;
  data.uTimeout = timeout_ms;
  lstrcpynW(data.szInfoTitle, title.c_str(), ARRAYSIZE(data.szInfoTitle));
  lstrcpynW(data.szInfo, text.c_str(), ARRAYSIZE(data.szInfo));
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void MainWindow::OnTimer() {
  // A start-up hide requested through start_hidden_ takes effect at the first tick, within about
  // 200 ms of Create.
  if (start_hidden_) {
    start_hidden_ = false;
    HideToTray();
  }
  SetWindowTextW(hwnd(), RandomCaption().c_str());
  // With no blink pending (tray_ticks_ < 0), the tick ends after the caption change.
  if (tray_ticks_ < 0) return;
  // A short blink of the tray icon after each press.
  NOTIFYICONDATAW data = {};
  data.cbSize = sizeof data;
  data.hWnd = hwnd();
  data.uID = kTrayId;
  data.uFlags = NIF_ICON;
  // From AnimateTray's 0: tick 1 is odd and below 3, so the blink icon shows. Ticks 2 and 3 show
  // the normal icon, and after tick 3 tray_ticks_ becomes -1 and blinking stops.
  const bool lit = ++tray_ticks_ < 3 && tray_ticks_ % 2;
  data.hIcon = lit ? blink_icon_.Get() : icon_.Get();
  Shell_NotifyIconW(NIM_MODIFY, &data);
  if (tray_ticks_ >= 3) tray_ticks_ = -1;
}

void MainWindow::StepGlow() {
  POINT cursor;
  GetCursorPos(&cursor);
  const HWND under = WindowFromPoint(cursor);
  int hovered = -1;
  for (size_t i = 0; i < drawn_buttons_.size(); ++i) {
    if (drawn_buttons_[i] == under) hovered = static_cast<int>(i);
  }
  // Step reports whether any glow is still changing.
  const bool moving = glow_.Step(hovered);
  for (size_t i = 0; i < drawn_buttons_.size(); ++i) {
    if (glow_.Changed(static_cast<int>(i))) InvalidateRect(drawn_buttons_[i], nullptr, FALSE);
  }
  // The glow timer stops once nothing is fading and the cursor is over no drawn button;
  // WM_SETCURSOR starts it again.
  if (!moving && hovered < 0) {
    KillTimer(hwnd(), kGlowTimer);
    glow_running_ = false;
  }
}

// The window's own labels: light text on the background colour behind them.
LRESULT MainWindow::ColorLabel(HDC dc, HWND label) {
  RECT box, client;
  GetWindowRect(label, &box);
  // Converts screen to client coordinates. The label's vertical middle picks the background
  // colour, so the label matches the background behind it.
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&box), 2);
  GetClientRect(hwnd(), &client);
  const COLORREF background = BackgroundAt((box.top + box.bottom) / 2, client.bottom);
  SetTextColor(dc, label == page_title_ ? RGB(255, 255, 255) : RGB(215, 228, 255));
  SetBkColor(dc, background);
  // The returned brush paints the label's background in that same colour.
  return reinterpret_cast<LRESULT>(label_brushes_.For(background));
}

void MainWindow::OnTrayMessage(LPARAM lparam) {
  // lparam carries the mouse message on the icon. A double click opens the window, and a
  // right-button release or the context-menu key opens the tray menu.
  if (lparam == WM_LBUTTONDBLCLK) return ShowFromTray();
  if (lparam != WM_RBUTTONUP && lparam != WM_CONTEXTMENU) return;
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kTrayOpen, L"Открыть программу");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kTrayExit, L"Выход");
  POINT cursor;
  GetCursorPos(&cursor);
  // Bringing the window forward first lets the menu close when the user clicks elsewhere.
  SetForegroundWindow(hwnd());
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, hwnd(), nullptr);
  DestroyMenu(menu);
}

void MainWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  RECT client;
  GetClientRect(hwnd(), &client);
  // Only the invalid rectangle is painted. It is given the client height, as ColorLabel does, so
  // labels and background agree.
  PaintBackground(dc, ps.rcPaint, client.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(dc, title_font_.Get());
  // The title is drawn at (20, 12), inside the 51 px drag strip.
  TextOutW(dc, 20, 12, title_.c_str(), static_cast<int>(title_.size()));
  SelectObject(dc, old);
  EndPaint(hwnd(), &ps);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_TIMER:
      if (wparam == kHousekeepingTimer) OnTimer();
      if (wparam == kGlowTimer) StepGlow();
      return 0;
    case WM_SETCURSOR:
      // Any cursor movement over the window starts the glow timer if it is not already running.
      // The break lets the default handler still set the cursor.
      if (!glow_running_) glow_running_ = SetTimer(hwnd(), kGlowTimer, ButtonGlow::kTickMs,
                                                   nullptr) != 0;
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      for (size_t i = 0; i < drawn_buttons_.size(); ++i) {
        if (item->hwndItem != drawn_buttons_[i]) continue;
        // Only a page button can be active: the one whose page is shown.
        const bool active = i < page_buttons_.size() && kPageButtons[i].page == page_;
        DrawButton(*item, active, glow_.Glow(static_cast<int>(i)), text_font_.Get(),
                   bold_font_.Get());
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
      // Help links keep their default colours; every other static control goes through ColorLabel.
      if (std::find(help_page_.begin(), help_page_.end(), reinterpret_cast<HWND>(lparam)) ==
          help_page_.end()) {
        return ColorLabel(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
      }
      break;
    case kTrayMessage:
      OnTrayMessage(lparam);
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      // The id minus kPageButton is the page number, not the button's position.
      if (id >= kPageButton && id < kPageButton + 5) ShowPage(id - kPageButton);
      if (id == kTrayOpen) ShowFromTray();
      if (id == kTrayExit) PostMessageW(hwnd(), WM_CLOSE, 0, 0);
      // -1 when no role row is selected; the callbacks receive it as it is.
      const int role_row = ListView_GetNextItem(roles_, -1, LVNI_SELECTED);
      if (id == kAssignRole && events_.on_assign_role) events_.on_assign_role(role_row);
      if (id == kClearRole && events_.on_clear_role) events_.on_clear_role(role_row);
      if (id == kReceiverDriver && events_.on_receiver_driver) events_.on_receiver_driver();
      if (id == kMenuPrograms && events_.on_menu_programs) events_.on_menu_programs();
      if (id == kSettings && events_.on_settings) events_.on_settings();
      // Ids from kMenuOperation up to kMenuOperation + kEmulatePress are turned back into the
      // ListOperation that ShowListMenu added.
      if (id >= kMenuOperation && id <= kMenuOperation + static_cast<int>(ListOperation::kEmulatePress) &&
          events_.on_list_operation) {
        events_.on_list_operation(static_cast<ListOperation>(id - kMenuOperation));
      }
      return 0;
    }
    case WM_NOTIFY:
      OnListNotify(reinterpret_cast<const NMHDR*>(lparam));
      return 0;
    case WM_LBUTTONDOWN: {
      const POINT at = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // The frameless window's client origin is its corner, so the click point is the offset kept
      // while dragging.
      if (at.y < kTitleStrip) {
        dragging_ = true;
        drag_offset_ = at;
        SetCapture(hwnd());
      }
      return 0;
    }
    case WM_MOUSEMOVE:
      if (dragging_) {
        POINT screen;
        GetCursorPos(&screen);
        // The window's corner becomes the cursor's screen position minus that offset. Size and Z
        // order stay as they are.
        SetWindowPos(hwnd(), nullptr, screen.x - drag_offset_.x, screen.y - drag_offset_.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    case WM_LBUTTONUP:
      dragging_ = false;
      // Capture is released on every button release, whether or not a drag was under way.
      ReleaseCapture();
      return 0;
    case WM_QUERYENDSESSION:
      if (events_.on_end_session) events_.on_end_session();
      // Returning TRUE lets the session end after on_end_session has run.
      return TRUE;
    case WM_CLOSE:
      // on_close runs while the window and its controls still exist.
      if (events_.on_close) events_.on_close();
      DestroyWindow(hwnd());
      return 0;
    case WM_DESTROY: {
      NOTIFYICONDATAW data = {};
      data.cbSize = sizeof data;
      data.hWnd = hwnd();
      data.uID = kTrayId;
      Shell_NotifyIconW(NIM_DELETE, &data);
      KillTimer(hwnd(), kHousekeepingTimer);
      // Ends the GetMessageW loop in wWinMain.
      PostQuitMessage(0);
      return 0;
    }
  }
  // Unhandled messages, and those whose case breaks, go to the base window's handler.
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
