// A timer of the user-interface thread that ticks at a fixed interval until stopped. The
// interval and what a tick calls are set where the timer is made; the owner only starts and
// stops it.
#pragma once

namespace zorvik {

class RepeatingTimer {
 public:
  virtual ~RepeatingTimer() = default;
  // Starts a fresh period; a running timer starts its period over.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsRunning() const = 0;
};

}  // namespace zorvik
