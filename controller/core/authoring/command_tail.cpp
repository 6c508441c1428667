/*
 * Builds the parameter tail of a command from its dialog's values, choosing the fields by dialog
 * kind. Most kinds end with the delay and repeat fields.
 */
#include "controller/core/authoring/command_tail.h"

#include "controller/core/commands/catalogue.h"

namespace zorvik {

std::wstring BuildCommandTail(int kind, const DialogValues& v) {
  TailWriter tail;
  switch (kind) {
    // These kinds have no fields of their own, only the delay and repeat.
    case kDialogDelayOnly:
    case kDialogTimer:
      break;
    case kDialogCountdown:  // `choice` holds the seconds
    case kDialogMouseButton:
    case kDialogWheel:
    case kDialogMonitor:
      tail.Number(v.choice);
      break;
    case kDialogVolumeStep:
    case kDialogVolumeLevel:
      tail.Number(v.mixer_destination).Number(v.mixer_control).Number(v.amount);
      break;
    case kDialogCursorMove:
      tail.Number(v.step).Number(v.choice).Flag(v.wrap);
      break;
    case kDialogCursorPosition:
      tail.Number(v.x).Number(v.y);
      break;
    case kDialogKeyForeground:
      tail.Keys(v);
      break;
    case kDialogApplicationWindow:  // the command's name follows the delay and repeat
      // The early return appends delay and repeat in the middle, not again at the end.
      return tail.Text(v.window_class).DelayAndRepeat(v).Text(v.upper_text).text();
    case kDialogKeyApplication:  // the information window's lines follow the delay and repeat
      return tail.Text(v.window_class)
          .Keys(v)
          .DelayAndRepeat(v)
          .Text(v.upper_text + L"|" + v.lower_text)
          .text();
    case kDialogProgramPath:
      // Text writes the length before the text, so a 5-character path gives a number field 5, then
      // the path, then delay and repeat.
      tail.Text(v.program_path);
      break;
    case kDialogInformation:
      tail.Text(v.upper_text).Text(v.lower_text);
      break;
    case kDialogDevice:
      tail.Number(v.device_number).Text(v.device_type).Number(v.device_command);
      break;
    default:
      // An unknown kind gives an empty tail, without even the delay and repeat.
      return {};
  }
  return tail.DelayAndRepeat(v).text();
}

}  // namespace zorvik
