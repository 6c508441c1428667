/*
 * Shows a command module's details and lets the user pick one of its commands, along with the
 * shared timing and the information box. Ask makes the window and fills it from the details. It
 * then snapshots the controls and restores them on Cancel, so the delay and both boxes keep their
 * last confirmed values. On "Ок" it reads the command row, the delay row and both boxes. icon_
 * owns the bitmap the picture control shows.
 */
#include "controller/ui/command_dialogs/module_dialog.h"

#include <string>

#include "common/float_text.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/dpi.h"
#include "controller/ui/command_dialogs/control_snapshot.h"
#include "controller/ui/command_dialogs/module_dialog_res.h"

namespace zorvik {

ModuleCommandDialog::ModuleCommandDialog()
    : ParameterDialog(IDD_MODULE_COMMAND, kClassName, true) {}

// The picture control shows the bitmap until the window goes.
ModuleCommandDialog::~ModuleCommandDialog() { Destroy(); }

bool ModuleCommandDialog::OnInit() {
  ParameterDialog::OnInit();
  SetChecked(IDC_SHOW_COMMAND_INFO, true);
  // The picture control is sized before any bitmap is set, to 80 scaled to the screen, for example
  // 160 pixels at 192 DPI.
  SetWindowPos(Item(IDC_MODULE_ICON), nullptr, 0, 0, Scaled(kIconSize), Scaled(kIconSize),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void ModuleCommandDialog::ShowModule(const ModuleDetails& details) {
  const CommandModule& module = details.module;
  SetControlText(IDC_APPLICATION, module.application);
  SetControlText(IDC_AUTHOR, module.author);
  SetControlText(IDC_VERSION, FloatText(module.header.ver_module.ToDouble(), UserDecimalSeparator()));
  SetControlText(IDC_COMMAND_COUNT, std::to_wstring(module.CommandCount()));
  SetControlText(IDC_MODULE_FILE, details.file_name);
  // The old picture goes only once the control has let it go. A module brings one small
  // picture: it is enlarged to the screen's scale.
  UniqueBitmap icon = BitmapFromFileImage(module.icon, Scaled(kIconSize), Scaled(kIconSize));
  SendDlgItemMessageW(hwnd(), IDC_MODULE_ICON, STM_SETIMAGE, IMAGE_BITMAP,
                      reinterpret_cast<LPARAM>(icon.Get()));
  icon_ = std::move(icon);
  // Each Ask starts at row 0, the module's first command.
  SetComboItems(IDC_MODULE_COMMAND, details.CommandNames(), 0);
}

std::optional<ModuleChoice> ModuleCommandDialog::Ask(const ModuleDetails& details) {
  if (!Create(nullptr)) return std::nullopt;
  ShowModule(details);
  const ControlSnapshot opened(hwnd());
  if (Show() != IDOK) {
    opened.Restore();
    return std::nullopt;
  }
  ModuleChoice choice;
  // A row index into details.CommandNames(), in the order the list was filled.
  choice.command = ComboSelection(IDC_MODULE_COMMAND);
  // The delay is the row index, since row i of the delay list holds i.
  choice.delay = ComboSelection(IDC_DELAY);
  choice.repeat = IsChecked(IDC_REPEAT);
  choice.show_info = IsChecked(IDC_SHOW_COMMAND_INFO);
  return choice;
}

}  // namespace zorvik
