// A PressSink that records every press it is given.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controller/core/receiver/press_sink.h"

namespace zorvik {

struct RecordedPress {
  std::wstring remote;
  std::wstring button;
  int repeat = 0;
  bool select = false;
};

class RecordingPressSink : public PressSink {
 public:
  void DispatchPress(const std::wstring& remote, const std::wstring& button, int repeat,
                     bool select) override {
    presses.push_back({remote, button, repeat, select});
    if (on_press) on_press();
  }

  std::vector<int> Repeats() const {
    std::vector<int> repeats;
    for (const auto& press : presses) repeats.push_back(press.repeat);
    return repeats;
  }

  std::vector<RecordedPress> presses;
  std::function<void()> on_press;  // runs inside the call, as a dispatcher's message loop would
};

}  // namespace zorvik
