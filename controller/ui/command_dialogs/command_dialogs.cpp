/*
 * Owns one of each parameter dialog and sends a command kind to the dialog that asks for it.
 * Create must run before Ask. It makes each dialog's window under the owner, and it builds the
 * sound dialog only at that point because that dialog needs the mixer's lines. Ask gives nothing
 * for kinds without a dialog here. It also gives nothing for the two volume kinds while the sound
 * dialog has not been built.
 */
#include "controller/ui/command_dialogs/command_dialogs.h"

#include <utility>

#include "common/commands/catalogue.h"

namespace zorvik {

// Only three dialogs take outside services: the key dialog gets the main-window getter, the
// information menu gets the preview, and the device dialog gets the lister and the names.
CommandDialogs::CommandDialogs(InfoPreview preview, std::function<HWND()> main_window,
                               DeviceLister devices,
                               std::function<const TextGrid&()> device_names)
    : key_combination_(std::move(main_window)),
      info_menu_(std::move(preview)),
      device_command_(std::move(devices), std::move(device_names)) {}

bool CommandDialogs::Create(HWND owner, std::vector<std::wstring> destinations,
                            VolumeControlNames volume_controls) {
  // The sound dialog is built before the loop, so its pointer is set by the time the loop reaches
  // it.
  sound_ = std::make_unique<SoundDialog>(std::move(destinations), std::move(volume_controls));
  for (ModalDialog* dialog : std::initializer_list<ModalDialog*>{
           &general_, &shutdown_timer_, &mouse_button_, &wheel_, sound_.get(), &cursor_move_,
           &cursor_position_, &key_combination_, &application_window_, &program_path_, &info_menu_,
           &command_timer_, &monitor_, &device_command_}) {
    // Stops at the first dialog that cannot be made. The dialogs before it are already made and
    // the ones after it are not.
    if (!dialog->Create(owner)) return false;
  }
  return true;
}

std::optional<CommandValues> CommandDialogs::Ask(CommandKind kind) {
  switch (kind) {
    case CommandKind::kDelayOnly:
      return general_.Ask();
    case CommandKind::kCountdown:
      return shutdown_timer_.Ask();
    case CommandKind::kMouseButton:
      return mouse_button_.Ask();
    case CommandKind::kWheel:
      return wheel_.Ask();
    case CommandKind::kVolumeStep:
      // One sound dialog serves both volume kinds and asks the step or the level question. Before
      // Create it is null, and nothing comes back.
      return sound_ ? sound_->AskStep() : std::nullopt;
    case CommandKind::kVolumeLevel:
      return sound_ ? sound_->AskLevel() : std::nullopt;
    case CommandKind::kCursorMove:
      return cursor_move_.Ask();
    case CommandKind::kCursorPosition:
      return cursor_position_.Ask();
    case CommandKind::kKeyForeground:
      // One key dialog serves both key kinds, asked in its foreground form here and in its
      // application form below.
      return key_combination_.AskForeground();
    case CommandKind::kApplicationWindow:
      return application_window_.Ask();
    case CommandKind::kKeyApplication:
      return key_combination_.AskApplication();
    case CommandKind::kProgramPath:
      return program_path_.Ask();
    case CommandKind::kInformation:
      return info_menu_.Ask();
    case CommandKind::kTimer:
      return command_timer_.Ask();
    case CommandKind::kMonitor:
      return monitor_.Ask();
    case CommandKind::kDevice:
      return device_command_.Ask();
    // These kinds fall through to the empty result below. So does any value that is not listed.
    case CommandKind::kNone:
    case CommandKind::kWinamp:
    case CommandKind::kMediaPlayer:
      break;
  }
  return std::nullopt;
}

}  // namespace zorvik
