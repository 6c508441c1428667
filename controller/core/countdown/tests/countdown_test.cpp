/*
 * Exercises Countdown against a fake desktop that records power actions, with a counter of
 * close_program calls. The tests drive it the way its window would, through StartCountdown, Tick,
 * OnRemoteRole and Close. They check the visible state, the seconds line, the recorded actions and
 * the order of change reports. Two further tests check SecondsFromText and CountdownHints on their
 * own.
 */
#include "controller/core/countdown/countdown.h"

#include <gtest/gtest.h>

#include "common/data/menu_roles.h"
#include "controller/core/testing/fake_desktop.h"

namespace zorvik {
namespace {

// Digit roles counted from kRoleDigit1, which RoleDigit maps to the digits 5, 3 and 7.
constexpr int kDigit5 = kRoleDigit1 + 4;
constexpr int kDigit3 = kRoleDigit1 + 2;
constexpr int kDigit7 = kRoleDigit1 + 6;

class CountdownTest : public ::testing::Test {
 protected:
  FakeDesktop desktop;
  int program_closes = 0;
  // The callback only counts calls, so each test can check whether, and how often, the program was
  // asked to close.
  Countdown countdown{desktop, [this] { ++program_closes; }};

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) countdown.Tick();
  }
  void Roles(std::initializer_list<int> roles) {
    for (int role : roles) countdown.OnRemoteRole(role);
  }
  // Ended means the countdown is both hidden and no longer asking for the one-second timer.
  bool Ended() const { return !countdown.visible() && !countdown.ticking(); }
};

TEST_F(CountdownTest, CountsDownThenSwitchesOffAndClosesTheProgram) {
  countdown.StartCountdown(3, countdown_actions::kOff);
  EXPECT_TRUE(countdown.visible());
  EXPECT_TRUE(countdown.ticking());
  EXPECT_EQ(countdown.code(), L"OFF____");
  EXPECT_EQ(countdown.action_text(), L"ВЫКЛ");
  EXPECT_EQ(countdown.highlighted(), CountdownLine::kAction);
  EXPECT_EQ(countdown.SecondsText(), L"3");

  // Two ticks from 3 leave 1; the action waits for the tick that reaches 0.
  Ticks(2);
  EXPECT_EQ(countdown.SecondsText(), L"1");
  EXPECT_TRUE(desktop.power.empty());
  EXPECT_EQ(program_closes, 0);

  countdown.Tick();
  EXPECT_EQ(desktop.power, std::vector{PowerAction::kShutdown});
  EXPECT_EQ(program_closes, 1);
  EXPECT_TRUE(Ended());

  countdown.Tick();  // a late tick of a stopped timer does nothing more
  EXPECT_EQ(desktop.power.size(), 1u);
}

TEST_F(CountdownTest, EachActionWordHasItsLineAndSystemAction) {
  struct Case {
    const wchar_t* code;
    const wchar_t* text;
    PowerAction action;
    bool program_closes;
  };
  // After sleep the controller keeps running for the user who wakes the computer.
  const Case cases[] = {
      {L"OFF____", L"ВЫКЛ", PowerAction::kShutdown, true},
      {L"REB____", L"ПЕРЕЗАГРУЗКА", PowerAction::kReboot, true},
      {L"SPR____", L"СПЯЩИЙ РЕЖИМ", PowerAction::kSleep, false},
      {L"EXIT___", L"ВЫХОД ПОЛЬЗОВАТЕЛЯ", PowerAction::kLogOff, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text);
    desktop.power.clear();
    program_closes = 0;
    // Starting at 0 performs at the first tick, since Tick clamps 0 - 1 back to 0. Each case
    // starts after the previous one has ended, so no start is ignored.
    countdown.StartCountdown(0, c.code);
    EXPECT_EQ(countdown.action_text(), c.text);
    countdown.Tick();  // StartCountdown(0, ...) acts at the first tick
    EXPECT_EQ(desktop.power, std::vector{c.action});
    EXPECT_EQ(program_closes, c.program_closes ? 1 : 0);
    EXPECT_TRUE(Ended());
  }
}

TEST_F(CountdownTest, UnknownWordKeepsThePreviousLineAndPerformsNothing) {
  countdown.StartCountdown(5, countdown_actions::kReboot);
  countdown.Close();
  // The reboot countdown was closed first, so this start is not ignored; the unknown word replaces
  // code_ but leaves the reboot action text.
  countdown.StartCountdown(1, L"HALT___");
  EXPECT_EQ(countdown.code(), L"HALT___");
  EXPECT_EQ(countdown.action_text(), L"ПЕРЕЗАГРУЗКА");
  countdown.Tick();
  EXPECT_TRUE(desktop.power.empty());
  EXPECT_EQ(program_closes, 0);
  EXPECT_TRUE(Ended());
}

TEST_F(CountdownTest, NegativeSecondsShowAsZeroAndActAtTheFirstTick) {
  countdown.StartCountdown(-5, countdown_actions::kOff);
  EXPECT_EQ(countdown.SecondsText(), L"0");
  countdown.Tick();
  EXPECT_EQ(desktop.power.size(), 1u);
}

TEST_F(CountdownTest, SecondStartIsIgnoredWhileOpenAndWorksAfterACancel) {
  countdown.StartCountdown(30, countdown_actions::kOff);
  countdown.Tick();
  countdown.StartCountdown(5, countdown_actions::kReboot);
  EXPECT_EQ(countdown.SecondsText(), L"29");
  EXPECT_EQ(countdown.code(), L"OFF____");

  // Down then Right chooses the timer line and starts typing.
  Roles({kRoleDown, kRoleRight});  // paused for typing: still the same countdown
  countdown.StartCountdown(5, countdown_actions::kReboot);
  EXPECT_TRUE(countdown.editing());
  EXPECT_EQ(countdown.code(), L"OFF____");

  // The first Left stops typing and restores the seconds; the second cancels the countdown.
  Roles({kRoleLeft, kRoleLeft});  // stop typing, then cancel
  EXPECT_TRUE(Ended());
  // A start after the cancel resets the highlight to the action line and counts again.
  countdown.StartCountdown(5, countdown_actions::kReboot);
  EXPECT_EQ(countdown.action_text(), L"ПЕРЕЗАГРУЗКА");
  EXPECT_EQ(countdown.SecondsText(), L"5");
  EXPECT_EQ(countdown.highlighted(), CountdownLine::kAction);
  EXPECT_TRUE(countdown.ticking());
}

TEST_F(CountdownTest, UpAndDownMoveTheHighlightRound) {
  countdown.StartCountdown(30, countdown_actions::kOff);
  // Up from kAction wraps to kCancel and then climbs back; Down runs the other way.
  const CountdownLine up[] = {CountdownLine::kCancel, CountdownLine::kTimer,
                              CountdownLine::kAction};
  for (CountdownLine line : up) {
    countdown.OnRemoteRole(kRoleUp);
    EXPECT_EQ(countdown.highlighted(), line);
  }
  const CountdownLine down[] = {CountdownLine::kTimer, CountdownLine::kCancel,
                                CountdownLine::kAction};
  for (CountdownLine line : down) {
    countdown.OnRemoteRole(kRoleDown);
    EXPECT_EQ(countdown.highlighted(), line);
  }
}

TEST_F(CountdownTest, CancellingNeverPerformsTheAction) {
  // "Отмена" anywhere, and "Выбор" on the cancel line.
  for (auto roles : {std::vector{kRoleLeft}, std::vector{kRoleUp, kRoleRight}}) {
    // Up moves from the action line to the cancel line, so Right in the second case chooses
    // cancel.
    countdown.StartCountdown(2, countdown_actions::kOff);
    for (int role : roles) countdown.OnRemoteRole(role);
    EXPECT_TRUE(Ended());
    // These ticks go nowhere because Hide stopped the timer.
    Ticks(3);
  }
  EXPECT_TRUE(desktop.power.empty());
  EXPECT_EQ(program_closes, 0);
}

TEST_F(CountdownTest, RolesWithoutAMeaningHereChangeNothing) {
  countdown.StartCountdown(30, countdown_actions::kOff);
  // Open menu, OK, Cancel and 99 have no case in TakeRole, and a digit counts only while typing.
  Roles({kNoMenuRole, kRoleOpenMenu, kRoleOk, kRoleCancel, kDigit5, 99});
  EXPECT_TRUE(countdown.visible());
  EXPECT_TRUE(countdown.ticking());
  EXPECT_FALSE(countdown.editing());
  EXPECT_EQ(countdown.highlighted(), CountdownLine::kAction);
  EXPECT_EQ(countdown.SecondsText(), L"30");

  countdown.Close();
  // Right would set the seconds to 0 if a hidden countdown still took roles.
  Roles({kRoleRight, kRoleDown});  // a hidden countdown takes no roles
  EXPECT_TRUE(Ended());
}

TEST_F(CountdownTest, ChoosingTheActionLinePerformsAtTheNextTick) {
  countdown.StartCountdown(12, countdown_actions::kReboot);
  countdown.OnRemoteRole(kRoleRight);
  // Choosing the action line only sets the seconds to 0; the desktop is called at the next tick.
  EXPECT_EQ(countdown.SecondsText(), L"0");
  EXPECT_TRUE(desktop.power.empty());
  countdown.Tick();
  EXPECT_EQ(desktop.power, std::vector{PowerAction::kReboot});
}

TEST_F(CountdownTest, TypingNewSeconds) {
  countdown.StartCountdown(40, countdown_actions::kOff);
  Roles({kRoleDown, kRoleRight});
  EXPECT_TRUE(countdown.editing());
  EXPECT_FALSE(countdown.ticking());
  EXPECT_EQ(countdown.SecondsText(), L"_");

  // These ticks are ignored because StartEditing set ticking_ to false.
  Ticks(5);  // a tick that slips through while paused does not count
  // Up, Down and OK are ignored while typing, so the highlight stays on the timer line and only
  // the digit is taken.
  Roles({kRoleUp, kRoleDown, kRoleOk, kDigit5});
  EXPECT_EQ(countdown.highlighted(), CountdownLine::kTimer);
  EXPECT_EQ(countdown.SecondsText(), L"5_");
  countdown.OnRemoteRole(kDigit3);
  EXPECT_EQ(countdown.SecondsText(), L"53_");

  countdown.OnRemoteRole(kRoleRight);
  EXPECT_FALSE(countdown.editing());
  EXPECT_TRUE(countdown.ticking());
  EXPECT_EQ(countdown.SecondsText(), L"53");
  EXPECT_TRUE(desktop.power.empty());
}

TEST_F(CountdownTest, TypingEndsWithTheThirdDigitOrFallsBackToTheSavedSeconds) {
  struct Case {
    const char* name;
    std::vector<int> roles;  // after starting to type at 40 seconds
    const wchar_t* seconds;
  };
  // Each case begins typing at 40 seconds. The digits 0, 0, 7 end typing by themselves as "007",
  // read as 7, and every other way back restores 40.
  const Case cases[] = {
      {"third digit resumes at once", {kRoleDigit0, kRoleDigit0, kDigit7}, L"7"},
      {"Выбор with nothing typed", {kRoleRight}, L"40"},
      {"Отмена after digits", {kDigit5, kRoleLeft}, L"40"},
      {"Отмена with nothing typed", {kRoleLeft}, L"40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Close first, so that each case's start is not ignored while the previous case's countdown is
    // still open.
    countdown.Close();
    countdown.StartCountdown(40, countdown_actions::kOff);
    Roles({kRoleDown, kRoleRight});
    for (int role : c.roles) countdown.OnRemoteRole(role);
    EXPECT_FALSE(countdown.editing());
    EXPECT_TRUE(countdown.ticking());
    EXPECT_TRUE(countdown.visible());
    EXPECT_EQ(countdown.SecondsText(), c.seconds);
  }
}

TEST_F(CountdownTest, TellsEachChangeAndAsksToCloseOnlyAfterTheLast) {
  std::vector<CountdownChange> changes;
  countdown.set_on_change([&](CountdownChange change) {
    changes.push_back(change);
    // Inside the callback no close has happened yet, and that holds even for kClosed.
    EXPECT_EQ(program_closes, 0);
  });
  countdown.OnRemoteRole(kRoleDown);  // hidden: nothing changes
  countdown.StartCountdown(2, L"OFF____");
  countdown.StartCountdown(5, L"OFF____");  // ignored while open
  // kNoMenuRole changes nothing but is still reported as kRole.
  countdown.OnRemoteRole(kNoMenuRole);
  // Two ticks from 2: the first reports kSecond, and the second performs, reports kClosed and only
  // then closes the program.
  countdown.Tick();
  countdown.Tick();
  EXPECT_EQ(changes, (std::vector{CountdownChange::kStarted, CountdownChange::kRole,
                                  CountdownChange::kSecond, CountdownChange::kClosed}));
  EXPECT_EQ(program_closes, 1);
}

TEST(SecondsFromTextTest, TextThatIsNotANumberCountsAsZero) {
  // from_chars accepts the leading zeros and the minus; a space, a trailing underscore, overflow
  // or a full-width digit all give 0.
  const std::pair<const wchar_t*, int> cases[] = {
      {L"53", 53}, {L"007", 7}, {L"-4", -4}, {L"+9", 9},          {L"", 0},   {L"_", 0},
      {L"5_", 0},  {L" 5", 0},  {L"abc", 0}, {L"99999999999", 0}, {L"５", 0},
  };
  for (const auto& [text, seconds] : cases) EXPECT_EQ(SecondsFromText(text), seconds) << text;
}

TEST(CountdownHintsTest, NameTheButtonsOfTheRolesOrAskToSetThemUp) {
  MenuRoleTable roles;
  roles.SetEntry(kRoleUp, L"RC5", L"CH+");
  roles.SetEntry(kRoleRight, L"RC5", L"OK");
  // Down and Left have no entry, so their hints carry the table's text for an unset role instead
  // of a button name.
  const std::array<std::wstring, 4> expected = {L"Вверх  CH+", L"Вниз не задано (настройте)) ",
                                                L"Выбор  OK", L"Отмена  не задано (настройте) "};
  EXPECT_EQ(CountdownHints(roles), expected);
}

}  // namespace
}  // namespace zorvik
