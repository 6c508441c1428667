/*
 * Picks one message name from the shared message list; the list is filled once when the dialog is
 * made, so each Ask starts from the last choice, and OK returns the chosen name.
 */
#include "maker/ui/dialogs/message_name_dialog.h"

#include "maker/ui/dialogs/command_dialogs_res.h"
#include "maker/ui/dialogs/message_list.h"

namespace zorvik {

MessageNameDialog::MessageNameDialog() : MakerDialog(IDD_MESSAGE_NAME, kClassName) {}

bool MessageNameDialog::OnInit() {
  FillMessageList(Item(IDC_MESSAGE));
  return true;
}

std::optional<std::wstring> MessageNameDialog::Ask() {
  if (!ShowModally()) return std::nullopt;
  return ChosenMessage(Item(IDC_MESSAGE));
}

}  // namespace zorvik
