// TKV_KEYEVE: one key command, a key with its modifiers sent to a window of a class, with the
// name Zorvik shows for it. The key is pressed in the key field (Edit1) or chosen from the list
// of key names (ComboBox2), whichever way the user picks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "maker/core/editor_values.h"
#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class KeyCommandDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_KEYEVE";

  KeyCommandDialog();

  // Shows the dialog as it was last left (adding a command); on OK the command with the key of
  // the way chosen, on Cancel nothing.
  std::optional<KeyCommand> Ask();
  // The same with the controls showing `command` first (editing a row): its key in the key
  // field and, when listed, chosen in the list.
  std::optional<KeyCommand> Ask(const KeyCommand& command);

  // The rows of the key list: an empty row, then the key names in table order.
  static std::vector<std::wstring> KeyListRows();

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  bool OnOK() override;

 private:
  void ShowKeyInput();
  std::wstring ChosenKey() const;

  KeyCommand accepted_;
};

}  // namespace zorvik
