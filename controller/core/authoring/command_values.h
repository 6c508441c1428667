// What the parameter dialog of each kind of new command gathers (see CommandKind), and the
// tail of the command string that those values write: the fields after the catalogue's head.
// Numbers and list rows are number fields, flags flag fields, texts counted texts; most kinds
// end with the delay and the repeat.
#pragma once

#include <string>
#include <variant>

#include "controller/core/authoring/command_tail.h"

namespace zorvik {

// Kind 1: nothing beyond the group "Общие".
struct DelayOnlyValues {
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 2: the countdown before a shutdown, 1..40 seconds.
struct CountdownValues {
  int seconds = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 3: the mouse button's row (kMouseButtonNames).
struct MouseButtonValues {
  int button = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 4: the wheel direction's row (kWheelDirectionNames).
struct WheelValues {
  int direction = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 5: a mixer line (the rows of the destination and of its volume control) and the step
// 0..255 of louder or quieter.
struct VolumeStepValues {
  int mixer_destination = 0;
  int mixer_control = 0;
  int step = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 6: the step in pixels 1..150, the direction's row (kCursorDirectionNames), and whether
// the cursor wraps to the opposite edge.
struct CursorMoveValues {
  int step = 1;
  int direction = 0;
  bool wrap = true;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 7: screen coordinates.
struct CursorPositionValues {
  int x = 0;
  int y = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 8: a key sent to the active window.
struct KeyForegroundValues {
  KeyCombination key;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 9: the window class of an application's window and the command's name, which follows
// the delay and repeat.
struct ApplicationWindowValues {
  std::wstring window_class;
  std::wstring command_name;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 10: a key sent to a window found by its class, and the two lines of the information
// window, stored as one text "upper|lower" after the delay and repeat.
struct KeyApplicationValues {
  std::wstring window_class;
  KeyCombination key;
  std::wstring upper_text;
  std::wstring lower_text;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 12: the program's full path.
struct ProgramPathValues {
  std::wstring program_path;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 14: the upper and the lower text of the information window.
struct InformationValues {
  std::wstring upper_text;
  std::wstring lower_text;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 15: a mixer line, as for kind 5, and the level 0..255 to set.
struct VolumeLevelValues {
  int mixer_destination = 0;
  int mixer_control = 0;
  int level = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 16: the command timer's action is the command's head; nothing beyond "Общие".
struct TimerValues {
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind 17: the monitor switch-off mode's row (kMonitorPowerNames).
struct MonitorValues {
  int mode = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// Kind -1: a device on the parallel port (its number and type text) and the command's row.
struct DeviceValues {
  int device_number = 0;
  std::wstring device_type;
  int device_command = 0;
  CommandTiming timing;
  std::wstring Tail() const;
};

// The values of any kind that has a dialog. Kinds 0 (refused before any dialog), 11 and 13 (no
// tree node leads to them) have none, and module commands build their whole string elsewhere.
using CommandValues =
    std::variant<DelayOnlyValues, CountdownValues, MouseButtonValues, WheelValues, VolumeStepValues,
                 CursorMoveValues, CursorPositionValues, KeyForegroundValues,
                 ApplicationWindowValues, KeyApplicationValues, ProgramPathValues,
                 InformationValues, VolumeLevelValues, TimerValues, MonitorValues, DeviceValues>;

// ".field.field..." as the values' own kind writes it.
std::wstring CommandTail(const CommandValues& values);

}  // namespace zorvik
