// What a dialog's controls hold at one moment, to put back when the user cancels: the texts of
// edits and labels, the ticks of check boxes and radio buttons, the rows and the choice of
// drop-down lists, and which controls are shown.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zorvik {

class ControlSnapshot {
 public:
  explicit ControlSnapshot(HWND dialog);
  void Restore() const;

 private:
  enum class Kind { kText, kTick, kList, kOther };
  struct Control {
    HWND window;
    Kind kind;
    bool visible;
    std::wstring text;
    LRESULT state;  // the tick, or the chosen row
    std::vector<std::wstring> rows;
  };
  std::vector<Control> controls_;
};

}  // namespace zorvik
