/*
 * Runs a borderless modal window for naming devices. It shows the table of names in a two-column
 * list view and the devices found on the bus in a list box. ShowModal keeps the given table in
 * `names_` while the window runs and returns it edited. `on_change_` hears each edit. OnShow fills
 * the grid and posts kScanDevices, so the scan through DeviceLister runs once the window is up.
 * Each assign or delete edits `names_`, refills the grid and rescans, so the found list shows the
 * new names. `found_` holds the last scan's devices, indexed by the list box's selection.
 */
#include "controller/ui/devices/device_name_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "common/data/device_names.h"
#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "controller/ui/devices/device_names_res.h"

namespace zorvik {
namespace {

// Posted when the window shows: the scan runs once the window is on the screen.
constexpr UINT kScanDevices = WM_APP + 1;

// Keeps the title text inset from both sides of the drag strip.
constexpr int kMargin = 16;
constexpr COLORREF kFrame = RGB(20, 40, 82);

}  // namespace

DeviceNameWindow::DeviceNameWindow(DeviceLister lister)
    : ModalDialog(IDD_DEVICE_NAMES, kClassName), lister_(std::move(lister)) {}

DeviceNameWindow::~DeviceNameWindow() {
  Destroy();  // before the font and the brush the window paints with
}

bool DeviceNameWindow::OnInit() {
  MakeBorderless(kWidth, kHeight, kDragStripHeight);
  title_font_.Reset(CreateScaledFont(15, FW_BOLD, L"Tahoma"));
  body_brush_.Reset(CreateSolidBrush(kPanelBody));
  prompt_.Create(hwnd());  // made once, so that the name typed last stays in it

  grid_ = Item(IDC_NAME_GRID);
  ListView_SetExtendedListViewStyle(grid_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  const int widths[] = {kNumberColumnWidth, kNameColumnWidth};
  // The column widths are given unscaled and turned into pixels for the current DPI.
  for (int column = 0; column < 2; ++column) {
    LVCOLUMNW lvc = {};
    lvc.mask = LVCF_WIDTH | LVCF_SUBITEM;
    lvc.cx = Scaled(widths[column]);
    lvc.iSubItem = column;
    ListView_InsertColumn(grid_, column, &lvc);
  }
  return true;
}

TextGrid DeviceNameWindow::ShowModal(TextGrid names,
                                     std::function<void(const TextGrid&)> on_change) {
  names_ = std::move(names);
  on_change_ = std::move(on_change);
  // When Create fails, the table comes back exactly as it was passed in.
  if (Create(nullptr)) Show();
  // The callback and the found devices are dropped once the window has ended, so neither reaches
  // into a later run.
  on_change_ = nullptr;
  found_.clear();
  return names_;
}

void DeviceNameWindow::OnShow() {
  // Each showing starts with no found devices, so nothing stale can be chosen before the posted
  // scan arrives.
  found_.clear();
  SendDlgItemMessageW(hwnd(), IDC_FOUND_DEVICES, LB_RESETCONTENT, 0, 0);
  FillGrid();
  PostMessageW(hwnd(), kScanDevices, 0, 0);
}

void DeviceNameWindow::Rescan(int row) {
  const DeviceScan scan = lister_.List(hwnd(), IDC_FOUND_DEVICES, names_);
  found_ = scan.devices;
  // Assigning needs an answering bus; after a failed scan the button is disabled.
  EnableControl(IDC_ASSIGN_NAME, scan.bus_answered);
  if (found_.empty()) return;
  // Keeps the selection inside the new list: row 5 with 3 devices becomes 2, and a negative row
  // becomes 0.
  row = std::clamp(row, 0, static_cast<int>(found_.size()) - 1);
  SendDlgItemMessageW(hwnd(), IDC_FOUND_DEVICES, LB_SETCURSEL, row, 0);
}

void DeviceNameWindow::FillGrid() {
  // Redrawing is off while the grid is rebuilt, so it does not repaint once per row. WM_SETREDRAW
  // TRUE does not repaint by itself, hence the InvalidateRect at the end.
  SendMessageW(grid_, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(grid_);
  for (int row = 0; row < names_.RowCount(); ++row) {
    std::wstring number = names_.Cell(kDeviceNumberColumn, row);
    std::wstring name = names_.Cell(kDeviceNameColumn, row);
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    // The list view wants a non-const pointer and keeps its own copy of the text, so the local
    // strings only need to live through the call.
    item.pszText = number.data();
    ListView_InsertItem(grid_, &item);
    ListView_SetItemText(grid_, row, kDeviceNameColumn, name.data());
  }
  SendMessageW(grid_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(grid_, nullptr, TRUE);
}

void DeviceNameWindow::AssignName() {
  const int chosen = ListSelection(IDC_FOUND_DEVICES);
  // Covers no selection and a selection beyond the devices of the last scan.
  if (chosen < 0 || chosen >= static_cast<int>(found_.size())) return;
  const std::optional<std::wstring> name = prompt_.Ask();
  // A cancelled prompt leaves the table untouched.
  if (!name) return;
  AssignDeviceName(names_, found_[chosen].number, *name);
  if (on_change_) on_change_(names_);
  FillGrid();
  // Rescans with the same row, so the renamed device stays selected and shows its new name.
  Rescan(chosen);
}

void DeviceNameWindow::DeleteChosenRows() {
  if (IsDeviceNameTableEmpty(names_)) return;
  std::vector<int> rows;
  // Walks the selected rows from the top, so `rows` comes out in ascending order.
  for (int row = ListView_GetNextItem(grid_, -1, LVNI_SELECTED); row >= 0;
       row = ListView_GetNextItem(grid_, row, LVNI_SELECTED)) {
    rows.push_back(row);
  }
  DeleteDeviceNameRows(names_, rows);
  // The callback fires only when at least one row was selected.
  if (on_change_ && !rows.empty()) on_change_(names_);
  FillGrid();
  Rescan(ListSelection(IDC_FOUND_DEVICES));
}

void DeviceNameWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  RECT client;
  GetClientRect(hwnd(), &client);
  const int strip = Scaled(kDragStripHeight);
  PaintPanelBackground(dc, client, strip);

  DrawPanelTitle(dc, {Scaled(kMargin), 0, client.right - Scaled(kMargin), strip},
                 title_font_.Get(), WindowTextOf(hwnd()));
  // A thin frame stands in for the missing window border.
  UniqueBrush frame(CreateSolidBrush(kFrame));
  FrameRect(dc, &client, frame.Get());
  EndPaint(hwnd(), &ps);
}

bool DeviceNameWindow::OnCommand(int control, int /*notification*/) {
  switch (control) {
    case IDC_ASSIGN_NAME:
      AssignName();
      return true;
    case IDC_DELETE_NAMES:
      DeleteChosenRows();
      return true;
    default:
      return false;  // "Ok", Esc end the window
  }
}

INT_PTR DeviceNameWindow::OnMessage(UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case kScanDevices:
      if (visible()) Rescan(0);  // not for a window closed before the scan came
      return TRUE;
    case WM_PAINT:
      Paint();
      return TRUE;
    case WM_ERASEBKGND:
      SetMessageResult(1);  // WM_PAINT covers the whole client area
      return TRUE;
    case WM_CTLCOLORSTATIC: {  // the texts stand on the window's own colour
      const HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkColor(dc, kPanelBody);
      return reinterpret_cast<INT_PTR>(body_brush_.Get());
    }
    default:
      return FALSE;
  }
}

}  // namespace zorvik
