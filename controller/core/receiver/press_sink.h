// Where a report of a remote button goes: the button-press dispatcher (`DispatchPress`).
#pragma once

#include <string>

namespace zorvik {

class PressSink {
 public:
  virtual ~PressSink() = default;
  // `repeat` is the pulse number of the press: 0 for its first report, then 1, 2, ... while the
  // button is held. `select` asks the dispatcher to find or create the remote and the button and
  // select them first.
  virtual void DispatchPress(const std::wstring& remote, const std::wstring& button, int repeat,
                             bool select) = 0;
};

}  // namespace zorvik
