/*
 * StopDialog ends its modal loop with the Yes or No identifier it received; other commands return
 * false. FinishedDialog only sets setup's caption.
 */
#include "setup/ui/small_dialogs.h"

#include "setup/ui/setup_look.h"
#include "setup/ui/setup_res.h"

namespace zorvik {

StopDialog::StopDialog() : ModalDialog(IDD_STOP, L"TForm3") {}

bool StopDialog::OnCommand(int control, int /*notification*/) {
  if (control != IDYES && control != IDNO) return false;
  EndModal(control);
  return true;
}

FinishedDialog::FinishedDialog() : ModalDialog(IDD_FINISHED, L"TForm5") {}

bool FinishedDialog::OnInit() {
  SetWindowTextW(hwnd(), SetupCaption().c_str());
  return true;
}

}  // namespace zorvik
