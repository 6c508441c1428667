// TKV_APPRAB: the window a command of an application goes to (kind 9), picked by clicking into
// it, and the command's name.
#pragma once

#include <optional>

#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/window_picker.h"

namespace zorvik {

class ApplicationWindowDialog : public WindowPickerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_APPRAB";

  // Unlike the key dialog, the picker here takes any window, the program's own included.
  ApplicationWindowDialog();

  // Shows the dialog with the picker running: on "Ок" the window class and the command's name;
  // nothing on Cancel.
  std::optional<ApplicationWindowValues> Ask();
};

}  // namespace zorvik
