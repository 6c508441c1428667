/*
 * Runs the installation wizard's one window from a WizardFlow. Each user action (ticking the
 * agreement, Next, Back, choosing a folder) first changes flow_, and ShowFlow then redraws the
 * page controls and the Back and Next buttons from it. kPages lists the controls of each page, so
 * showing a page means hiding the controls of every other page. The dialog ends with IDOK only
 * when flow_.Next() reports that the last page was passed. with_winlirc_ is captured at that
 * moment, so it is read after Show returns.
 */
#include "setup/ui/wizard_dialog.h"

#include <initializer_list>

#include "common/suite_contract.h"
#include "common/ui/win32_notices.h"
#include "setup/core/install_folder.h"
#include "setup/core/setup_messages.h"
#include "setup/core/wizard_texts.h"
#include "setup/ui/folder_browser.h"
#include "setup/ui/setup_look.h"
#include "setup/ui/setup_res.h"
#include "setup/ui/small_dialogs.h"

namespace zorvik {
namespace {

// Ties one wizard page to the dialog controls that make it up; ShowFlow shows the group only while
// flow_ is on that page.
struct PageControls {
  WizardPage page;
  std::initializer_list<int> controls;
};

// Each control appears in one group only. A control left out of this table is never shown or
// hidden by ShowFlow and keeps the state set by the dialog template.
constexpr PageControls kPages[] = {
    {WizardPage::kAgreement,
     {IDC_AGREEMENT_GROUP, IDC_AGREEMENT_LINE_1, IDC_AGREEMENT_LINE_2, IDC_LICENCE, IDC_ACCEPT}},
    {WizardPage::kDescription, {IDC_DESCRIPTION_GROUP, IDC_DESCRIPTION}},
    {WizardPage::kFolder,
     {IDC_FOLDER_GROUP, IDC_FOLDER_PICTURE, IDC_FOLDER_LABEL, IDC_FOLDER, IDC_CHOOSE_FOLDER}},
    {WizardPage::kDrivers,
     {IDC_DRIVERS_GROUP, IDC_WINLIRC, IDC_WINLIRC_HINT, IDC_WINLIRC_MISSING}},
};

}  // namespace

WizardDialog::WizardDialog(std::wstring folder_field, bool winlirc_shipped)
    : ModalDialog(IDD_WIZARD, L"TForm2"),
      flow_(std::move(folder_field)),
      winlirc_shipped_(winlirc_shipped) {}

// Every page's controls are filled once here, because pages are only hidden and shown later, never
// rebuilt.
bool WizardDialog::OnInit() {
  SetWindowTextW(hwnd(), SetupCaption().c_str());
  SetControlText(IDC_LICENCE, LicenceText());
  SetControlText(IDC_DESCRIPTION, DescriptionText(kSuiteVersion));
  SetControlText(IDC_FOLDER, flow_.folder_field());
  SetChecked(IDC_WINLIRC, winlirc_shipped_);
  // When nothing is shipped, the box is both cleared and disabled, so the user cannot tick it.
  EnableControl(IDC_WINLIRC, winlirc_shipped_);
  if (!winlirc_shipped_) SetControlText(IDC_WINLIRC_MISSING, WinlircMissingText());
  ShowFlow();
  return true;
}

// The controls of the page shown, the others hidden, and the buttons as the flow says.
void WizardDialog::ShowFlow() {
  for (const PageControls& page : kPages) {
    for (int control : page.controls) {
      bool shown = page.page == flow_.page();
      // The two hint lines on the driver page exclude each other. For example, on kDrivers with
      // winlirc_shipped_ false, IDC_WINLIRC_HINT stays hidden and IDC_WINLIRC_MISSING shows.
      if (control == IDC_WINLIRC_HINT) shown = shown && winlirc_shipped_;
      if (control == IDC_WINLIRC_MISSING) shown = shown && !winlirc_shipped_;
      ShowWindow(Item(control), shown ? SW_SHOW : SW_HIDE);
    }
  }
  // A button about to be disabled must not keep the focus.
  const HWND focus = GetFocus();
  EnableControl(IDC_BACK, flow_.back_enabled());
  EnableControl(IDC_NEXT, flow_.next_enabled());
  // WM_NEXTDLGCTL with lparam TRUE takes wparam as the window to focus, so the dialog manager also
  // moves its default-button state.
  if (focus && !IsWindowEnabled(focus)) {
    SendMessageW(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDCANCEL)), TRUE);
  }
}

void WizardDialog::Next() {
  // True means the last page was passed and the wizard is done; otherwise the flow has moved on
  // and the window is redrawn.
  if (flow_.Next()) {
    // Read while the dialog still exists. The winlirc_shipped_ guard keeps the answer false when
    // nothing was shipped.
    with_winlirc_ = winlirc_shipped_ && IsChecked(IDC_WINLIRC);
    EndModal(IDOK);
    return;
  }
  ShowFlow();
}

// The chosen folder must take the write-test file; then the field names its Zorvik folder.
void WizardDialog::ChooseFolder() {
  // The browser opens at the base folder that InstallBase derives from the current field.
  FolderBrowser browser(InstallBase(flow_.folder_field()));
  if (browser.Show(hwnd()) != IDOK) return;
  // Without a refusal, check.field is dereferenced unconditionally, so CheckInstallFolder has to
  // fill it in that case.
  const FolderCheck check = CheckInstallFolder(browser.chosen());
  if (check.refusal) {
    ShowNotice(hwnd(), *check.refusal, NoticeButtons::kOk);
    // A refused folder leaves both the field and the flow unchanged.
    return;
  }
  flow_.SetFolderField(*check.field);
  SetControlText(IDC_FOLDER, flow_.folder_field());
  // Redrawn so the buttons follow the flow after its folder field changed.
  ShowFlow();
}

// Returns false for controls it does not handle, which leaves them to ModalDialog.
bool WizardDialog::OnCommand(int control, int notification) {
  switch (control) {
    case IDC_ACCEPT:
      // Only clicks count; the box's own state after the click becomes the flow's accepted flag.
      if (notification == BN_CLICKED) {
        flow_.SetAccepted(IsChecked(IDC_ACCEPT));
        ShowFlow();
      }
      return true;
    case IDC_NEXT:
      Next();
      return true;
    case IDC_BACK:
      flow_.Back();
      ShowFlow();
      return true;
    case IDC_CHOOSE_FOLDER:
      ChooseFolder();
      return true;
    default:
      return false;
  }
}

// Enter presses "Далее>>" when it can be pressed; it never ends the wizard by itself.
bool WizardDialog::OnOK() {
  if (flow_.next_enabled()) Next();
  return false;
}

// Only "Нет" keeps the wizard.
bool WizardDialog::OnCancel() {
  StopDialog question;
  return question.Show(hwnd()) != IDNO;
}

// Paints the owner-drawn pictures. Any other message or item returns FALSE so default handling
// goes on.
INT_PTR WizardDialog::OnMessage(UINT message, WPARAM /*wparam*/, LPARAM lparam) {
  if (message != WM_DRAWITEM) return FALSE;
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
  if (item.CtlID == IDC_WIZARD_PICTURE) {
    DrawWizardPicture(item.hDC, item.rcItem);
  } else if (item.CtlID == IDC_FOLDER_PICTURE) {
    DrawFolderPicture(item.hDC, item.rcItem);
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace zorvik
