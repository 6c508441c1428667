// A button press as a value, and where presses go: the button-press dispatcher. Every source
// of presses (the receiver, the virtual remote, the button list, remotes to come) hands its
// presses to the same PressSink.
#pragma once

#include <string>

namespace zorvik {

// Where a press came from.
enum class PressSource {
  kReceiver,       // a report line of the IR receiver
  kVirtualRemote,  // the page "Эмулятор ПДУ"
  kButtonList,     // Enter or a double click in the main window's button list
  kPhone,          // a paired phone, through the phone remote's server
};

struct ButtonPress {
  std::wstring remote;
  std::wstring button;
  // The pulse number of the press: 0 for its first report, then 1, 2, ... while it is held.
  int repeat = 0;
  PressSource source = PressSource::kReceiver;

  bool operator==(const ButtonPress&) const = default;
};

class PressSink {
 public:
  virtual ~PressSink() = default;
  virtual void Press(const ButtonPress& press) = 0;
};

}  // namespace zorvik
