// `TKV_IRDADRIVER`: chooses how infrared signals are received. The only way is the external
// WinLIRC driver, whose own window is where it is set up.
#pragma once

#include "common/ui/window.h"

namespace zorvik {

inline constexpr wchar_t kExternalWinlirc[] = L"Внешний драйвер WinLIRC";

class IrdaDriverDialog : public ModalDialog {
 public:
  IrdaDriverDialog();

  // "Настроить": shows WinLIRC's window in its normal state; false when WinLIRC is not running
  // or another way is selected.
  bool SetUpSelected();

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
};

}  // namespace zorvik
