// TKV_MODULE, "Добавление команды из внешнего модуля": what a command module is (application,
// author, version, command count, file name and its icon, 80 x 80 pixels), the command to take
// from it, the delay, "Повтор этой команды" and whether the information window names the command
// when it runs. The delay and both boxes keep their last values; both boxes are ticked at first.
#pragma once

#include <optional>

#include "common/win32/unique_handle.h"
#include "controller/core/authoring/module_library.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

class ModuleCommandDialog : public ParameterDialog, public ModuleDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_MODULE";
  static constexpr int kIconSize = 80;  // at 96 DPI, scaled to the screen
  ModuleCommandDialog();
  ~ModuleCommandDialog() override;

  // Shows `details` with the first command chosen; the choice on "Ок", nothing on Cancel or the
  // close box, which leave the delay and the boxes as they were.
  std::optional<ModuleChoice> Ask(const ModuleDetails& details) override;

 protected:
  bool OnInit() override;

 private:
  void ShowModule(const ModuleDetails& details);

  UniqueBitmap icon_;
};

}  // namespace zorvik
