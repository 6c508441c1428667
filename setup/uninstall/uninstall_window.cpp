/*
 * Implements the uninstall window and, as its UninstallHost, the callbacks that RunUninstall calls
 * back into: the controller check, message boxes and shell folder paths. Pressing
 * IDC_UNINSTALL_REMOVE hands this object, the registry and product_ to RunUninstall. On success,
 * the results replace the list, the remove button is hidden and focus moves to Close.
 * own_file_left_ is set only after a completed uninstall, so main reads false when the window
 * closed without one.
 */
#include "setup/uninstall/uninstall_window.h"

#include "common/suite_contract.h"
#include "common/ui/win32_notices.h"
#include "setup/uninstall/uninstall_res.h"
#include "setup/win32/setup_shell.h"

namespace zorvik {

UninstallWindow::UninstallWindow(Registry& registry, std::wstring product)
    : ModalDialog(IDD_UNINSTALL, L"ZorvikUninstall"),
      registry_(registry),
      product_(std::move(product)) {}

bool UninstallWindow::OnInit() {
  SetControlText(IDC_UNINSTALL_FOLDER, product_);
  ShowLines({L"Будут удалены файлы программы, её ярлыки и записи в реестре.",
             L"Ваши пульты, список программ меню и настройки",
             L"можно сохранить для новой установки.",
             L"Закройте Zorvik перед удалением."});
  return true;
}

void UninstallWindow::ShowLines(const std::vector<std::wstring>& lines) {
  SetListItems(IDC_UNINSTALL_RESULTS, lines, -1);
}

void UninstallWindow::Uninstall() {
  const UninstallReport report = RunUninstall(*this, registry_, product_);
  // A refused or declined uninstall leaves the window as it was, so the user can try again.
  if (!report.uninstalled) return;
  std::vector<std::wstring> lines = {L"Программа Zorvik удалена."};
  for (const std::wstring& file : report.not_removed) {
    lines.push_back(L"Не удалось удалить: " + file);
  }
  own_file_left_ = report.uninstaller_left;
  if (own_file_left_) {
    lines.push_back(L"Файл uninstall.exe будет удалён после закрытия этого окна.");
  }
  ShowLines(lines);
  ShowWindow(Item(IDC_UNINSTALL_REMOVE), SW_HIDE);
  // Focus leaves the button that was just hidden.
  SendMessageW(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDCANCEL)), TRUE);
}

bool UninstallWindow::OnCommand(int control, int /*notification*/) {
  if (control != IDC_UNINSTALL_REMOVE) return false;
  Uninstall();
  return true;
}

bool UninstallWindow::ControllerRunning() {
  return FindWindowW(kControllerWindowClass, nullptr) != nullptr;
}

NoticeAnswer UninstallWindow::Present(const Notice& notice, NoticeButtons buttons) {
  return ShowNotice(hwnd(), notice, buttons);
}

std::wstring UninstallWindow::ShellFolderPath(ShellFolder folder) {
  return UserShellFolder(folder);
}

}  // namespace zorvik
