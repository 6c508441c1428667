// The command timer (`TimerCMD`): one countdown in whole minutes that performs a timed action
// when it runs out. Each press of a timer button steps it to the next longer interval, and
// past the longest one switches it off.
#pragma once

#include <string>
#include <string_view>

#include "controller/core/platform/user_notices.h"
#include "controller/core/timer/repeating_timer.h"

namespace zorvik {

// The action words of "TIMER__.OFF_WNS".
namespace timed_actions {
inline constexpr std::wstring_view kComputerOff = L"OFF____";
inline constexpr std::wstring_view kMonitorOff = L"MOFF___";
inline constexpr std::wstring_view kSoundOff = L"AOFF___";
inline constexpr std::wstring_view kMonitorAndSoundOff = L"MAOFF__";
}  // namespace timed_actions

// What the timer asks of the controller when it warns and when it runs out.
class TimedActions {
 public:
  virtual ~TimedActions() = default;
  // WM_SYSCOMMAND / SC_MONITORPOWER with 2 to the main window.
  virtual void MonitorOff() = 0;
  // Mutes destination line 0 of the mixer (set, not toggled).
  virtual void MuteSound() = 0;
  // The setting `Time1`: warn one minute before the action.
  virtual bool WarnOneMinuteBefore() = 0;
};

// The Russian name of a timed action word, or "Команда не опознана".
std::wstring TimedActionName(std::wstring_view action);

class CommandTimer {
 public:
  // `minute_timer` ticks every 60 seconds and calls OnMinuteTick.
  CommandTimer(RepeatingTimer& minute_timer, TimedActions& actions, UserNotices& notices)
      : timer_(minute_timer), actions_(actions), notices_(notices) {}

  // One press of a timer button with its action word.
  void StepCommandTimer(std::wstring_view action);
  // The 60-second tick (`TimerCMDTimer`).
  void OnMinuteTick();

  bool IsRunning() const { return timer_.IsRunning(); }
  // The interval last chosen; 0 after a press switched the timer off.
  int ChosenMinutes() const { return chosen_minutes_; }
  int RemainingMinutes() const { return remaining_minutes_; }
  const std::wstring& PendingAction() const { return pending_action_; }

 private:
  static int NextInterval(int remaining_minutes, int chosen_minutes);
  void Perform(const std::wstring& action);

  RepeatingTimer& timer_;
  TimedActions& actions_;
  UserNotices& notices_;
  int remaining_minutes_ = 0;
  int chosen_minutes_ = 0;
  std::wstring pending_action_;
};

}  // namespace zorvik
