/*
 * Provides what every parameter dialog shares. OnInit fills the delay list and sets the repeat box
 * to its first state. ShowAndConfirm shows the dialog and undoes Cancel. Timing reads the group
 * back.
 */
#include "controller/ui/command_dialogs/parameter_dialog.h"

#include <string>
#include <vector>

#include "controller/ui/command_dialogs/control_snapshot.h"
#include "controller/ui/command_dialogs/parameter_dialog_res.h"

namespace zorvik {
namespace {

constexpr int kLongestDelay = 40;

}  // namespace

ParameterDialog::ParameterDialog(int template_id, const wchar_t* class_name, bool repeat_at_first)
    : ModalDialog(template_id, class_name), repeat_at_first_(repeat_at_first) {}

bool ParameterDialog::OnInit() {
  std::vector<std::wstring> delays;
  // Row i holds the text of i, so the chosen row is the delay itself: 41 rows for 0..40.
  for (int delay = 0; delay <= kLongestDelay; ++delay) delays.push_back(std::to_wstring(delay));
  SetComboItems(IDC_DELAY, delays, 0);
  SetChecked(IDC_REPEAT, repeat_at_first_);
  return true;
}

bool ParameterDialog::ShowAndConfirm() {
  if (!Create(nullptr)) return false;
  // Cancel and the close box leave the dialog as it was when it opened.
  const ControlSnapshot opened(hwnd());
  if (Show() != IDOK) {
    opened.Restore();
    return false;
  }
  return true;
}

CommandTiming ParameterDialog::Timing() const {
  // The delay is returned as the row index, which equals its value because of how OnInit fills the
  // list.
  return {ComboSelection(IDC_DELAY), IsChecked(IDC_REPEAT)};
}

}  // namespace zorvik
