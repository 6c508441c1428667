// Reading a command string by position: group at characters 1 to 7, action at 9 to 15, then
// 7-character fields joined by "."; a counted text is a number field with its length, ".",
// and that many characters, and shifts every later field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/key_modifiers.h"

namespace zorvik {

class CommandReader {
 public:
  explicit CommandReader(std::wstring_view command);

  std::wstring_view Group() const { return group_; }
  std::wstring_view Action() const { return action_; }

  // The next fields after the action, in order. A field that is missing (the string ends) or
  // a number that does not convert marks the reader as failed; later reads give empty values.
  std::wstring_view Field();
  int32_t Number();
  bool Flag();  // true only for "TRUE___"
  // Three flag fields: Alt, Ziva, Shift.
  KeyModifiers Modifiers();
  std::wstring_view CountedText();

  bool ok() const { return ok_; }

 private:
  std::wstring_view command_;
  std::wstring_view group_;
  std::wstring_view action_;
  size_t position_;
  bool ok_ = true;
};

// Whether a command with these delay and repeat fields acts at the report numbered `pulse`:
// "FALSE__" acts once at pulse = delay, "TRUE___" at every pulse from the delay on, any other
// repeat text never.
bool ActsAt(int32_t delay, std::wstring_view repeat, int pulse);

}  // namespace zorvik
