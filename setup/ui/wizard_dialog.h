// TForm2: the wizard before the installation, four pages in one window: the licence agreement,
// the program's description, the install folder (chosen in TForm14 and checked before it is
// taken) and the WinLIRC option. WizardFlow decides the pages and buttons; the window shows
// them. "Отмена" asks with TForm3 first.
#pragma once

#include <string>

#include "common/ui/window.h"
#include "setup/core/wizard_flow.h"

namespace zorvik {

class WizardDialog : public ModalDialog {
 public:
  // `winlirc_shipped`: the archive holds WinLIRC; without it the option is cleared, disabled
  // and explained.
  WizardDialog(std::wstring folder_field, bool winlirc_shipped);

  // What the user chose, once Show returned IDOK.
  const std::wstring& folder_field() const { return flow_.folder_field(); }
  bool with_winlirc() const { return with_winlirc_; }

 private:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  bool OnOK() override;
  bool OnCancel() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void ShowFlow();
  void Next();
  void ChooseFolder();

  WizardFlow flow_;
  bool winlirc_shipped_;
  bool with_winlirc_ = false;
};

}  // namespace zorvik
