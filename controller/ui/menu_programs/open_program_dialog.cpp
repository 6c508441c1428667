#include "controller/ui/menu_programs/open_program_dialog.h"

#include <cderr.h>
#include <commdlg.h>

#include <vector>

#include "controller/ui/menu_programs/menu_programs_res.h"

namespace zorvik {
namespace {

constexpr wchar_t kAddCaption[] = L"Добавление программы";
constexpr wchar_t kEditCaption[] = L"Редактирование ";
// Pairs of description and pattern, ended by an empty pair.
constexpr wchar_t kProgramFilter[] = L"Программы (*.exe)\0*.exe\0";
constexpr size_t kPathBufferLength = 32768;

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

void OpenProgramDialog::BrowseForProgram() {
  std::vector<wchar_t> file(kPathBufferLength, L'\0');
  const std::wstring current = ControlText(IDC_PROGRAM_PATH);
  if (current.size() < kPathBufferLength) current.copy(file.data(), current.size());

  OPENFILENAMEW request = {};
  request.lStructSize = sizeof request;
  request.hwndOwner = hwnd();
  request.lpstrFilter = kProgramFilter;
  request.nFilterIndex = 1;
  request.lpstrFile = file.data();
  request.nMaxFile = static_cast<DWORD>(file.size());
  // The program folder is found from the program file, but keep the current folder anyway.
  request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                  OFN_NOCHANGEDIR;
  BOOL chosen = GetOpenFileNameW(&request);
  if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
    // The typed path cannot start the dialog: open it without one.
    file.assign(file.size(), L'\0');
    chosen = GetOpenFileNameW(&request);
  }
  if (chosen) SetControlText(IDC_PROGRAM_PATH, file.data());
}

}  // namespace zorvik
