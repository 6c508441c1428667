#include "controller/core/timer/command_timer.h"

namespace zorvik {

namespace {

constexpr int kFirstInterval = 10;
constexpr int kLongestInterval = 240;
constexpr int kCountdownSeconds = 20;
constexpr int kWarningMinutes = 1;

}  // namespace

std::wstring TimedActionName(std::wstring_view action) {
  if (action == timed_actions::kComputerOff) return L"Выключение компьютера";
  if (action == timed_actions::kMonitorOff) return L"Выключение монитора";
  if (action == timed_actions::kSoundOff) return L"Выключение звука";
  if (action == timed_actions::kMonitorAndSoundOff) return L"Выключение монитора + звука";
  return L"Команда не опознана";
}

// The step is taken from what is left, so a press after the countdown has run down for a
// while picks the next interval above the remaining time. 0 switches the timer off.
int CommandTimer::NextInterval(int remaining_minutes, int chosen_minutes) {
  struct Step {
    int below;  // remaining minutes under this bound...
    int next;   // ...step to this interval
  };
  static constexpr Step kSteps[] = {{10, 10}, {15, 15}, {30, 30},   {45, 45},
                                    {60, 60}, {90, 90}, {120, 120}, {240, 240}};
  for (const Step& step : kSteps) {
    if (remaining_minutes < step.below) return step.next;
  }
  if (remaining_minutes == kLongestInterval) return 0;
  return chosen_minutes;
}

void CommandTimer::StepCommandTimer(std::wstring_view action) {
  if (!timer_.IsRunning()) {
    remaining_minutes_ = kFirstInterval;
    chosen_minutes_ = kFirstInterval;
    pending_action_ = action;
    timer_.Start();
    return;
  }
  pending_action_ = action;
  timer_.Stop();
  chosen_minutes_ = NextInterval(remaining_minutes_, chosen_minutes_);
  if (chosen_minutes_ == 0) pending_action_.clear();
  remaining_minutes_ = chosen_minutes_;
  if (chosen_minutes_ != 0) timer_.Start();
}

void CommandTimer::OnMinuteTick() {
  // A tick already queued when the timer was stopped must not count.
  if (!timer_.IsRunning()) return;
  --remaining_minutes_;
  if (remaining_minutes_ == kWarningMinutes && actions_.WarnOneMinuteBefore()) {
    notices_.ShowInfo(TimedActionName(pending_action_),
                      L"До выполнения осталась " + std::to_wstring(remaining_minutes_) + L" минута",
                      false, 3);
  }
  if (remaining_minutes_ > 0) return;
  timer_.Stop();
  Perform(pending_action_);
}

void CommandTimer::Perform(const std::wstring& action) {
  if (action == timed_actions::kComputerOff) {
    // The user still has the countdown window to cancel the shutdown.
    notices_.StartCountdown(kCountdownSeconds, timed_actions::kComputerOff);
  } else if (action == timed_actions::kMonitorOff) {
    actions_.MonitorOff();
  } else if (action == timed_actions::kSoundOff) {
    actions_.MuteSound();
  } else if (action == timed_actions::kMonitorAndSoundOff) {
    actions_.MuteSound();
    actions_.MonitorOff();
  } else {
    notices_.ShowInfo(L"Команда не опознана", L"Извините, команда не опознана", false, 3);
  }
}

}  // namespace zorvik
