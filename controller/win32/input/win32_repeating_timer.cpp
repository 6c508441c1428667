#include "controller/win32/input/win32_repeating_timer.h"

#include <windows.h>

#include <map>

namespace zorvik {

namespace {

// A thread timer's callback only gets the id the system chose; the running timers by id.
// Everything runs on the user-interface thread, so no lock.
std::map<uintptr_t, Win32RepeatingTimer*>& RunningTimers() {
  static std::map<uintptr_t, Win32RepeatingTimer*> timers;
  return timers;
}

void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  Win32RepeatingTimer::Tick(static_cast<uintptr_t>(id));
}

}  // namespace

Win32RepeatingTimer::~Win32RepeatingTimer() { Stop(); }

void Win32RepeatingTimer::Start() {
  Stop();
  id_ = SetTimer(nullptr, 0, interval_ms_, TimerProc);
  if (id_ != 0) RunningTimers()[id_] = this;
}

void Win32RepeatingTimer::Stop() {
  if (id_ == 0) return;
  KillTimer(nullptr, id_);
  RunningTimers().erase(id_);
  id_ = 0;
}

void Win32RepeatingTimer::Tick(uintptr_t id) {
  const auto found = RunningTimers().find(id);
  // A tick of a timer stopped meanwhile.
  if (found == RunningTimers().end()) return;
  Win32RepeatingTimer& timer = *found->second;
  if (timer.on_tick_) timer.on_tick_();
}

}  // namespace zorvik
