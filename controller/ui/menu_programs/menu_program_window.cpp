#include "controller/ui/menu_programs/menu_program_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

#include "controller/ui/base/drawing.h"
#include "controller/ui/menu_programs/menu_programs_res.h"
#include "controller/ui/menu_programs/program_list.h"

namespace zorvik {
namespace {

constexpr wchar_t kCaption[] = L"Список программ для открытия папок через меню";
constexpr wchar_t kPathHeading[] = L"Путь программы";
constexpr wchar_t kNameHeading[] = L"Заданое имя программы";
constexpr wchar_t kAddText[] = L"Добавить прогр.";
constexpr wchar_t kOkText[] = L"Ok";
constexpr wchar_t kSaveFailedText[] = L"Не удалось записать файл ";
constexpr wchar_t kErrorCaption[] = L"ERROR  ";
constexpr int kColumnWidth = 350;

constexpr int kMargin = 16;
constexpr int kGridTop = MenuProgramWindow::kDragStripHeight + 16;
constexpr int kButtonHeight = 30;
constexpr int kButtonTop = MenuProgramWindow::kHeight - kMargin - kButtonHeight;
constexpr int kCloseSize = 22;

constexpr COLORREF kStripTop = RGB(38, 70, 128);
constexpr COLORREF kStripBottom = RGB(20, 40, 82);
constexpr COLORREF kBody = RGB(232, 237, 245);
constexpr COLORREF kFrame = RGB(20, 40, 82);
constexpr COLORREF kCloseFace = RGB(196, 62, 52);

HWND MakeButton(HWND parent, int id, const wchar_t* text, int x, int width, DWORD style) {
  return CreateWindowExW(0, WC_BUTTONW, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x,
                         kButtonTop, width, kButtonHeight, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

MenuProgramWindow::MenuProgramWindow(PrepearTables& tables, std::wstring prepear_path)
    : tables_(tables), prepear_path_(std::move(prepear_path)) {}

MenuProgramWindow::~MenuProgramWindow() {
  // The controls use the fonts until the window is gone.
  if (hwnd()) DestroyWindow(hwnd());
  if (context_menu_) DestroyMenu(context_menu_);
}

RECT MenuProgramWindow::ClosePictureRect() {
  const int top = (kDragStripHeight - kCloseSize) / 2;
  return {kWidth - 8 - kCloseSize, top, kWidth - 8, top + kCloseSize};
}

bool MenuProgramWindow::Create(HWND owner) {
  if (hwnd()) return true;
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  if (!CreateWindowOfClass(kClassName, WS_EX_CONTROLPARENT, WS_POPUP | WS_CLIPCHILDREN, x, y,
                           kWidth, kHeight, owner)) {
    return false;
  }
  SetWindowTextW(hwnd(), kCaption);
  CreateControls();
  return true;
}

void MenuProgramWindow::CreateControls() {
  font_.Reset(CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                          CLEARTYPE_QUALITY, 0, L"Tahoma"));
  title_font_.Reset(CreateFontW(-15, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                CLEARTYPE_QUALITY, 0, L"Tahoma"));
  context_menu_ = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_PROGRAM_GRID_MENU));

  grid_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                              LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                          kMargin, kGridTop, kWidth - 2 * kMargin, kButtonTop - kMargin - kGridTop,
                          hwnd(), reinterpret_cast<HMENU>(IDC_PROGRAM_GRID),
                          GetModuleHandleW(nullptr), nullptr);
  ListView_SetExtendedListViewStyle(grid_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const wchar_t* headings[] = {kPathHeading, kNameHeading};
  for (int column = 0; column < 2; ++column) {
    LVCOLUMNW lvc = {};
    lvc.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    lvc.cx = kColumnWidth;
    lvc.pszText = const_cast<wchar_t*>(headings[column]);
    lvc.iSubItem = column;
    ListView_InsertColumn(grid_, column, &lvc);
  }

  HWND add = MakeButton(hwnd(), IDC_ADD_PROGRAM, kAddText, kMargin, 150, BS_PUSHBUTTON);
  HWND ok = MakeButton(hwnd(), IDOK, kOkText, kWidth - kMargin - 110, 110, BS_DEFPUSHBUTTON);
  for (HWND control : {grid_, add, ok}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  }
}

void MenuProgramWindow::ShowModal() {
  if (!hwnd() && !Create(nullptr)) return;
  FillGrid();
  SelectRow(0);
  HWND owner = GetWindow(hwnd(), GW_OWNER);
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  SetFocus(grid_);

  open_ = true;
  MSG msg;
  while (open_) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
      break;
    }
    if (!IsDialogMessageW(hwnd(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  open_ = false;

  // Enabling the owner before hiding lets it take the activation back.
  if (owner) EnableWindow(owner, TRUE);
  ShowWindow(hwnd(), SW_HIDE);
  if (owner) SetActiveWindow(owner);
  Save();
}

void MenuProgramWindow::Close() {
  open_ = false;
  // Wake the modal loop when the close came from a sent message.
  PostMessageW(hwnd(), WM_NULL, 0, 0);
}

void MenuProgramWindow::Save() {
  last_save_ok_ = SavePrepearFile(prepear_path_, tables_);
  if (!last_save_ok_) {
    const std::wstring text = kSaveFailedText + prepear_path_;
    MessageBoxW(GetWindow(hwnd(), GW_OWNER), text.c_str(), kErrorCaption, MB_OK | MB_ICONERROR);
  }
}

void MenuProgramWindow::FillGrid() {
  SendMessageW(grid_, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(grid_);
  const TextGrid& programs = tables_.programs;
  for (int row = 0; row < programs.RowCount(); ++row) {
    ProgramEntry entry = ProgramAt(programs, row);
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = entry.path.data();
    ListView_InsertItem(grid_, &item);
    ListView_SetItemText(grid_, row, kProgramNameColumn, entry.name.data());
  }
  SendMessageW(grid_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(grid_, nullptr, TRUE);
}

int MenuProgramWindow::SelectedRow() const {
  return ListView_GetNextItem(grid_, -1, LVNI_SELECTED);
}

void MenuProgramWindow::SelectRow(int row) {
  const int count = ListView_GetItemCount(grid_);
  if (count == 0) return;
  if (row >= count) row = count - 1;
  const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(grid_, row, state, state);
  ListView_EnsureVisible(grid_, row, FALSE);
}

void MenuProgramWindow::AddRow() {
  if (!dialog_.AskNew(hwnd())) return;
  const int row = AddProgram(tables_.programs, dialog_.entry());
  FillGrid();
  SelectRow(row);
}

void MenuProgramWindow::EditRow(int row) {
  if (row < 0 || row >= tables_.programs.RowCount()) return;
  if (!dialog_.AskEdit(hwnd(), ProgramAt(tables_.programs, row))) return;
  ReplaceProgram(tables_.programs, row, dialog_.entry());
  FillGrid();
  SelectRow(row);
}

void MenuProgramWindow::DeleteSelectedRow() {
  const int row = SelectedRow();
  if (!DeleteProgram(tables_.programs, row)) return;
  FillGrid();
  SelectRow(row);
}

void MenuProgramWindow::ShowContextMenu(LPARAM screen_point) {
  if (!context_menu_) return;
  POINT at = {GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
  if (at.x == -1 && at.y == -1) {  // from the keyboard: beside the current row
    RECT row = {};
    const int selected = SelectedRow();
    if (selected < 0 || !ListView_GetItemRect(grid_, selected, &row, LVIR_LABEL)) {
      GetClientRect(grid_, &row);
    }
    at = {row.left, row.bottom};
    ClientToScreen(grid_, &at);
  }
  TrackPopupMenu(GetSubMenu(context_menu_, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0,
                 hwnd(), nullptr);
}

bool MenuProgramWindow::OnNotify(const NMHDR& header) {
  if (header.idFrom != IDC_PROGRAM_GRID || header.code != NM_DBLCLK) return false;
  EditRow(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
  return true;
}

LRESULT MenuProgramWindow::HitTest(LPARAM screen_point) {
  POINT at = {GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
  ScreenToClient(hwnd(), &at);
  const RECT close = ClosePictureRect();
  if (PtInRect(&close, at)) return HTCLIENT;
  return at.y >= 0 && at.y < kDragStripHeight ? HTCAPTION : HTCLIENT;
}

void MenuProgramWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  RECT client;
  GetClientRect(hwnd(), &client);

  FillSolid(dc, client, kBody);
  FillGradient(dc, {0, 0, client.right, kDragStripHeight}, kStripTop, kStripBottom);

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT title = {kMargin, 0, ClosePictureRect().left - 8, kDragStripHeight};
  {
    ScopedSelect select_font(dc, title_font_.Get());
    DrawTextW(dc, kCaption, -1, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }

  // The close picture: a red tile with a white cross.
  const RECT close = ClosePictureRect();
  UniqueBrush face(CreateSolidBrush(kCloseFace));
  UniquePen edge(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
  UniquePen cross(CreatePen(PS_SOLID, 2, RGB(255, 255, 255)));
  {
    ScopedSelect select_face(dc, face.Get());
    ScopedSelect select_edge(dc, edge.Get());
    RoundRect(dc, close.left, close.top, close.right, close.bottom, 6, 6);
  }
  ScopedSelect select_cross(dc, cross.Get());
  const int inset = 6;
  MoveToEx(dc, close.left + inset, close.top + inset, nullptr);
  LineTo(dc, close.right - inset, close.bottom - inset);
  MoveToEx(dc, close.right - inset - 1, close.top + inset, nullptr);
  LineTo(dc, close.left + inset - 1, close.bottom - inset);

  // A thin frame stands in for the missing window border.
  UniqueBrush frame(CreateSolidBrush(kFrame));
  FrameRect(dc, &client, frame.Get());
  EndPaint(hwnd(), &ps);
}

LRESULT MenuProgramWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers the whole client area
    case WM_NCHITTEST:
      return HitTest(lparam);
    case WM_NCLBUTTONDBLCLK:
      return 0;  // the drag strip is no caption: no maximising
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      const POINT at = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      const RECT close = ClosePictureRect();
      const bool on_close = PtInRect(&close, at) != FALSE;
      if (message == WM_LBUTTONDOWN) {
        close_pressed_ = on_close;
      } else if (std::exchange(close_pressed_, false) && on_close) {
        Close();
      }
      return 0;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDC_ADD_PROGRAM:
          AddRow();
          return 0;
        case IDM_DELETE_PROGRAM:
          DeleteSelectedRow();
          return 0;
        case IDOK:
        case IDCANCEL:
          Close();
          return 0;
      }
      break;
    case WM_NOTIFY:
      if (OnNotify(*reinterpret_cast<const NMHDR*>(lparam))) return 0;
      break;
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wparam) == grid_) {
        ShowContextMenu(lparam);
        return 0;
      }
      break;
    case WM_CLOSE:
      Close();  // the window is hidden and reused, never destroyed here
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
