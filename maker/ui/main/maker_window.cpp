/*
 * The maker's main borderless window: skinned buttons, warning labels and two virtual report
 * tables, one for message projects and one for key projects, with at most one of them shown
 * according to the editor's project kind. Button clicks, popup menu choices, table notifications
 * and dropped files are all forwarded to the MakerEditor. Refresh then resyncs row counts,
 * visibility and the warning labels. Popup menus are built on demand from kMenuEntries, with items
 * grayed by their Needs condition. Every message reaches skin_ first, and the start project is
 * opened through a posted message once the window is shown.
 */
#include "maker/ui/main/maker_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <iterator>
#include <vector>

#include "common/module/module_file.h"
#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "common/win32/unique_handle.h"

namespace zorvik {
namespace {

// The layout in pixels of a 96 DPI display; the window scales it to the screen.
constexpr int kWidth = 860, kHeight = 620;
constexpr int kTitleStrip = 34;  // the window is dragged by this strip
// Table edges in the 96 DPI layout; the bottom button row is placed 14 pixels below kTableBottom.
constexpr int kTableTop = 92, kTableBottom = 560;
// Posted by Create so that the start project opens from the message loop, after the window has
// been shown and painted.
constexpr UINT kOpenStartProject = WM_APP + 1;

// Child control ids start at 100, below the menu ids at 1000, so OnCommand can tell buttons and
// menu items apart.
enum : int {
  kCloseButton = 100,
  kMinimiseButton,
  kFileMenuButton,
  kObjectsMenuButton,
  kOperationsMenuButton,
  kAddCommandButton,
  kDeleteSelectedButton,
  kAddRowsButton,
  kMessageTable,
  kKeyTable,
};

// The menu items, by what they do.
enum MenuItemId : int {
  // OnCommand sends every id from kNewProject through kSortByLParam to OnMenuItem, so new items
  // must stay inside this unbroken range or that range test must change.
  kNewProject = 1000,
  kOpenProject,
  kSaveProjectAs,
  kSaveProject,
  kCompile,
  kBuildInstaller,
  kModuleInfo,
  kAddCommand,
  kDeleteSelected,
  kAddRows,
  kEditSelected,
  kFillNamesFromText,
  kFillClass,
  kFillClassSelected,
  kFillMessage,
  kFillMessageSelected,
  kFillWParamFromText,
  kFillWParam,
  kFillWParamSelected,
  kFillLParamFromText,
  kFillLParam,
  kFillLParamSelected,
  kSortByName,
  kSortByClass,
  kSortByMessage,
  kSortByWParam,
  kSortByLParam,
};

// When an item can be chosen.
enum class Needs { kNothing, kProject, kProjectFile, kMessageProject };

// One popup item: the button whose menu it joins, the command id it sends, its caption and the
// condition that enables it.
struct MenuEntry {
  int menu_button;
  MenuItemId id;
  const wchar_t* caption;
  Needs needs;
};

// ShowMenu walks this table in order, so an entry's position here is its position within its
// button's menu.
constexpr MenuEntry kMenuEntries[] = {
    {kFileMenuButton, kNewProject, L"Новый проект", Needs::kNothing},
    {kFileMenuButton, kOpenProject, L"Открыть проект", Needs::kNothing},
    {kFileMenuButton, kSaveProjectAs, L"Сохранить проект как...", Needs::kProject},
    {kFileMenuButton, kSaveProject, L"Сохранить проект", Needs::kProjectFile},
    {kFileMenuButton, kCompile, L"Конвертировать в фаил *.Zul Zorvik", Needs::kProject},
    {kFileMenuButton, kBuildInstaller, L"Конвертировать в фаил *.ZUL + инсталляция EXE",
     Needs::kProject},
    {kObjectsMenuButton, kModuleInfo,
     L"Заполнить сведения о модуле команд  *.Zul (Авторство,версия,пиктограмма и др.)",
     Needs::kProject},
    {kOperationsMenuButton, kAddCommand, L"Добавить команду", Needs::kProject},
    {kOperationsMenuButton, kDeleteSelected, L"Удалить выделенные команды", Needs::kProject},
    {kOperationsMenuButton, kAddRows, L"Добавление строк", Needs::kProject},
    {kOperationsMenuButton, kEditSelected, L"Редактировать  выделенное (двойной клик по таблице)",
     Needs::kProject},
    {kOperationsMenuButton, kFillNamesFromText,
     L"Заполнить из txt файла колонку \"название команды\"", Needs::kProject},
    {kOperationsMenuButton, kFillClass, L"Заполнить однородными данными колонку \"Класс окна\"",
     Needs::kProject},
    {kOperationsMenuButton, kFillClassSelected,
     L"Заполнить однородными данными колонку \"Класс окна\" (только выделенное)",
     Needs::kProject},
    {kOperationsMenuButton, kFillMessage, L"Заполнить однородными данными колонку \"Msg\"",
     Needs::kMessageProject},
    {kOperationsMenuButton, kFillMessageSelected,
     L"Заполнить однородными данными колонку \"Msg\" (только выделенное)",
     Needs::kMessageProject},
    {kOperationsMenuButton, kFillWParamFromText, L"Заполнить из txt файла колонку \"WParam\"",
     Needs::kMessageProject},
    {kOperationsMenuButton, kFillWParam, L"Заполнить однородными данными колонку \"wParam\"",
     Needs::kMessageProject},
    {kOperationsMenuButton, kFillWParamSelected,
     L"Заполнить однородными данными колонку \"wParam\" (только выделенное)",
     Needs::kMessageProject},
    {kOperationsMenuButton, kFillLParamFromText, L"Заполнить из txt файла колонку \"IParam\"",
     Needs::kMessageProject},
    {kOperationsMenuButton, kFillLParam, L"Заполнить однородными данными колонку \"IParam\"",
     Needs::kMessageProject},
    {kOperationsMenuButton, kFillLParamSelected,
     L"Заполнить однородными данными колонку \"IParam\" (только выделенное)",
     Needs::kMessageProject},
    {kOperationsMenuButton, kSortByName, L"Отсортировать по названию команды", Needs::kProject},
    {kOperationsMenuButton, kSortByClass, L"Отсортировать по классу окна", Needs::kProject},
    {kOperationsMenuButton, kSortByMessage, L"Отсортировать по сообщению для программы (Msg)",
     Needs::kMessageProject},
    {kOperationsMenuButton, kSortByWParam, L"Отсортировать по значению WParam",
     Needs::kMessageProject},
    {kOperationsMenuButton, kSortByLParam, L"Отсортировать по значению IParam",
     Needs::kMessageProject},
};

// MakeTable indexes headings and widths with the same counter, so each widths array must match its
// headings array: six message columns, seven key columns.
constexpr const wchar_t* kMessageHeadings[] = {
    L"№", L"Название команды", L"Класс окна посылаемой команды", L"Msg", L"wParam", L"lParam"};
constexpr int kMessageWidths[] = {44, 230, 240, 110, 90, 90};
constexpr const wchar_t* kKeyHeadings[] = {
    L"№", L"Название команды", L"Класс окна посылаемой команды", L"Клавиша", L"Alt", L"Ziva",
    L"Sift"};
constexpr int kKeyWidths[] = {44, 230, 240, 140, 50, 50, 50};

// Text colour of the two warning labels, handed to ColorLabel.
constexpr COLORREF kWarningText = RGB(255, 214, 90);

}  // namespace

MakerWindow::MakerWindow(MakerEditor& editor) : editor_(editor), skin_(kTitleStrip) {}

// The start path is stored now because it is used only later, when kOpenStartProject arrives.
bool MakerWindow::Create(const std::wstring& start_project) {
  start_project_ = start_project;
  const RECT place = CentredOnScreen(kWidth, kHeight);
  // The system menu and minimise box draw nothing on the borderless window; they let the
  // taskbar minimise and restore it as any other.
  if (!CreateWindowOfClass(kMakerWindowClass, WS_EX_ACCEPTFILES,
                           WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, place.left,
                           place.top, place.right - place.left, place.bottom - place.top,
                           nullptr)) {
    return false;
  }
  SetWindowTextW(hwnd(), kMakerTitle);
  // Controls must exist before Refresh, which reads both table handles and the warning labels.
  CreateControls();
  DragAcceptFiles(hwnd(), TRUE);
  Refresh();
  ShowWindow(hwnd(), SW_SHOW);
  UpdateWindow(hwnd());
  if (!start_project_.empty()) PostMessageW(hwnd(), kOpenStartProject, 0, 0);
  return true;
}

// The rectangle is passed in unscaled 96 DPI units, unlike MakeLabel, which scales its own.
HWND MakerWindow::MakeButton(const wchar_t* text, int id, int x, int y, int width, int height,
                             ButtonPicture picture) {
  return skin_.MakeButton(hwnd(), text, id, RECT{x, y, x + width, y + height}, picture);
}

HWND MakerWindow::MakeLabel(const wchar_t* text, int x, int y, int width) {
  // Labels are 18 pixels high at 96 DPI and are created without WS_VISIBLE; Refresh decides
  // whether they show.
  const RECT place = Scaled(RECT{x, y, x + width, y + 18});
  HWND label = CreateWindowExW(0, WC_STATICW, text, WS_CHILD | SS_NOPREFIX, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, hwnd(),
                               nullptr, nullptr, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(bold_font_.Get()), TRUE);
  return label;
}

// The table is virtual (LVS_OWNERDATA): it holds no rows, only a count that Refresh sets, and asks
// for every cell through LVN_GETDISPINFOW. It is also created hidden.
HWND MakerWindow::MakeTable(int id, int kind) {
  const RECT place = Scaled(RECT{16, kTableTop, kWidth - 16, kTableBottom});
  HWND table = CreateWindowExW(
      WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
      WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, place.left,
      place.top, place.right - place.left, place.bottom - place.top, hwnd(),
      reinterpret_cast<HMENU>(id), nullptr, nullptr);
  ListView_SetExtendedListViewStyle(table, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  SendMessageW(table, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_.Get()), TRUE);
  const bool keys = kind == kKeyProject;
  // Any kind other than kKeyProject gets the six message columns.
  const int columns = keys ? std::size(kKeyHeadings) : std::size(kMessageHeadings);
  for (int i = 0; i < columns; ++i) {
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = Scaled(keys ? kKeyWidths[i] : kMessageWidths[i]);
    column.pszText = const_cast<wchar_t*>(keys ? kKeyHeadings[i] : kMessageHeadings[i]);
    ListView_InsertColumn(table, i, &column);
  }
  return table;
}

void MakerWindow::CreateControls() {
  // Fonts are made first because MakeLabel, MakeTable and skin_ all take their handles.
  title_font_.Reset(CreateScaledFont(19, FW_BOLD, L"Tahoma"));
  text_font_.Reset(CreateScaledFont(13, FW_NORMAL, L"Tahoma"));
  bold_font_.Reset(CreateScaledFont(13, FW_BOLD, L"Tahoma"));
  skin_.SetFonts(text_font_.Get(), bold_font_.Get());
  // The window's own buttons, named by their window texts; they show small pictures.
  MakeButton(L"Свернуть", kMinimiseButton, kWidth - 74, 5, 28, 24, ButtonPicture::kMinimise);
  MakeButton(L"Закрыть", kCloseButton, kWidth - 40, 5, 28, 24, ButtonPicture::kClose);
  MakeButton(L"Файл ", kFileMenuButton, 16, 48, 120, 30);
  MakeButton(L"Объекты ", kObjectsMenuButton, 144, 48, 120, 30);
  MakeButton(L"Операции ", kOperationsMenuButton, 272, 48, 120, 30);
  // Both lines of the decimal-values warning are kept so that Refresh can show or hide them.
  warning_labels_[0] = MakeLabel(L"Внимание! Значения должны", kWidth - 276, 44, 260);
  warning_labels_[1] = MakeLabel(L"быть в десятичной системе", kWidth - 276, 62, 260);
  MakeButton(L"Добавить ко-ду.", kAddCommandButton, 16, kTableBottom + 14, 150, 32);
  MakeButton(L"Удалить вы-ое", kDeleteSelectedButton, 176, kTableBottom + 14, 150, 32);
  MakeButton(L"Добав-ие строк", kAddRowsButton, 336, kTableBottom + 14, 150, 32);
  // Both tables share one rectangle; Refresh shows at most one.
  message_table_ = MakeTable(kMessageTable, kMessageProject);
  key_table_ = MakeTable(kKeyTable, kKeyProject);
}

// Null means there is no project; callers treat it as "no table to act on".
HWND MakerWindow::VisibleTable() const {
  if (!editor_.has_project()) return nullptr;
  return editor_.project().kind == kKeyProject ? key_table_ : message_table_;
}

void MakerWindow::Refresh() {
  const HWND shown = VisibleTable();
  // Both tables are updated on each call; the hidden one is set to zero rows so it keeps no stale
  // count or selection.
  for (HWND table : {message_table_, key_table_}) {
    const int rows = table == shown ? editor_.project().table.RowCount() : 0;
    // Selection and focus are cleared only when the count changes, so indexes cannot point past a
    // shrunk table. For example, deleting 3 of 10 rows leaves 7, and a selection on row 9 is
    // dropped. An unchanged count keeps the user's selection.
    if (ListView_GetItemCount(table) != rows) {
      ListView_SetItemState(table, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // LVSICF_NOSCROLL keeps the scroll position, and the invalidation repaints cells whose text
    // changed while the count stayed the same.
    ListView_SetItemCountEx(table, rows, LVSICF_NOSCROLL);
    InvalidateRect(table, nullptr, FALSE);
    ShowWindow(table, table == shown ? SW_SHOW : SW_HIDE);
  }
  // The warning shows only while the message table is visible; with no project both tables are
  // null-compared away.
  const bool warnings = shown == message_table_ && shown != nullptr;
  for (HWND label : warning_labels_) ShowWindow(label, warnings ? SW_SHOW : SW_HIDE);
}

// Returns the first and last selected rows and spans any gaps: a selection of rows 2, 5 and 7
// gives {2, 7}. With nothing selected or no table, it falls back to the current row as a one-row
// range.
RowRange MakerWindow::SelectedRows() const {
  const HWND table = VisibleTable();
  const int first = table ? ListView_GetNextItem(table, -1, LVNI_SELECTED) : -1;
  if (first < 0) return {CurrentRow(), CurrentRow()};
  int last = first;
  for (int row = first; row >= 0; row = ListView_GetNextItem(table, row, LVNI_SELECTED)) {
    last = row;
  }
  return {first, last};
}

// Prefers the focused row, then the first selected row, then 0, so callers such as EditRow get 0
// even with no project or an empty table.
int MakerWindow::CurrentRow() const {
  const HWND table = VisibleTable();
  if (!table) return 0;
  const int focused = ListView_GetNextItem(table, -1, LVNI_FOCUSED);
  if (focused >= 0) return focused;
  const int selected = ListView_GetNextItem(table, -1, LVNI_SELECTED);
  return selected >= 0 ? selected : 0;
}

void MakerWindow::ShowMenu(int menu_button) {
  // Only the File menu opens without a project; for the other menus RequireProject is asked first,
  // and nothing is shown if it returns false.
  if (menu_button != kFileMenuButton && !editor_.RequireProject()) return;
  const bool project = editor_.has_project();
  // Indexed by the Needs value, so its order must follow the enum: always, any project, a project
  // with a saved path, a message project.
  const bool enabled[] = {
      true, project, project && !editor_.path().empty(),
      project && editor_.project().kind == kMessageProject};
  UniqueMenu menu(CreatePopupMenu());
  for (const MenuEntry& entry : kMenuEntries) {
    if (entry.menu_button != menu_button) continue;
    const UINT state = enabled[static_cast<int>(entry.needs)] ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu.Get(), MF_STRING | state, entry.id, entry.caption);
  }
  POINT cursor;
  GetCursorPos(&cursor);
  // Without TPM_RETURNCMD the chosen item arrives as WM_COMMAND to this window, and OnCommand
  // passes it on to OnMenuItem.
  TrackPopupMenu(menu.Get(), TPM_LEFTALIGN | TPM_TOPALIGN, cursor.x, cursor.y, 0, hwnd(),
                 nullptr);
}

// The window buttons and menu openers return early, while every other path ends in Refresh so that
// the table reflects the editor's changes.
void MakerWindow::OnCommand(int id) {
  switch (id) {
    case kCloseButton: PostMessageW(hwnd(), WM_CLOSE, 0, 0); return;
    case kMinimiseButton: ShowWindow(hwnd(), SW_MINIMIZE); return;
    case kFileMenuButton:
    case kObjectsMenuButton:
    case kOperationsMenuButton: ShowMenu(id); return;
    case kAddCommandButton: editor_.AddCommand(); break;
    case kDeleteSelectedButton: editor_.DeleteSelected(SelectedRows()); break;
    case kAddRowsButton: editor_.AddRows(); break;
    default:
      if (id >= kNewProject && id <= kSortByLParam) OnMenuItem(id);
      break;
  }
  Refresh();
}

void MakerWindow::OnMenuItem(int item) {
  // The selection is read once, before any editor call, and only the Selected cases use it. Each
  // case returns the editor's void call directly.
  const RowRange selected = SelectedRows();
  switch (item) {
    case kNewProject: return editor_.NewProject();
    case kOpenProject: return editor_.OpenProject();
    case kSaveProjectAs: return editor_.SaveAs();
    case kSaveProject: return editor_.Save();
    case kCompile: return editor_.Compile();
    case kBuildInstaller: return editor_.BuildInstaller();
    case kModuleInfo: return editor_.EditModuleInfo();
    case kAddCommand: return editor_.AddCommand();
    case kDeleteSelected: return editor_.DeleteSelected(selected);
    case kAddRows: return editor_.AddRows();
    case kEditSelected: return editor_.EditRow(CurrentRow());
    case kFillNamesFromText: return editor_.FillFromLines(MakerColumn::kName);
    case kFillClass: return editor_.FillUniform(MakerColumn::kClass, std::nullopt);
    case kFillClassSelected: return editor_.FillUniform(MakerColumn::kClass, selected);
    case kFillMessage: return editor_.FillUniform(MakerColumn::kMessage, std::nullopt);
    case kFillMessageSelected: return editor_.FillUniform(MakerColumn::kMessage, selected);
    case kFillWParamFromText: return editor_.FillFromLines(MakerColumn::kWParam);
    case kFillWParam: return editor_.FillUniform(MakerColumn::kWParam, std::nullopt);
    case kFillWParamSelected: return editor_.FillUniform(MakerColumn::kWParam, selected);
    case kFillLParamFromText: return editor_.FillFromLines(MakerColumn::kLParam);
    case kFillLParam: return editor_.FillUniform(MakerColumn::kLParam, std::nullopt);
    case kFillLParamSelected: return editor_.FillUniform(MakerColumn::kLParam, selected);
    case kSortByName: return editor_.Sort(MakerColumn::kName);
    case kSortByClass: return editor_.Sort(MakerColumn::kClass);
    case kSortByMessage: return editor_.Sort(MakerColumn::kMessage);
    case kSortByWParam: return editor_.Sort(MakerColumn::kWParam);
    case kSortByLParam: return editor_.Sort(MakerColumn::kLParam);
  }
}

// Notifications from the hidden table or any other control are ignored. Display requests return
// without Refresh because they come during painting; only a double-click or the Delete key leads
// to Refresh.
void MakerWindow::OnTableNotify(const NMHDR* header) {
  if (header->hwndFrom != VisibleTable()) return;
  switch (header->code) {
    case LVN_GETDISPINFOW: {
      auto* info = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(header));
      // iSubItem is the column and iItem the row; lstrcpynW truncates the text to cchTextMax and
      // null-terminates it.
      if (!(info->item.mask & LVIF_TEXT) || info->item.cchTextMax <= 0) return;
      const std::wstring& cell =
          editor_.project().table.Cell(info->item.iSubItem, info->item.iItem);
      lstrcpynW(info->item.pszText, cell.c_str(), info->item.cchTextMax);
      return;
    }
    case NM_DBLCLK:
      editor_.EditRow(CurrentRow());
      break;
    case LVN_KEYDOWN:
      if (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey != VK_DELETE) return;
      editor_.DeleteSelected(SelectedRows());
      break;
    default:
      return;
  }
  Refresh();
}

void MakerWindow::OnDropFiles(HDROP drop) {
  std::vector<std::wstring> files;
  // Index 0xFFFFFFFF makes DragQueryFileW return the file count; a null buffer returns a name's
  // length without its terminator, hence the +1.
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::wstring file(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    // The copy returns the number of characters written without the terminator, so resize drops
    // the trailing null.
    file.resize(DragQueryFileW(drop, i, file.data(), static_cast<UINT>(file.size())));
    files.push_back(std::move(file));
  }
  // The drop handle is released once all names are copied and must not be used after this.
  DragFinish(drop);
  editor_.OpenDroppedFiles(files);
  Refresh();
}

// Paints the background, then the gradient title strip with the title in white, using the title
// font.
void MakerWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  RECT client;
  GetClientRect(hwnd(), &client);
  PaintBackground(dc, ps.rcPaint, client.bottom);
  RECT strip = {0, 0, client.right, Scaled(kTitleStrip)};
  FillGradient(dc, strip, kPanelStripTop, kPanelStripBottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  ScopedSelect font(dc, title_font_.Get());
  TextOutW(dc, Scaled(14), Scaled(7), kMakerTitle, lstrlenW(kMakerTitle));
  EndPaint(hwnd(), &ps);
}

LRESULT MakerWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // skin_ sees every message first; when it returns a value, that value is the answer and nothing
  // below runs.
  if (const std::optional<LRESULT> answer = skin_.OnMessage(hwnd(), message, wparam, lparam)) {
    return *answer;
  }
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_TIMER:
      return 0;  // none but the skin's
    case WM_CTLCOLORSTATIC:
      // Colours the static warning labels with kWarningText; label_brushes_ is handed to
      // ColorLabel along with the label.
      return ColorLabel(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam),
                        kWarningText, label_brushes_);
    case WM_COMMAND:
      // LOWORD carries the control or menu id, so button clicks and popup menu choices both arrive
      // here.
      OnCommand(LOWORD(wparam));
      return 0;
    case WM_NOTIFY:
      OnTableNotify(reinterpret_cast<const NMHDR*>(lparam));
      return 0;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wparam));
      return 0;
    case kOpenStartProject:
      editor_.OpenStartProject(start_project_);
      Refresh();
      return 0;
    case WM_CLOSE:
      // If MayClose returns false, the close is cancelled and the window stays open.
      if (editor_.MayClose()) DestroyWindow(hwnd());
      return 0;
    case WM_DESTROY:
      // Ends the message loop once the main window is gone.
      PostQuitMessage(0);
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
