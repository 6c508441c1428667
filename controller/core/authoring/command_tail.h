// Writing the parameter tail of a command: the fields after the catalogue's command head, and
// the pieces that several kinds of command share.
#pragma once

#include <cstdint>
#include <string>

#include "common/command_fields.h"
#include "common/key_modifiers.h"
#include "common/key_names.h"

namespace zorvik {

// The group "Общие" of every parameter dialog.
struct CommandTiming {
  int delay = 0;  // pulses before the command runs, 0..40
  bool repeat = false;
};

// A key with its modifiers; the key is held by its name (an unknown or empty name is 0).
struct KeyCombination {
  KeyModifiers modifiers;
  std::wstring key_name;
};

// Appends ".field" pieces in order: number fields, flag fields and counted texts (the text's
// length in characters as a number field, then the text unpadded).
class TailWriter {
 public:
  TailWriter& Number(int64_t value) { return Field(NumberField(value)); }
  TailWriter& Flag(bool flag) { return Field(FlagField(flag)); }
  TailWriter& Text(const std::wstring& text) {
    return Number(static_cast<int64_t>(text.size())).Field(text);
  }
  // The modifiers in the order Alt, Ziva, Shift, then the low 8 bits of the key's code.
  TailWriter& Keys(const KeyCombination& key) {
    return Flag(key.modifiers.alt)
        .Flag(key.modifiers.ziva)
        .Flag(key.modifiers.shift)
        .Number(KeyCode(key.key_name) & 0xFF);
  }
  TailWriter& DelayAndRepeat(const CommandTiming& timing) {
    return Number(timing.delay).Flag(timing.repeat);
  }
  TailWriter& Field(const std::wstring& field) {
    text_ += L'.';
    text_ += field;
    return *this;
  }
  std::wstring text() const { return text_; }

 private:
  std::wstring text_;
};

}  // namespace zorvik
