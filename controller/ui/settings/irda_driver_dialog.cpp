/*
 * Offers one way to receive infrared signals in a combo box. On the setup button it brings an
 * already running WinLIRC window to the front in its normal state; any other command is left to
 * the base dialog.
 */
#include "controller/ui/settings/irda_driver_dialog.h"

#include "controller/ui/settings/SettingsRes.h"
#include "controller/ui/settings/winlirc_control.h"

namespace zorvik {

IrdaDriverDialog::IrdaDriverDialog() : ModalDialog(IDD_IRDADRIVER) {}

bool IrdaDriverDialog::OnInit() {
  SetComboItems(IDC_IRDA_WAY, {kExternalWinlirc}, 0);
  return true;
}

bool IrdaDriverDialog::OnCommand(int control, int notification) {
  if (control != IDC_IRDA_SETUP || notification != BN_CLICKED) return false;
  SetUpSelected();
  return true;
}

bool IrdaDriverDialog::SetUpSelected() {
  // Index 0 is the external WinLIRC entry, the only item OnInit puts in the list.
  if (ComboSelection(IDC_IRDA_WAY) != 0) return false;
  const HWND winlirc = FindWindowW(nullptr, kWinlircWindowTitle);
  if (!winlirc) return false;
  ShowWindow(winlirc, SW_SHOWNORMAL);
  SetForegroundWindow(winlirc);
  return true;
}

}  // namespace zorvik
