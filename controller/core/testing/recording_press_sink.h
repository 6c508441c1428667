// A PressSink that records every press it is given.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "controller/core/receiver/press_sink.h"

namespace zorvik {

class RecordingPressSink : public PressSink {
 public:
  void Press(const ButtonPress& press) override {
    presses.push_back(press);
    deepest = std::max(deepest, ++depth);
    if (on_press) on_press();
    --depth;
  }

  std::vector<int> Repeats() const {
    std::vector<int> repeats;
    for (const auto& press : presses) repeats.push_back(press.repeat);
    return repeats;
  }

  std::vector<ButtonPress> presses;
  std::function<void()> on_press;  // runs inside the call, as a dispatcher's message loop would
  int depth = 0;                   // presses in progress
  int deepest = 0;
};

}  // namespace zorvik
