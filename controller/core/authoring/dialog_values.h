// What a command's parameter dialog gathered, and the dialogs as the command page asks them.
// Each dialog fills the members its kind uses (the others keep their defaults); the tail of
// the command string is built from them by BuildCommandTail.
#pragma once

#include <optional>
#include <string>

#include "controller/core/input/key_modifiers.h"

namespace zorvik {

struct DialogValues {
  // The group "Общие" of every dialog.
  int delay = 0;  // pulses before the command runs, 0..40
  bool repeat = false;

  // The dialog's own drop-down list: the chosen row's index (mouse button, scroll direction,
  // cursor direction, monitor switch-off mode), or for the shutdown countdown the seconds
  // (the row's index + 1).
  int choice = 0;

  // Sound commands (kinds 5 and 15): rows of the destination and volume-control lists, and the
  // step or the level 0..255.
  int mixer_destination = 0;
  int mixer_control = 0;
  int amount = 0;

  // Cursor movement (kind 6): step in pixels 1..150, and whether the cursor wraps to the
  // opposite edge.
  int step = 1;
  bool wrap = true;

  // Cursor position (kind 7), screen coordinates.
  int x = 0;
  int y = 0;

  // Key combinations (kinds 8 and 10): the key as its name (an unknown or empty name is 0).
  KeyModifiers modifiers;
  std::wstring key_name;

  // The window a command reaches by its class (kinds 9 and 10).
  std::wstring window_class;
  // Kind 9: the command's name. Kind 10: the two lines of the information window
  // (upper, lower). Kind 14: the upper and the lower text.
  std::wstring upper_text;
  std::wstring lower_text;

  // Kind 12: the program's full path.
  std::wstring program_path;

  // The device command (kind -1).
  int device_number = 0;
  std::wstring device_type;
  int device_command = 0;
};

// The parameter dialogs, made once and keeping their values between uses.
class ParameterDialogs {
 public:
  virtual ~ParameterDialogs() = default;
  // Prepares the dialog of `kind` as the kind needs (caption, labels, the window capture),
  // shows it modally and returns its values on "Ок"; nothing on Cancel or the close box.
  virtual std::optional<DialogValues> Ask(int kind) = 0;
};

}  // namespace zorvik
