/*
 * Shows a report in a list box under a caller-given caption and makes the list scroll sideways far
 * enough for its widest line. Show makes the dialog when needed, fills the list, measures every
 * line in the list's own font, sets the horizontal extent and only then shows the dialog modally.
 */
#include "maker/ui/dialogs/error_dialog.h"

#include <algorithm>

#include "common/ui/drawing.h"
#include "maker/ui/dialogs/module_info_res.h"

namespace zorvik {
namespace {

// The width of the longest line in `list`'s font, so that the list scrolls sideways to it.
int WidestLine(HWND list, const std::vector<std::wstring>& lines) {
  // The text is measured in the list's font, so that font is selected into the list's DC first;
  // the inner block ends that selection before ReleaseDC gives the DC back.
  HDC dc = GetDC(list);
  int widest = 0;
  {
    const ScopedSelect font(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
    for (const std::wstring& line : lines) {
      SIZE extent = {};
      GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
      // An empty `lines` leaves widest at 0.
      widest = std::max(widest, static_cast<int>(extent.cx));
    }
  }
  ReleaseDC(list, dc);
  return widest;
}

}  // namespace

ErrorDialog::ErrorDialog() : MakerDialog(IDD_ERRORS, kClassName) {}

void ErrorDialog::Show(const std::wstring& caption, const std::vector<std::wstring>& lines) {
  if (!Ready()) return;
  SetWindowTextW(hwnd(), caption.c_str());
  SetListItems(IDC_ERROR_LINES, lines, -1);
  // The extent is the widest line plus 8 pixels; e.g. a widest line of 300 pixels gives an extent
  // of 308.
  constexpr int kMargin = 8;
  SendMessageW(Item(IDC_ERROR_LINES), LB_SETHORIZONTALEXTENT,
               WidestLine(Item(IDC_ERROR_LINES), lines) + kMargin, 0);
  ModalDialog::Show();
}

}  // namespace zorvik
