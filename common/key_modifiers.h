// The modifier keys held with a key. Ziva is the Ctrl key. Command strings store the three as
// flag fields in the order Alt, Ziva, Shift (CommandReader::Modifiers reads them).
#pragma once

namespace zorvik {

struct KeyModifiers {
  bool ziva = false;
  bool shift = false;
  bool alt = false;

  bool none() const { return !ziva && !shift && !alt; }
  bool operator==(const KeyModifiers&) const = default;
};

}  // namespace zorvik
