// TKV_WM: one window-message command, PostMessage(class, message, wParam, lParam), with the name
// Zorvik shows for it.
#pragma once

#include <optional>

#include "maker/core/editor_values.h"
#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class MessageCommandDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_WM";

  MessageCommandDialog();

  // Shows the dialog as it was last left (adding a command); on OK the command, on Cancel
  // nothing. OK wants wParam and lParam to be whole numbers of the signed 32-bit range.
  std::optional<MessageCommand> Ask();
  // The same with the controls showing `command` first (editing a row). A message name that is
  // not in the list leaves the list without a choice and comes back as it was.
  std::optional<MessageCommand> Ask(const MessageCommand& command);

 protected:
  bool OnInit() override;
  bool OnOK() override;

 private:
  MessageCommand accepted_;
  std::wstring unlisted_message_;
};

}  // namespace zorvik
