/*
 * Edits one PostMessage command: the name, the window class, a message from the shared message
 * list and two signed 32-bit parameters. A message that Ask(command) cannot find in the list is
 * kept in unlisted_message_ and given back when OK finds no list choice. OK checks wParam, then
 * lParam, and copies the controls into accepted_ only when both are whole numbers.
 */
#include "maker/ui/dialogs/message_command_dialog.h"

#include <string>
#include <vector>

#include "maker/ui/dialogs/command_dialogs_res.h"
#include "maker/ui/dialogs/message_list.h"

namespace zorvik {

MessageCommandDialog::MessageCommandDialog() : MakerDialog(IDD_MESSAGE_COMMAND, kClassName) {}

bool MessageCommandDialog::OnInit() {
  FillMessageList(Item(IDC_MESSAGE));
  // Set only when the dialog is made; later Ask calls show the values last left.
  SetControlText(IDC_WPARAM, L"0");
  SetControlText(IDC_LPARAM, L"0");
  return true;
}

std::optional<MessageCommand> MessageCommandDialog::Ask() {
  if (!ShowModally()) return std::nullopt;
  return accepted_;
}

std::optional<MessageCommand> MessageCommandDialog::Ask(const MessageCommand& command) {
  if (!Ready()) return std::nullopt;
  SetControlText(IDC_COMMAND_NAME, command.name);
  SetControlText(IDC_WINDOW_CLASS, command.window_class);
  // A listed name clears the kept name; an unlisted one, e.g. "WM_SOMETHING", is kept while the
  // list shows no choice.
  unlisted_message_ = SelectMessage(Item(IDC_MESSAGE), command.message) ? L"" : command.message;
  SetControlText(IDC_WPARAM, std::to_wstring(command.wparam));
  SetControlText(IDC_LPARAM, std::to_wstring(command.lparam));
  return Ask();
}

bool MessageCommandDialog::OnOK() {
  const std::optional<int32_t> wparam = WholeNumberIn(IDC_WPARAM, L"wParam");
  // Checks stop at the first bad field, so one error box shows and accepted_ keeps the last
  // accepted command.
  if (!wparam) return false;
  const std::optional<int32_t> lparam = WholeNumberIn(IDC_LPARAM, L"IParam");
  if (!lparam) return false;
  accepted_.name = ControlText(IDC_COMMAND_NAME);
  accepted_.window_class = ControlText(IDC_WINDOW_CLASS);
  const std::wstring chosen = ChosenMessage(Item(IDC_MESSAGE));
  // With no list choice the kept unlisted name comes back as it was given.
  accepted_.message = chosen.empty() ? unlisted_message_ : chosen;
  accepted_.wparam = *wparam;
  accepted_.lparam = *lparam;
  return true;
}

}  // namespace zorvik
