// uninstall.exe's window: where the suite is installed, "Удалить" and "Закрыть". "Удалить" runs
// the uninstaller's core, which asks for confirmation and about the user's own data, refuses
// while the controller runs, and the window then lists what could not be removed.
#pragma once

#include <string>

#include "common/ui/window.h"
#include "setup/core/uninstaller.h"

namespace zorvik {

class UninstallWindow : public ModalDialog, private UninstallHost {
 public:
  UninstallWindow(Registry& registry, std::wstring product);

  // Once the window closed: whether the uninstaller's own file is still to be removed, which a
  // running program cannot do itself.
  bool own_file_left() const { return own_file_left_; }

 private:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  void Uninstall();
  void ShowLines(const std::vector<std::wstring>& lines);

  bool ControllerRunning() override;
  NoticeAnswer Present(const Notice& notice, NoticeButtons buttons) override;
  std::wstring ShellFolderPath(ShellFolder folder) override;

  Registry& registry_;
  std::wstring product_;
  bool own_file_left_ = false;
};

}  // namespace zorvik
