// The base of the command parameter dialogs: a dialog made once at start-up that keeps every
// value between openings, with the group "Общие" (the delay list and the repeat box) that all of
// them share.
#pragma once

#include <optional>

#include "controller/core/authoring/dialog_values.h"
#include "common/ui/window.h"

namespace zorvik {

class ParameterDialog : public ModalDialog {
 public:
  // `repeat_at_first`: whether the repeat box starts ticked. `class_name` is the window class
  // the template names (TKV_ON, ...).
  ParameterDialog(int template_id, const wchar_t* class_name, bool repeat_at_first);

  // Shows the dialog as it was last left (made here, without owner, unless Create made it
  // ahead); on "Ок" its values, on Cancel nothing, and every control goes back to what it held
  // when the dialog opened.
  std::optional<DialogValues> Ask();

 protected:
  // Fills the delay list (0..40, 0 chosen) and sets the repeat box; a dialog that overrides it
  // calls it first.
  bool OnInit() override;
  // The dialog's own controls into `values`; the group "Общие" is read by Ask.
  virtual void ReadValues(DialogValues& /*values*/) const {}

 private:
  bool repeat_at_first_;
};

}  // namespace zorvik
