/*
 * Shows the given program list in a two-column report list view and lets the user add, edit and
 * delete entries until the window is closed. Each edit goes through OpenProgramDialog and the
 * program_list helpers into programs_. Changed then rebuilds the grid from programs_, reselects a
 * row and reports the new list through on_change_. The window is borderless, so Paint draws its
 * title strip, close picture and frame itself. A left press that begins and ends on the close
 * picture ends the modal loop.
 */
#include "controller/ui/menu_programs/menu_program_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "controller/core/menu_programs/program_list.h"
#include "controller/ui/menu_programs/menu_programs_res.h"

namespace zorvik {
namespace {

constexpr wchar_t kPathHeading[] = L"Путь программы";
constexpr wchar_t kNameHeading[] = L"Заданое имя программы";
// Width of each grid column in unscaled pixels; OnInit passes it through Scaled.
constexpr int kColumnWidth = 350;

constexpr int kMargin = 16;
constexpr int kCloseSize = 22;

constexpr COLORREF kFrame = RGB(20, 40, 82);
constexpr COLORREF kCloseFace = RGB(196, 62, 52);

}  // namespace

MenuProgramWindow::MenuProgramWindow() : ModalDialog(IDD_MENU_PROGRAMS, kClassName) {}

MenuProgramWindow::~MenuProgramWindow() {
  Destroy();  // before the font the window paints with
}

RECT MenuProgramWindow::ClosePictureRect() {
  // Centres the picture vertically in the strip: (34 - 22) / 2 = 6, giving the unscaled rect {724,
  // 6, 746, 28} for the 754-pixel width.
  const int top = (kDragStripHeight - kCloseSize) / 2;
  return Scaled(RECT{kWidth - 8 - kCloseSize, top, kWidth - 8, top + kCloseSize});
}

bool MenuProgramWindow::OnInit() {
  MakeBorderless(kWidth, kHeight, kDragStripHeight, ClosePictureRect());
  title_font_.Reset(CreateScaledFont(15, FW_BOLD, L"Tahoma"));
  context_menu_.Reset(
      LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_PROGRAM_GRID_MENU)));

  grid_ = Item(IDC_PROGRAM_GRID);
  ListView_SetExtendedListViewStyle(grid_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const wchar_t* headings[] = {kPathHeading, kNameHeading};
  for (int column = 0; column < 2; ++column) {
    LVCOLUMNW lvc = {};
    lvc.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    lvc.cx = Scaled(kColumnWidth);
    lvc.pszText = const_cast<wchar_t*>(headings[column]);
    lvc.iSubItem = column;
    ListView_InsertColumn(grid_, column, &lvc);
  }
  return true;
}

TextGrid MenuProgramWindow::ShowModal(TextGrid programs,
                                      std::function<void(const TextGrid&)> on_change) {
  programs_ = std::move(programs);
  on_change_ = std::move(on_change);
  // If Create fails, Show is skipped and the given list comes back unchanged.
  if (Create(nullptr)) Show();
  // Cleared so a callback given to one showing is not called during a later showing that passes
  // none.
  on_change_ = nullptr;
  return programs_;
}

void MenuProgramWindow::OnShow() {
  FillGrid();
  // On an empty grid SelectRow returns without selecting anything.
  SelectRow(0);
}

void MenuProgramWindow::FillGrid() {
  // Redraw stays off while rows are rebuilt, so the grid does not repaint after each insert.
  SendMessageW(grid_, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(grid_);
  const TextGrid& programs = programs_;
  for (int row = 0; row < programs.RowCount(); ++row) {
    ProgramEntry entry = ProgramAt(programs, row);
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    // The list view copies the text, so pointing into the local entry is enough for both calls.
    item.pszText = entry.path.data();
    ListView_InsertItem(grid_, &item);
    ListView_SetItemText(grid_, row, kProgramNameColumn, entry.name.data());
  }
  SendMessageW(grid_, WM_SETREDRAW, TRUE, 0);
  // Turning redraw back on does not repaint by itself, hence the explicit invalidation.
  InvalidateRect(grid_, nullptr, TRUE);
}

int MenuProgramWindow::SelectedRow() const {
  return ListView_GetNextItem(grid_, -1, LVNI_SELECTED);
}

void MenuProgramWindow::SelectRow(int row) {
  const int count = ListView_GetItemCount(grid_);
  if (count == 0) return;
  // Clamps to the last row: deleting row 2 of three leaves two rows, and row 1 is selected.
  if (row >= count) row = count - 1;
  const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(grid_, row, state, state);
  ListView_EnsureVisible(grid_, row, FALSE);
}

void MenuProgramWindow::AddRow() {
  if (!dialog_.AskNew(hwnd())) return;
  Changed(AddProgram(programs_, dialog_.entry()));
}

void MenuProgramWindow::EditRow(int row) {
  // A double click that misses every item reports iItem -1, which this check rejects.
  if (row < 0 || row >= programs_.RowCount()) return;
  if (!dialog_.AskEdit(hwnd(), ProgramAt(programs_, row))) return;
  ReplaceProgram(programs_, row, dialog_.entry());
  Changed(row);
}

void MenuProgramWindow::DeleteSelectedRow() {
  const int row = SelectedRow();
  // The same index stays selected after the refill, clamped by SelectRow when the last row went.
  if (!DeleteProgram(programs_, row)) return;
  Changed(row);
}

void MenuProgramWindow::Changed(int row) {
  FillGrid();
  SelectRow(row);
  // Called only after the grid shows the new list, so the callback sees the same list the user
  // sees.
  if (on_change_) on_change_(programs_);
}

void MenuProgramWindow::ShowContextMenu(LPARAM screen_point) {
  if (!context_menu_) return;
  POINT at = {GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
  // A keyboard-opened context menu reports -1, -1 instead of a cursor position.
  if (at.x == -1 && at.y == -1) {  // from the keyboard: beside the current row
    RECT row = {};
    const int selected = SelectedRow();
    if (selected < 0 || !ListView_GetItemRect(grid_, selected, &row, LVIR_LABEL)) {
      // Without a selected row, the menu opens at the grid's bottom-left corner.
      GetClientRect(grid_, &row);
    }
    at = {row.left, row.bottom};
    ClientToScreen(grid_, &at);
  }
  // The chosen item arrives as WM_COMMAND to this window, where OnCommand handles
  // IDM_DELETE_PROGRAM.
  TrackPopupMenu(GetSubMenu(context_menu_.Get(), 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0,
                 hwnd(), nullptr);
}

void MenuProgramWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  RECT client;
  GetClientRect(hwnd(), &client);

  const int strip = Scaled(kDragStripHeight);
  PaintPanelBackground(dc, client, strip);

  // The title runs from the margin to 8 scaled pixels short of the close picture.
  DrawPanelTitle(dc, {Scaled(kMargin), 0, ClosePictureRect().left - Scaled(8), strip},
                 title_font_.Get(), WindowTextOf(hwnd()));

  // The close picture: a red tile with a white cross.
  const RECT close = ClosePictureRect();
  UniqueBrush face(CreateSolidBrush(kCloseFace));
  UniquePen edge(CreatePen(PS_SOLID, Scaled(1), RGB(255, 255, 255)));
  UniquePen cross(CreatePen(PS_SOLID, Scaled(2), RGB(255, 255, 255)));
  {
    ScopedSelect select_face(dc, face.Get());
    ScopedSelect select_edge(dc, edge.Get());
    RoundRect(dc, close.left, close.top, close.right, close.bottom, Scaled(6), Scaled(6));
  }
  ScopedSelect select_cross(dc, cross.Get());
  const int inset = Scaled(6), one = Scaled(1);
  MoveToEx(dc, close.left + inset, close.top + inset, nullptr);
  LineTo(dc, close.right - inset, close.bottom - inset);
  MoveToEx(dc, close.right - inset - one, close.top + inset, nullptr);
  LineTo(dc, close.left + inset - one, close.bottom - inset);

  // A thin frame stands in for the missing window border.
  UniqueBrush frame(CreateSolidBrush(kFrame));
  // Drawn last so the frame lies over the panel's edges.
  FrameRect(dc, &client, frame.Get());
  EndPaint(hwnd(), &ps);
}

// The close picture closes the window when the press both began and ended on it.
void MenuProgramWindow::OnClosePicture(UINT message, LPARAM client_point) {
  const POINT at = {GET_X_LPARAM(client_point), GET_Y_LPARAM(client_point)};
  const RECT close = ClosePictureRect();
  const bool on_close = PtInRect(&close, at) != FALSE;
  if (message == WM_LBUTTONDOWN) {
    close_pressed_ = on_close;
  } else if (std::exchange(close_pressed_, false) && on_close) {
    EndModal(IDCANCEL);
  }
}

bool MenuProgramWindow::OnCommand(int control, int /*notification*/) {
  switch (control) {
    case IDC_ADD_PROGRAM:
      AddRow();
      return true;
    case IDM_DELETE_PROGRAM:
      DeleteSelectedRow();
      return true;
    default:
      return false;  // "Ok", Esc and closing the window end it
  }
}

INT_PTR MenuProgramWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return TRUE;
    case WM_ERASEBKGND:
      SetMessageResult(1);  // WM_PAINT covers the whole client area
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnClosePicture(message, lparam);
      return TRUE;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
      // Every other notification returns FALSE and gets the default handling.
      if (header.idFrom != IDC_PROGRAM_GRID || header.code != NM_DBLCLK) return FALSE;
      EditRow(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
      return TRUE;
    }
    case WM_CONTEXTMENU:
      // Context menus for any other window get the default handling.
      if (reinterpret_cast<HWND>(wparam) != grid_) return FALSE;
      ShowContextMenu(lparam);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace zorvik
