#include "controller/ui/settings/irda_driver_dialog.h"

#include "controller/ui/settings/SettingsRes.h"
#include "controller/ui/settings/winlirc_control.h"

namespace zorvik {

IrdaDriverDialog::IrdaDriverDialog() : ModalDialog(IDD_IRDADRIVER) {}

bool IrdaDriverDialog::OnInit() {
  const HWND ways = GetDlgItem(hwnd(), IDC_IRDA_WAY);
  SendMessageW(ways, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kExternalWinlirc));
  SendMessageW(ways, CB_SETCURSEL, 0, 0);
  return true;
}

bool IrdaDriverDialog::OnCommand(int control, int notification) {
  if (control != IDC_IRDA_SETUP || notification != BN_CLICKED) return false;
  SetUpSelected();
  return true;
}

bool IrdaDriverDialog::SetUpSelected() {
  if (SendDlgItemMessageW(hwnd(), IDC_IRDA_WAY, CB_GETCURSEL, 0, 0) != 0) return false;
  const HWND winlirc = FindWindowW(nullptr, kWinlircWindowTitle);
  if (!winlirc) return false;
  ShowWindow(winlirc, SW_SHOWNORMAL);
  SetForegroundWindow(winlirc);
  return true;
}

}  // namespace zorvik
