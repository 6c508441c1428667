/*
 * Asks for the kind of a new project: the key-project button is ticked once when the dialog is
 * made, so each Ask starts from the last choice, and OK gives kMessageProject only when its button
 * is ticked, else kKeyProject.
 */
#include "maker/ui/dialogs/new_project_dialog.h"

#include "maker/core/module_project.h"
#include "maker/ui/dialogs/fill_dialogs_res.h"

namespace zorvik {

NewProjectDialog::NewProjectDialog() : MakerDialog(IDD_NEW_PROJECT, kClassName) {}

bool NewProjectDialog::OnInit() {
  SetChecked(IDC_KEY_PROJECT, true);
  return true;
}

std::optional<int> NewProjectDialog::Ask() {
  if (!ShowModally()) return std::nullopt;
  return IsChecked(IDC_MESSAGE_PROJECT) ? kMessageProject : kKeyProject;
}

}  // namespace zorvik
