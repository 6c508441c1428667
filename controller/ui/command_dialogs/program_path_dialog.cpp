/*
 * Asks for a program's path, which the browse button fills in. After "Ок", Ask returns the field's
 * text, even if it is empty, with the shared timing.
 */
#include "controller/ui/command_dialogs/program_path_dialog.h"

#include "common/ui/file_dialogs.h"
#include "controller/ui/command_dialogs/general_dialogs_res.h"

namespace zorvik {
namespace {

// Pairs of description and pattern, ended by an empty pair.
constexpr wchar_t kProgramFilter[] = L"Программы *.exe\0*.exe\0";

}  // namespace

ProgramPathDialog::ProgramPathDialog() : ParameterDialog(IDD_PROGRAM_PATH, kClassName, false) {}

bool ProgramPathDialog::OnCommand(int control, int notification) {
  if (control != IDC_BROWSE_EXE || notification != BN_CLICKED) return false;
  BrowseForProgram();
  return true;
}

std::optional<ProgramPathValues> ProgramPathDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return ProgramPathValues{ControlText(IDC_EXE_PATH), Timing()};
}

void ProgramPathDialog::BrowseForProgram() {
  // The open-file dialog starts from the path already in the field. When it returns no path, the
  // field keeps what it held.
  if (const auto chosen = AskForExistingFile(hwnd(), kProgramFilter, ControlText(IDC_EXE_PATH))) {
    SetControlText(IDC_EXE_PATH, *chosen);
  }
}

}  // namespace zorvik
