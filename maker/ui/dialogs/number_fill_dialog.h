// TKV_Param: a number fill of the wParam or lParam column: the start value and how the rows
// after the first go on from it.
#pragma once

#include <optional>
#include <string>

#include "maker/core/editor_values.h"
#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class NumberFillDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_Param";

  NumberFillDialog();

  // Shows the dialog captioned `caption` ("Заполнение wParam") with the value labelled
  // `value_label` ("wParam"), the start value reset to 0 and both steps to 1 and the method as
  // last chosen; on OK the fill, on Cancel nothing. OK wants every value to be a whole number.
  std::optional<NumberFill> Ask(const std::wstring& caption, const std::wstring& value_label);

 protected:
  bool OnInit() override;
  bool OnOK() override;

 private:
  NumberFill accepted_;
};

}  // namespace zorvik
