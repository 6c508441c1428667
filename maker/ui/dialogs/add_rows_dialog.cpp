/*
 * Asks for a count of rows to add, from kFewestRows to kMostRows, through an edit box with a spin
 * control. The spin is limited to that range and starts at kFewestRows. OK checks the typed text
 * itself, not the spin.
 */
#include "maker/ui/dialogs/add_rows_dialog.h"

#include <commctrl.h>

#include <string>

#include "maker/core/dialog_fields.h"
#include "maker/ui/dialogs/fill_dialogs_res.h"

namespace zorvik {

AddRowsDialog::AddRowsDialog() : MakerDialog(IDD_ADD_ROWS, kClassName) {}

bool AddRowsDialog::OnInit() {
  SendMessageW(Item(IDC_ROW_COUNT_SPIN), UDM_SETRANGE32, kFewestRows, kMostRows);
  SendMessageW(Item(IDC_ROW_COUNT_SPIN), UDM_SETPOS32, 0, kFewestRows);
  return true;
}

std::optional<int> AddRowsDialog::Ask() {
  if (!ShowModally()) return std::nullopt;
  // accepted_ holds the count OnOK stored.
  return accepted_;
}

bool AddRowsDialog::OnOK() {
  const std::optional<int32_t> count = ParseWholeNumber(ControlText(IDC_ROW_COUNT));
  // On failure an error is shown, focus goes back to the box, and no count is stored.
  if (!count || *count < kFewestRows || *count > kMostRows) {
    ShowError(L"Количество добавляемых строк должно быть от " + std::to_wstring(kFewestRows) +
              L" до " + std::to_wstring(kMostRows));
    FocusControl(IDC_ROW_COUNT);
    return false;
  }
  accepted_ = *count;
  return true;
}

}  // namespace zorvik
