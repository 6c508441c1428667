/*
 * Tracks the wizard's page and whether Back and Next are enabled; each change of page, licence
 * check or folder field recomputes the flags it affects.
 */
#include "setup/core/wizard_flow.h"

namespace zorvik {

void WizardFlow::SetAccepted(bool accepted) {
  accepted_ = accepted;
  if (page_ == WizardPage::kAgreement) next_enabled_ = accepted;
}

void WizardFlow::SetFolderField(std::wstring field) {
  folder_field_ = std::move(field);
  if (page_ == WizardPage::kFolder) next_enabled_ = accepted_ && !folder_field_.empty();
}

void WizardFlow::RequireFolder() {
  if (page_ == WizardPage::kFolder && folder_field_.empty()) next_enabled_ = false;
}

// On kDrivers, the last page, Next ends the wizard without moving; elsewhere the page steps by one
// enum value, e.g. kDescription (2) to kFolder (3), where RequireFolder disables Next while the
// field is empty.
bool WizardFlow::Next() {
  if (!next_enabled_) return false;
  if (page_ == WizardPage::kDrivers) return true;
  page_ = static_cast<WizardPage>(static_cast<int>(page_) + 1);
  back_enabled_ = true;
  next_enabled_ = accepted_;
  RequireFolder();
  return false;
}

void WizardFlow::Back() {
  if (!back_enabled_) return;
  page_ = static_cast<WizardPage>(static_cast<int>(page_) - 1);
  if (page_ == WizardPage::kAgreement) back_enabled_ = false;
  if (page_ != WizardPage::kFolder) next_enabled_ = true;
  RequireFolder();
}

}  // namespace zorvik
