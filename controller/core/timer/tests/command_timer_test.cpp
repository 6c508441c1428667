/*
 * Tests CommandTimer by calling OnMinuteTick directly instead of waiting for real minutes, with a
 * FakeRepeatingTimer standing in for the minute timer. The fake also counts Start calls and
 * exposes a running flag. One recorder plays both TimedActions and UserNotices, so warnings,
 * countdowns and actions land in a single events list in the order they happened. Most cases reuse
 * the fixture's timer, and each leans on the previous run having left it stopped.
 */
#include "controller/core/timer/command_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/core/testing/fake_repeating_timer.h"

namespace zorvik {
namespace {

using Events = std::vector<std::wstring>;

// The timer's actions and notices in one order.
class RecordingActions : public TimedActions, public UserNotices {
 public:
  // Flattens the whole notice into one string, with the flag as 1 or 0, so a test compares it in
  // one go, e.g. "info title | text | 0 3".
  void ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                int seconds) override {
    events.push_back(L"info " + title + L" | " + text + L" | " + (unless_quiet ? L"1" : L"0") +
                     L" " + std::to_wstring(seconds));
  }
  void StartCountdown(int seconds, std::wstring_view action) override {
    events.push_back(L"countdown " + std::to_wstring(seconds) + L" " + std::wstring(action));
  }
  // Always answers kNo and records nothing.
  NoticeAnswer Present(const Notice&, NoticeButtons) override { return NoticeAnswer::kNo; }
  void MonitorOff() override { events.push_back(L"monitor off"); }
  void MuteSound() override { events.push_back(L"mute"); }
  // The one-minute warning is shown only when this is true.
  bool WarnOneMinuteBefore() override { return warn; }

  Events events;
  bool warn = false;
};

class CommandTimerTest : public ::testing::Test {
 protected:
  // Ticks the running countdown down to `remaining` minutes.
  void RunDownTo(int remaining) {
    while (timer.RemainingMinutes() > remaining) timer.OnMinuteTick();
  }

  FakeRepeatingTimer minute;
  RecordingActions actions;
  // Passing the same recorder twice is what puts notices and actions into one shared order.
  CommandTimer timer{minute, actions, actions};
};

TEST(TimedActionNameTest, NamesTheFourActions) {
  EXPECT_EQ(TimedActionName(L"OFF____"), L"Выключение компьютера");
  EXPECT_EQ(TimedActionName(L"MOFF___"), L"Выключение монитора");
  EXPECT_EQ(TimedActionName(L"AOFF___"), L"Выключение звука");
  EXPECT_EQ(TimedActionName(L"MAOFF__"), L"Выключение монитора + звука");
  EXPECT_EQ(TimedActionName(L"OFF"), L"Команда не опознана");
  EXPECT_EQ(TimedActionName(L""), L"Команда не опознана");
}

// Each press while running steps up from the remaining time (10 left gives 15, 15 gives 30, and so
// on up to 240). The ninth press finds 240 left, which is no bound's "below", so the result is 0.
TEST_F(CommandTimerTest, QuickPressesStepThroughTheIntervalsThenOff) {
  std::vector<int> chosen;
  for (int press = 0; press < 8; ++press) {
    timer.StepCommandTimer(L"OFF____");
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.RemainingMinutes(), timer.ChosenMinutes());
    chosen.push_back(timer.ChosenMinutes());
  }
  EXPECT_EQ(chosen, (std::vector<int>{10, 15, 30, 45, 60, 90, 120, 240}));
  // The first press starts the stopped timer, and each later press stops it and starts it again.
  EXPECT_EQ(minute.starts, 8);  // each press starts a fresh minute

  timer.StepCommandTimer(L"OFF____");
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.ChosenMinutes(), 0);
  EXPECT_EQ(timer.PendingAction(), L"");

  // Stopped again: the next press starts over at 10.
  timer.StepCommandTimer(L"MOFF___");
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.ChosenMinutes(), 10);
  EXPECT_TRUE(actions.events.empty());
}

TEST_F(CommandTimerTest, PressStepsAboveWhatIsLeft) {
  struct Case {
    int remaining, chosen;
  };
  // Pairs of minutes left and the interval expected, e.g. 7 left is under 10 so the result is 10,
  // and 50 left is under 60 so the result is 60.
  const Case cases[] = {{7, 10},  {1, 10},   {10, 15},   {14, 15},   {15, 30},
                        {29, 30}, {44, 45},  {50, 60},   {59, 60},   {60, 90},
                        {89, 90}, {90, 120}, {119, 120}, {120, 240}, {239, 240}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    CommandTimer fresh(minute, actions, actions);
    // The fake is shared with the previous case, which left it running; without this line the
    // first press would take the running branch.
    minute.running = false;
    // Presses until the interval reaches the target, then ticks down to it. For 44: 10, 15, 30,
    // 45, then one tick.
    do fresh.StepCommandTimer(L"AOFF___");
    while (fresh.ChosenMinutes() < c.remaining);
    while (fresh.RemainingMinutes() > c.remaining) fresh.OnMinuteTick();

    fresh.StepCommandTimer(L"AOFF___");
    EXPECT_EQ(fresh.ChosenMinutes(), c.chosen);
    EXPECT_EQ(fresh.RemainingMinutes(), c.chosen);
    EXPECT_TRUE(minute.running);
  }
}

// MOFF___ has run down to 3, so the AOFF___ press picks 10 (3 is under 10) and replaces the
// action.
TEST_F(CommandTimerTest, LatestPressDecidesTheAction) {
  timer.StepCommandTimer(L"MOFF___");
  RunDownTo(3);
  timer.StepCommandTimer(L"AOFF___");
  EXPECT_EQ(timer.ChosenMinutes(), 10);
  EXPECT_EQ(timer.PendingAction(), L"AOFF___");
  RunDownTo(1);
  EXPECT_TRUE(actions.events.empty());
  timer.OnMinuteTick();
  EXPECT_EQ(actions.events, (Events{L"mute"}));
  EXPECT_FALSE(timer.IsRunning());
}

// Both passes use the fixture's timer; the first pass ends with the action performed and the timer
// stopped, so the second press starts at 10 again.
TEST_F(CommandTimerTest, WarnsOneMinuteBeforeOnlyWithTheSetting) {
  for (bool warn : {false, true}) {
    SCOPED_TRACE(warn);
    actions.events.clear();
    actions.warn = warn;
    timer.StepCommandTimer(L"MOFF___");
    RunDownTo(2);
    EXPECT_TRUE(actions.events.empty());
    // This tick takes 2 left down to 1, the only point where the warning can come.
    timer.OnMinuteTick();
    if (warn) {
      EXPECT_EQ(actions.events,
                (Events{L"info Выключение монитора | До выполнения осталась 1 минута | 0 3"}));
    } else {
      EXPECT_TRUE(actions.events.empty());
    }
    actions.events.clear();
    timer.OnMinuteTick();
    EXPECT_EQ(actions.events, (Events{L"monitor off"}));
  }
}

// Nine ticks take the 10 minutes down to 1; the tenth performs the action.
TEST_F(CommandTimerTest, PerformsThePendingActionWhenTimeRunsOut) {
  struct Case {
    std::wstring action;
    Events expected;
  };
  const Case cases[] = {
      {L"OFF____", {L"countdown 20 OFF____"}},
      {L"MOFF___", {L"monitor off"}},
      {L"AOFF___", {L"mute"}},
      {L"MAOFF__", {L"mute", L"monitor off"}},
      {L"REBOOT_", {L"info Команда не опознана | Извините, команда не опознана | 0 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action);
    actions.events.clear();
    timer.StepCommandTimer(c.action);
    for (int minute_left = 10; minute_left > 1; --minute_left) timer.OnMinuteTick();
    EXPECT_TRUE(actions.events.empty());
    timer.OnMinuteTick();
    EXPECT_EQ(actions.events, c.expected);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.RemainingMinutes(), 0);
  }
}

// A tick before any press must not lower the count below zero, nor may one after the run-out.
TEST_F(CommandTimerTest, TickWhileStoppedDoesNothing) {
  timer.OnMinuteTick();
  timer.StepCommandTimer(L"OFF____");
  RunDownTo(0);
  ASSERT_EQ(actions.events.size(), 1u);
  timer.OnMinuteTick();
  EXPECT_EQ(actions.events.size(), 1u);
  EXPECT_EQ(timer.RemainingMinutes(), 0);
}

}  // namespace
}  // namespace zorvik
