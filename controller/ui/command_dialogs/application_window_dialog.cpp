/*
 * Shows the dialog with its window picker running and, once it is confirmed, packs the picked
 * window class, the upper text and the timing into the command's values.
 */
#include "controller/ui/command_dialogs/application_window_dialog.h"

#include "controller/ui/command_dialogs/key_dialogs_res.h"

namespace zorvik {

ApplicationWindowDialog::ApplicationWindowDialog()
    : WindowPickerDialog(IDD_APPLICATION_WINDOW, kClassName, false, nullptr) {}

std::optional<ApplicationWindowValues> ApplicationWindowDialog::Ask() {
  if (!ShowPicking(true)) return std::nullopt;
  return ApplicationWindowValues{WindowClass(), UpperText(), Timing()};
}

}  // namespace zorvik
