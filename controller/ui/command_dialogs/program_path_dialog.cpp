#include "controller/ui/command_dialogs/program_path_dialog.h"

#include <cderr.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "controller/ui/command_dialogs/general_dialogs_res.h"

namespace zorvik {
namespace {

// Pairs of description and pattern, ended by an empty pair.
constexpr wchar_t kProgramFilter[] = L"Программы *.exe\0*.exe\0";
constexpr size_t kPathBufferLength = 32768;

}  // namespace

ProgramPathDialog::ProgramPathDialog() : ParameterDialog(IDD_PROGRAM_PATH, kClassName, false) {}

bool ProgramPathDialog::OnCommand(int control, int notification) {
  if (control != IDC_BROWSE_EXE || notification != BN_CLICKED) return false;
  BrowseForProgram();
  return true;
}

void ProgramPathDialog::ReadValues(DialogValues& values) const {
  values.program_path = ControlText(IDC_EXE_PATH);
}

void ProgramPathDialog::BrowseForProgram() {
  std::vector<wchar_t> file(kPathBufferLength, L'\0');
  const std::wstring current = ControlText(IDC_EXE_PATH);
  if (current.size() < kPathBufferLength) current.copy(file.data(), current.size());

  OPENFILENAMEW request = {};
  request.lStructSize = sizeof request;
  request.hwndOwner = hwnd();
  request.lpstrFilter = kProgramFilter;
  request.nFilterIndex = 1;
  request.lpstrFile = file.data();
  request.nMaxFile = static_cast<DWORD>(file.size());
  request.Flags =
      OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  BOOL chosen = GetOpenFileNameW(&request);
  if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
    // The last path no longer starts the dialog (its folder is gone): open it without one.
    file.assign(file.size(), L'\0');
    chosen = GetOpenFileNameW(&request);
  }
  if (chosen) SetControlText(IDC_EXE_PATH, file.data());
}

}  // namespace zorvik
