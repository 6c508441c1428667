// The wizard's pages and its two moving buttons, apart from the window: which page shows and
// whether "<<Назад" and "Далее>>" can be pressed.
//
// "Далее>>" moves on (and on the last page ends the wizard); it can be pressed only once the
// licence is accepted, and on the folder page only while the folder field holds a folder.
// "<<Назад" goes back; it cannot be pressed on the first page.
#pragma once

#include <string>

namespace zorvik {

enum class WizardPage { kAgreement = 1, kDescription, kFolder, kDrivers };

class WizardFlow {
 public:
  explicit WizardFlow(std::wstring folder_field) : folder_field_(std::move(folder_field)) {}

  WizardPage page() const { return page_; }
  bool back_enabled() const { return back_enabled_; }
  bool next_enabled() const { return next_enabled_; }
  const std::wstring& folder_field() const { return folder_field_; }

  // The agreement's check box changed.
  void SetAccepted(bool accepted);
  // The folder page's field took a new folder.
  void SetFolderField(std::wstring field);
  // "Далее>>": true when it ends the wizard (pressed on the last page).
  bool Next();
  void Back();

 private:
  void RequireFolder();

  WizardPage page_ = WizardPage::kAgreement;
  std::wstring folder_field_;
  bool accepted_ = false;
  bool back_enabled_ = false;
  bool next_enabled_ = false;
};

}  // namespace zorvik
