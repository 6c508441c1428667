#include "controller/ui/devices/name_prompt_dialog.h"

#include "controller/ui/devices/device_names_res.h"

namespace zorvik {

NamePromptDialog::NamePromptDialog() : ModalDialog(IDD_NAME_PROMPT, kClassName) {}

// The last name stays, chosen, so typing replaces it.
void NamePromptDialog::OnShow() { SendDlgItemMessageW(hwnd(), IDC_NAME_EDIT, EM_SETSEL, 0, -1); }

std::optional<std::wstring> NamePromptDialog::Ask() {
  if (Show() != IDOK) return std::nullopt;
  return ControlText(IDC_NAME_EDIT);
}

}  // namespace zorvik
