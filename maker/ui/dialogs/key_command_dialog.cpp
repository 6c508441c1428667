/*
 * Edits one key command whose key comes either from the key field, which records a pressed key, or
 * from a drop-down of key names. The two radio buttons decide which of the two controls is visible
 * and which one OK reads. The list's rows are rebuilt from KeyNameTable by KeyListRows whenever
 * they are needed, so a row number maps to a name the same way in every method. OK copies every
 * control into accepted_, and Ask returns it only when the dialog ended with OK.
 */
#include "maker/ui/dialogs/key_command_dialog.h"

#include <algorithm>

#include "common/key_names.h"
#include "common/ui/key_field.h"
#include "maker/ui/dialogs/command_dialogs_res.h"

namespace zorvik {
namespace {

// The row of `key` in the list; a key the table lacks falls back to row 0, the empty row, so
// editing such a row leaves the list blank. E.g. "TAB" is row 2 with the table the tests expect.
int KeyListRow(const std::wstring& key) {
  const std::vector<std::wstring> rows = KeyCommandDialog::KeyListRows();
  const auto found = std::find(rows.begin(), rows.end(), key);
  return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

}  // namespace

KeyCommandDialog::KeyCommandDialog() : MakerDialog(IDD_KEY_COMMAND, kClassName) {}

std::vector<std::wstring> KeyCommandDialog::KeyListRows() {
  // Row 0 is the empty string, which lets the list show no key and is what KeyListRow falls back
  // to.
  std::vector<std::wstring> rows = {L""};
  for (const KeyNameRow& row : KeyNameTable()) rows.push_back(row.name);
  return rows;
}

bool KeyCommandDialog::OnInit() {
  SetComboItems(IDC_KEY_LIST, KeyListRows(), 0);
  // The way is ticked only when the dialog is made, so later Ask calls keep the way last chosen.
  SetChecked(IDC_KEY_BY_PRESS, true);
  // Tab moves on from the key field; the list offers TAB.
  MakeKeyField(Item(IDC_KEY_FIELD), true);
  return true;
}

std::optional<KeyCommand> KeyCommandDialog::Ask() {
  if (!ShowModally()) return std::nullopt;
  return accepted_;
}

std::optional<KeyCommand> KeyCommandDialog::Ask(const KeyCommand& command) {
  if (!Ready()) return std::nullopt;
  SetControlText(IDC_COMMAND_NAME, command.name);
  SetControlText(IDC_WINDOW_CLASS, command.window_class);
  SetControlText(IDC_KEY_FIELD, command.key);
  // The list is set even while the key field is the way shown, so switching to the list afterwards
  // shows the row's key there.
  SendMessageW(Item(IDC_KEY_LIST), CB_SETCURSEL, KeyListRow(command.key), 0);
  SetChecked(IDC_ALT, command.alt);
  SetChecked(IDC_ZIVA, command.ziva);
  SetChecked(IDC_SHIFT, command.shift);
  return Ask();
}

void KeyCommandDialog::ShowKeyInput() {
  // Exactly one of the two inputs is visible, following the list radio button; SW_SHOWNA shows a
  // control without activating it.
  const bool from_list = IsChecked(IDC_KEY_FROM_LIST);
  ShowWindow(Item(IDC_KEY_FIELD), from_list ? SW_HIDE : SW_SHOWNA);
  ShowWindow(Item(IDC_KEY_LIST), from_list ? SW_SHOWNA : SW_HIDE);
}

bool KeyCommandDialog::OnCommand(int control, int notification) {
  // Either radio button re-runs the toggle; every other control and notification returns false.
  if ((control == IDC_KEY_BY_PRESS || control == IDC_KEY_FROM_LIST) && notification == BN_CLICKED) {
    ShowKeyInput();
    return true;
  }
  return false;
}

std::wstring KeyCommandDialog::ChosenKey() const {
  if (!IsChecked(IDC_KEY_FROM_LIST)) return ControlText(IDC_KEY_FIELD);
  // No selection gives a negative row, which, like a row past the end, yields an empty key.
  const int row = ComboSelection(IDC_KEY_LIST);
  const std::vector<std::wstring> rows = KeyListRows();
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : L"";
}

// Nothing is validated here, so OK always succeeds; the hidden input's text is ignored and only
// the key of the ticked way is stored.
bool KeyCommandDialog::OnOK() {
  accepted_.name = ControlText(IDC_COMMAND_NAME);
  accepted_.window_class = ControlText(IDC_WINDOW_CLASS);
  accepted_.key = ChosenKey();
  accepted_.alt = IsChecked(IDC_ALT);
  accepted_.ziva = IsChecked(IDC_ZIVA);
  accepted_.shift = IsChecked(IDC_SHIFT);
  return true;
}

}  // namespace zorvik
