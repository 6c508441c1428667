// The parameter tail of a new command: the fields after the catalogue's command head, built
// from what the command's parameter dialog gathered.
#pragma once

#include <cstdint>
#include <string>

#include "common/command_fields.h"
#include "common/key_names.h"
#include "controller/core/authoring/dialog_values.h"

namespace zorvik {

// Appends ".field" pieces in order: number fields, flag fields and counted texts (the text's
// length in characters as a number field, then the text unpadded).
class TailWriter {
 public:
  TailWriter& Number(int64_t value) { return Field(NumberField(value)); }
  TailWriter& Flag(bool flag) { return Field(FlagField(flag)); }
  TailWriter& Text(const std::wstring& text) {
    return Number(static_cast<int64_t>(text.size())).Field(text);
  }
  TailWriter& Keys(const DialogValues& v) {
    return Flag(v.modifiers.alt)
        .Flag(v.modifiers.ziva)
        .Flag(v.modifiers.shift)
        .Number(KeyCode(v.key_name) & 0xFF);
  }
  TailWriter& DelayAndRepeat(const DialogValues& v) { return Number(v.delay).Flag(v.repeat); }
  TailWriter& Field(const std::wstring& field) {
    text_ += L'.';
    text_ += field;
    return *this;
  }
  std::wstring text() const { return text_; }

 private:
  std::wstring text_;
};

// ".field.field..." for the dialog kinds 1-10, 12, 14-17 and -1 (the device command). Numbers
// and list rows are number fields, flags flag fields, texts counted texts (their length in
// characters as a number field, ".", then the text unpadded); a key is stored as the low 8
// bits of its code. Kinds without a tail of their own give an empty text: 0 (refused before
// any dialog), 11 and 13 (no tree node leads to them), -2 (module commands build their whole
// string elsewhere) and every unknown kind.
std::wstring BuildCommandTail(int kind, const DialogValues& values);

}  // namespace zorvik
