// Every parameter dialog of new commands, made once at start-up and kept for the program's
// lifetime, chosen by the command's dialog kind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/core/authoring/parameter_dialogs.h"
#include "controller/ui/command_dialogs/application_window_dialog.h"
#include "controller/ui/command_dialogs/cursor_position_dialog.h"
#include "controller/ui/command_dialogs/device_command_dialog.h"
#include "controller/ui/command_dialogs/general_dialogs.h"
#include "controller/ui/command_dialogs/info_menu_dialog.h"
#include "controller/ui/command_dialogs/key_combination_dialog.h"
#include "controller/ui/command_dialogs/program_path_dialog.h"
#include "controller/ui/command_dialogs/sound_dialog.h"

namespace zorvik {

class CommandDialogs : public ParameterDialogs {
 public:
  // `preview` shows the information window for TKV_INFOMENU; `main_window` is the program's own
  // window, which the key dialog's window picker never takes. The device dialog scans through
  // `devices` and names the found devices from `device_names`.
  CommandDialogs(InfoPreview preview, std::function<HWND()> main_window, DeviceLister devices,
                 std::function<const TextGrid&()> device_names);

  // Makes every dialog, hidden and owned by `owner`, with the mixer's destination lines and the
  // volume controls of each for the sound dialog. False when one could not be made.
  bool Create(HWND owner, std::vector<std::wstring> destinations,
              VolumeControlNames volume_controls);

  // The dialog of `kind`; nothing for a kind without a dialog of its own here.
  std::optional<CommandValues> Ask(CommandKind kind) override;

 private:
  GeneralCommandDialog general_;
  ShutdownTimerDialog shutdown_timer_;
  MouseButtonDialog mouse_button_;
  WheelDialog wheel_;
  std::unique_ptr<SoundDialog> sound_;  // made with the mixer's lines
  CursorMoveDialog cursor_move_;
  CursorPositionDialog cursor_position_;
  KeyCombinationDialog key_combination_;
  ApplicationWindowDialog application_window_;
  ProgramPathDialog program_path_;
  InfoMenuDialog info_menu_;
  CommandTimerDialog command_timer_;
  MonitorDialog monitor_;
  DeviceCommandDialog device_command_;
};

}  // namespace zorvik
