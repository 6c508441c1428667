// The two small windows of setup: TForm3, asked before the wizard is left, and TForm5, the
// closing window.
#pragma once

#include "common/ui/window.h"

namespace zorvik {

// "ПРЕКРАТИТЬ УСТАНОВКУ ?" with "Да" and "Нет": Show returns IDYES, IDNO, or IDCANCEL when it
// was closed otherwise.
class StopDialog : public ModalDialog {
 public:
  StopDialog();

 private:
  bool OnCommand(int control, int notification) override;
};

// "Установка завершена !" and "Ok".
class FinishedDialog : public ModalDialog {
 public:
  FinishedDialog();

 private:
  bool OnInit() override;
};

}  // namespace zorvik
