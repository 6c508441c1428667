#include "controller/ui/menu_programs/open_program_dialog.h"

#include "common/ui/file_dialogs.h"
#include "controller/ui/menu_programs/menu_programs_res.h"

namespace zorvik {
namespace {

constexpr wchar_t kAddCaption[] = L"Добавление программы";
constexpr wchar_t kEditCaption[] = L"Редактирование ";
// Pairs of description and pattern, ended by an empty pair.
constexpr wchar_t kProgramFilter[] = L"Программы (*.exe)\0*.exe\0";

}  // namespace

OpenProgramDialog::OpenProgramDialog() : ModalDialog(IDD_OPEN_PROGRAM) {}

bool OpenProgramDialog::AskNew(HWND owner) { return Ask(owner, kAddCaption); }

bool OpenProgramDialog::AskEdit(HWND owner, const ProgramEntry& current) {
  entry_ = current;
  return Ask(owner, kEditCaption);
}

bool OpenProgramDialog::Ask(HWND owner, const wchar_t* caption) {
  caption_ = caption;
  return Show(owner) == IDOK;
}

bool OpenProgramDialog::OnInit() {
  SetWindowTextW(hwnd(), caption_);
  SetControlText(IDC_PROGRAM_PATH, entry_.path);
  SetControlText(IDC_PROGRAM_NAME, entry_.name);
  return true;
}

bool OpenProgramDialog::OnCommand(int control, int notification) {
  if (control == IDC_BROWSE_PROGRAM && notification == BN_CLICKED) {
    BrowseForProgram();
    return true;
  }
  if (control == IDCANCEL) KeepFields();  // the base still closes the dialog
  return false;
}

bool OpenProgramDialog::OnOK() {
  KeepFields();
  return true;
}

void OpenProgramDialog::KeepFields() {
  entry_ = {ControlText(IDC_PROGRAM_PATH), ControlText(IDC_PROGRAM_NAME)};
}

// The program folder is found from the program file; the current folder stays anyway.
void OpenProgramDialog::BrowseForProgram() {
  if (const auto chosen =
          AskForExistingFile(hwnd(), kProgramFilter, ControlText(IDC_PROGRAM_PATH))) {
    SetControlText(IDC_PROGRAM_PATH, *chosen);
  }
}

}  // namespace zorvik
