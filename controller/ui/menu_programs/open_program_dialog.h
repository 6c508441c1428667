// The program dialog TKV_OPENPROGRAMM: a program's full path (typed or browsed for) and the
// name the on-screen menu shows for it. Nothing is checked: empty texts are accepted. The
// fields keep their contents from one use to the next, as the user left them.
#pragma once

#include "common/ui/window.h"
#include "controller/core/menu_programs/program_list.h"

namespace zorvik {

class OpenProgramDialog : public ModalDialog {
 public:
  OpenProgramDialog();

  // "Добавление программы" with the fields as last left; true on "Ок".
  bool AskNew(HWND owner);
  // "Редактирование " with the fields set to `current`; true on "Ок".
  bool AskEdit(HWND owner, const ProgramEntry& current);

  // The fields' texts when the dialog last closed.
  const ProgramEntry& entry() const { return entry_; }

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  bool OnOK() override;

 private:
  bool Ask(HWND owner, const wchar_t* caption);
  void KeepFields();
  void BrowseForProgram();

  const wchar_t* caption_ = L"";
  ProgramEntry entry_;
};

}  // namespace zorvik
