// A RepeatingTimer that only records; the test calls the tick function itself.
#pragma once

#include "controller/core/timer/repeating_timer.h"

namespace zorvik {

class FakeRepeatingTimer : public RepeatingTimer {
 public:
  void Start() override {
    running = true;
    ++starts;
  }
  void Stop() override { running = false; }
  bool IsRunning() const override { return running; }

  bool running = false;
  int starts = 0;
};

}  // namespace zorvik
