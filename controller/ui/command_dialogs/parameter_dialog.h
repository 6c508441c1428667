// The base of the command parameter dialogs: a dialog made once at start-up that keeps every
// value between openings, with the group "Общие" (the delay list and the repeat box) that all of
// them share.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "controller/core/authoring/dialog_values.h"
#include "controller/ui/base/window.h"

namespace zorvik {

class ParameterDialog : public ModalDialog {
 public:
  // `repeat_at_first`: whether the repeat box starts ticked. `class_name` is the window class
  // the template names (TKV_ON, ...). Make the dialog with Create(owner) once, before the
  // first Ask: a dialog made only for one show would forget its values.
  ParameterDialog(int template_id, const wchar_t* class_name, bool repeat_at_first);

  // Shows the dialog as it was last confirmed; on "Ок" its values, on Cancel (the button, Esc
  // or the close box) nothing, and the controls go back to what they showed when it opened.
  std::optional<DialogValues> Ask();

 protected:
  // Fills the delay list (0..40, 0 chosen) and sets the repeat box; a dialog that overrides it
  // calls it first.
  bool OnInit() override;
  // The dialog's own controls into `values`; the group "Общие" is read by Ask.
  virtual void ReadValues(DialogValues& /*values*/) const {}

 private:
  // What a control shows: its text, check state, or list rows and chosen row.
  struct ControlState {
    HWND control = nullptr;
    std::wstring text;
    LRESULT check = BST_UNCHECKED;
    std::vector<std::wstring> rows;
    LRESULT selection = CB_ERR;
  };
  std::vector<ControlState> CaptureControls() const;
  static void RestoreControls(const std::vector<ControlState>& states);

  bool repeat_at_first_;
};

}  // namespace zorvik
