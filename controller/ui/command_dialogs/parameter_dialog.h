// The base of the command parameter dialogs: a dialog made once at start-up that keeps every
// value between openings, with the group "Общие" (the delay list and the repeat box) that all of
// them share.
#pragma once

#include "common/ui/window.h"
#include "controller/core/authoring/command_tail.h"

namespace zorvik {

class ParameterDialog : public ModalDialog {
 public:
  // `repeat_at_first`: whether the repeat box starts ticked. `class_name` is the window class
  // the template names (TKV_ON, ...).
  ParameterDialog(int template_id, const wchar_t* class_name, bool repeat_at_first);

 protected:
  // Shows the dialog as it was last left (made here, without owner, unless Create made it
  // ahead): true on "Ок", when the caller reads the values from the controls; on Cancel false,
  // and every control goes back to what it held when the dialog opened.
  bool ShowAndConfirm();
  // The group "Общие" as the controls hold it.
  CommandTiming Timing() const;

  // Fills the delay list (0..40, 0 chosen) and sets the repeat box; a dialog that overrides it
  // calls it first.
  bool OnInit() override;

 private:
  bool repeat_at_first_;
};

}  // namespace zorvik
