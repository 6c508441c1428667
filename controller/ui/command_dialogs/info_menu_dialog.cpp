/*
 * Asks for the information window's two lines. Ask reads both fields and the shared timing only
 * after "Ок". The preview button passes the texts as they stand to the preview, if one was given,
 * without closing the dialog.
 */
#include "controller/ui/command_dialogs/info_menu_dialog.h"

#include <utility>

#include "controller/ui/command_dialogs/general_dialogs_res.h"

namespace zorvik {

InfoMenuDialog::InfoMenuDialog(InfoPreview preview)
    : ParameterDialog(IDD_INFO_MENU, kClassName, false), preview_(std::move(preview)) {}

bool InfoMenuDialog::OnCommand(int control, int notification) {
  if (control != IDC_PREVIEW_INFO || notification != BN_CLICKED) return false;
  if (preview_) preview_(ControlText(IDC_UPPER_TEXT), ControlText(IDC_LOWER_TEXT));
  return true;
}

std::optional<InformationValues> InfoMenuDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return InformationValues{ControlText(IDC_UPPER_TEXT), ControlText(IDC_LOWER_TEXT), Timing()};
}

}  // namespace zorvik
