/*
 * Carries out the installation steps' requests with setup.exe's own dialogs and shell helpers,
 * holding the progress window and, while files unpack, an unpacking window. Windows opened here
 * are owned by the progress window once it has a handle and by the main window before that.
 * `main_` stays null until SetMainWindow is called, so anything shown earlier has no owner.
 */
#include "setup/app/win32_setup_host.h"

#include "common/ui/win32_notices.h"
#include "setup/ui/small_dialogs.h"
#include "setup/ui/wizard_dialog.h"
#include "setup/win32/setup_shell.h"

namespace zorvik {

// The progress window has a handle only once ShowProgressWindow has opened it, so notices move
// onto it from that point.
HWND Win32SetupHost::Owner() const { return progress_.hwnd() ? progress_.hwnd() : main_; }

std::optional<WizardResult> Win32SetupHost::RunWizard(const std::wstring& folder_field,
                                                      bool winlirc_shipped) {
  WizardDialog wizard(folder_field, winlirc_shipped);
  // Any result other than IDOK, such as a closed or cancelled wizard, gives no result, and the
  // caller keeps no folder choice.
  if (wizard.Show(main_) != IDOK) return std::nullopt;
  return WizardResult{wizard.folder_field(), wizard.with_winlirc()};
}

NoticeAnswer Win32SetupHost::Present(const Notice& notice, NoticeButtons buttons) {
  return ShowNotice(Owner(), notice, buttons);
}

void Win32SetupHost::ShowProgressWindow() { progress_.Open(main_); }

void Win32SetupHost::ShowProgress(int steps, const std::wstring& text) {
  progress_.SetProgress(steps, text);
}

void Win32SetupHost::BeginUnpacking() {
  // Each call makes a fresh window and drops any earlier one.
  unpacking_ = std::make_unique<UnpackingWindow>();
  unpacking_->Begin(Owner());
}

void Win32SetupHost::UnpackingFile(const std::wstring& name, size_t index, size_t count) {
  // Calls outside a Begin/End pair find no window and are ignored.
  if (unpacking_) unpacking_->File(name, index, count);
}

void Win32SetupHost::EndUnpacking() {
  if (unpacking_) unpacking_->End();
  // Resetting after End makes later UnpackingFile calls do nothing until the next BeginUnpacking.
  unpacking_.reset();
}

std::wstring Win32SetupHost::ShellFolderPath(ShellFolder folder) {
  return UserShellFolder(folder);
}

bool Win32SetupHost::CreateShellLink(const std::wstring& link, const std::wstring& target,
                                     const std::wstring& working_folder) {
  return MakeShellLink(link, target, working_folder);
}

void Win32SetupHost::RefreshDesktop() { PostDesktopRefresh(); }

void Win32SetupHost::StartProgram(const std::wstring& path) { OpenWithShell(path); }

void Win32SetupHost::ShowFinished() {
  FinishedDialog finished;
  finished.Show(Owner());
}

}  // namespace zorvik
