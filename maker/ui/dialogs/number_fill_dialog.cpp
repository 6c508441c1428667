/*
 * Asks for a number fill of a column. Ask sets the caption and value label and resets the three
 * values each time, while the step buttons keep their last state. OK checks the start value, the
 * increase and the decrease as whole numbers in that order, stopping at the first bad one, and
 * only then copies all three and the step into accepted_.
 */
#include "maker/ui/dialogs/number_fill_dialog.h"

#include "maker/ui/dialogs/fill_dialogs_res.h"

namespace zorvik {

NumberFillDialog::NumberFillDialog() : MakerDialog(IDD_NUMBER_FILL, kClassName) {}

bool NumberFillDialog::OnInit() {
  SetChecked(IDC_STEP_SAME, true);
  return true;
}

std::optional<NumberFill> NumberFillDialog::Ask(const std::wstring& caption,
                                                const std::wstring& value_label) {
  if (!Ready()) return std::nullopt;
  SetWindowTextW(hwnd(), caption.c_str());
  SetControlText(IDC_VALUE_LABEL, value_label);
  SetControlText(IDC_START_VALUE, L"0");
  SetControlText(IDC_INCREASE, L"1");
  SetControlText(IDC_DECREASE, L"1");
  if (!ShowModally()) return std::nullopt;
  return accepted_;
}

bool NumberFillDialog::OnOK() {
  // The error names the start value by the label Ask set, e.g. "wParam".
  const std::optional<int32_t> start = WholeNumberIn(IDC_START_VALUE, ControlText(IDC_VALUE_LABEL));
  if (!start) return false;
  const std::optional<int32_t> increase = WholeNumberIn(IDC_INCREASE, L"увеличивается на");
  if (!increase) return false;
  const std::optional<int32_t> decrease = WholeNumberIn(IDC_DECREASE, L"уменшается на");
  if (!decrease) return false;
  // All three values are stored whatever step is chosen.
  accepted_.start = *start;
  accepted_.increase = *increase;
  accepted_.decrease = *decrease;
  // The increase button is checked first; with neither step button ticked the step is kSame.
  accepted_.step = IsChecked(IDC_STEP_INCREASE)   ? FillStep::kIncrease
                   : IsChecked(IDC_STEP_DECREASE) ? FillStep::kDecrease
                                                  : FillStep::kSame;
  return true;
}

}  // namespace zorvik
