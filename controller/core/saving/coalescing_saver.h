// Saves a moment after a change rather than at once: the first change starts the timer, the
// changes that come before it ticks ride along, and the tick saves them all in one go. A crash
// then loses at most that moment, and a burst of edits costs one save.
#pragma once

#include <functional>

#include "controller/core/timer/repeating_timer.h"

namespace zorvik {

class CoalescingSaver {
 public:
  // How long the program's timer waits after the first change.
  static constexpr unsigned kDelayMilliseconds = 1000;

  // `timer` calls OnTick() when it runs out; `save` saves whatever is there to save.
  CoalescingSaver(RepeatingTimer& timer, std::function<void()> save)
      : timer_(timer), save_(std::move(save)) {}

  // Something changed: starts the timer unless a save is already waiting.
  void Changed();
  // The timer ran out: saves once.
  void OnTick();
  // Saves now when a change is waiting (nothing otherwise).
  void Flush();
  // Forgets a waiting change, for a caller that saves everything itself.
  void Cancel() { timer_.Stop(); }
  bool pending() const { return timer_.IsRunning(); }

 private:
  RepeatingTimer& timer_;
  std::function<void()> save_;
};

}  // namespace zorvik
