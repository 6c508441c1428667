// A RepeatingTimer of the user-interface thread over SetTimer: the ticks arrive through the
// thread's message loop, so they never interrupt other work.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "controller/core/timer/repeating_timer.h"

namespace zorvik {

class Win32RepeatingTimer : public RepeatingTimer {
 public:
  explicit Win32RepeatingTimer(unsigned interval_ms, std::function<void()> on_tick = {})
      : interval_ms_(interval_ms), on_tick_(std::move(on_tick)) {}
  ~Win32RepeatingTimer() override;
  Win32RepeatingTimer(const Win32RepeatingTimer&) = delete;
  Win32RepeatingTimer& operator=(const Win32RepeatingTimer&) = delete;

  // For owners made after the timer (the tick usually calls the timer's owner).
  void SetOnTick(std::function<void()> on_tick) { on_tick_ = std::move(on_tick); }

  void Start() override;
  void Stop() override;
  bool IsRunning() const override { return id_ != 0; }

  // Called by the system's timer callback with the id it chose.
  static void Tick(uintptr_t id);

 private:
  unsigned interval_ms_;
  std::function<void()> on_tick_;
  uintptr_t id_ = 0;  // the system's timer id while running
};

}  // namespace zorvik
