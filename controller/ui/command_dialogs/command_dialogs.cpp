#include "controller/ui/command_dialogs/command_dialogs.h"

#include <utility>

#include "controller/core/commands/catalogue.h"

namespace zorvik {

CommandDialogs::CommandDialogs(InfoPreview preview, std::function<HWND()> main_window,
                               DeviceLister devices,
                               std::function<const TextGrid&()> device_names)
    : key_combination_(std::move(main_window)),
      info_menu_(std::move(preview)),
      device_command_(std::move(devices), std::move(device_names)) {}

bool CommandDialogs::Create(HWND owner, std::vector<std::wstring> destinations,
                            VolumeControlNames volume_controls) {
  sound_ = std::make_unique<SoundDialog>(std::move(destinations), std::move(volume_controls));
  for (ModalDialog* dialog : std::initializer_list<ModalDialog*>{
           &general_, &shutdown_timer_, &mouse_button_, &wheel_, sound_.get(), &cursor_move_,
           &cursor_position_, &key_combination_, &application_window_, &program_path_, &info_menu_,
           &command_timer_, &monitor_, &device_command_}) {
    if (!dialog->Create(owner)) return false;
  }
  return true;
}

std::optional<DialogValues> CommandDialogs::Ask(int kind) {
  switch (kind) {
    case kDialogDelayOnly:
      return general_.Ask();
    case kDialogCountdown:
      return shutdown_timer_.Ask();
    case kDialogMouseButton:
      return mouse_button_.Ask();
    case kDialogWheel:
      return wheel_.Ask();
    case kDialogVolumeStep:
    case kDialogVolumeLevel:
      return sound_ ? sound_->Ask(kind) : std::nullopt;
    case kDialogCursorMove:
      return cursor_move_.Ask();
    case kDialogCursorPosition:
      return cursor_position_.Ask();
    case kDialogKeyForeground:
    case kDialogKeyApplication:
      return key_combination_.Ask(kind);
    case kDialogApplicationWindow:
      return application_window_.Ask();
    case kDialogProgramPath:
      return program_path_.Ask();
    case kDialogInformation:
      return info_menu_.Ask();
    case kDialogTimer:
      return command_timer_.Ask();
    case kDialogMonitor:
      return monitor_.Ask();
    case kDialogDevice:
      return device_command_.Ask();
    default:
      return std::nullopt;
  }
}

}  // namespace zorvik
