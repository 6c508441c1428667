/*
 * Each kind's values write their own tail by chaining TailWriter calls in the exact field order
 * that kind's command string needs. CommandTail picks the held alternative through std::visit and
 * calls its Tail. Every Tail here calls DelayAndRepeat exactly once. For kinds 9 and 10 a counted
 * text follows it, so the delay and the repeat are not always the last fields.
 */
#include "controller/core/authoring/command_values.h"

namespace zorvik {

std::wstring DelayOnlyValues::Tail() const { return TailWriter().DelayAndRepeat(timing).text(); }

std::wstring CountdownValues::Tail() const {
  return TailWriter().Number(seconds).DelayAndRepeat(timing).text();
}

std::wstring MouseButtonValues::Tail() const {
  return TailWriter().Number(button).DelayAndRepeat(timing).text();
}

std::wstring WheelValues::Tail() const {
  return TailWriter().Number(direction).DelayAndRepeat(timing).text();
}

std::wstring VolumeStepValues::Tail() const {
  return TailWriter()
      .Number(mixer_destination)
      .Number(mixer_control)
      .Number(step)
      .DelayAndRepeat(timing)
      .text();
}

std::wstring CursorMoveValues::Tail() const {
  // The fields are positional: swapping step and direction, or moving the wrap flag, would still
  // build a string, but one whose fields mean something else.
  return TailWriter().Number(step).Number(direction).Flag(wrap).DelayAndRepeat(timing).text();
}

std::wstring CursorPositionValues::Tail() const {
  return TailWriter().Number(x).Number(y).DelayAndRepeat(timing).text();
}

std::wstring KeyForegroundValues::Tail() const {
  return TailWriter().Keys(key).DelayAndRepeat(timing).text();
}

std::wstring ApplicationWindowValues::Tail() const {
  // The command name is written after DelayAndRepeat, not before it with the window class.
  return TailWriter().Text(window_class).DelayAndRepeat(timing).Text(command_name).text();
}

std::wstring KeyApplicationValues::Tail() const {
  // The two information lines become one counted text joined by a single '|'. For example, upper
  // "A" and lower "" give "A|", and two empty lines give "|".
  return TailWriter()
      .Text(window_class)
      .Keys(key)
      .DelayAndRepeat(timing)
      .Text(upper_text + L"|" + lower_text)
      .text();
}

std::wstring ProgramPathValues::Tail() const {
  return TailWriter().Text(program_path).DelayAndRepeat(timing).text();
}

std::wstring InformationValues::Tail() const {
  return TailWriter().Text(upper_text).Text(lower_text).DelayAndRepeat(timing).text();
}

std::wstring VolumeLevelValues::Tail() const {
  return TailWriter()
      .Number(mixer_destination)
      .Number(mixer_control)
      .Number(level)
      .DelayAndRepeat(timing)
      .text();
}

std::wstring TimerValues::Tail() const { return TailWriter().DelayAndRepeat(timing).text(); }

std::wstring MonitorValues::Tail() const {
  return TailWriter().Number(mode).DelayAndRepeat(timing).text();
}

std::wstring DeviceValues::Tail() const {
  return TailWriter()
      .Number(device_number)
      .Text(device_type)
      .Number(device_command)
      .DelayAndRepeat(timing)
      .text();
}

std::wstring CommandTail(const CommandValues& values) {
  // The generic lambda is instantiated for every alternative, so each struct listed in
  // CommandValues must provide a Tail() const.
  return std::visit([](const auto& kind_values) { return kind_values.Tail(); }, values);
}

}  // namespace zorvik
