/*
 * Checks the dispatcher's handling of presses against fakes: how unknown names are added and
 * selected, which reports of a held button reach the menu or countdown, when a press stays
 * disarmed, which scenario runs, the confirmation sound and a full database. Ran() collects the
 * titles the information window showed, so each SYSINFO command that acted appears once per run.
 */
#include "controller/core/dispatcher/dispatcher.h"

#include <gtest/gtest.h>

#include "common/data/remote_database.h"
#include "controller/core/countdown/countdown.h"
#include "controller/core/menu/menu.h"
#include "controller/core/testing/executor_rig.h"
#include "controller/core/testing/fake_menu_parts.h"

namespace zorvik {
namespace {

// The main window and the sounds, as far as the dispatcher sees them.
class FakeUi : public DispatchUi, public PressSounds {
 public:
  // Records each interface call in order, as '+' for an append or a space for a selection,
  // followed by the index.
  std::vector<std::string> events;
  int selected_button = -1;  // what the button list shows
  PressFeedback feedback;
  std::vector<std::wstring> sounds;
  int tray_animations = 0;

  void RemoteAppended(int remote) override { events.push_back("remote+" + std::to_string(remote)); }
  void SelectRemote(int remote) override { events.push_back("remote " + std::to_string(remote)); }
  void ButtonAppended(int button) override { events.push_back("button+" + std::to_string(button)); }
  void SelectButton(int button) override {
    selected_button = button;
    events.push_back("button " + std::to_string(button));
  }
  void AnimateTray() override { ++tray_animations; }
  PressFeedback Feedback() override { return feedback; }
  void PlaySoundFile(const std::wstring& path) override { sounds.push_back(path); }
};

// A command whose every run shows in the information window.
constexpr wchar_t kOnce[] = L"INFORM_.SYSINFO.0000004.once.0000000..0000000.FALSE__";
// Same as kOnce except for its title and last field; HeldButtonRunsOnceOrOnEveryReport shows it
// acts at every report, while kOnce acts only at report 0.
constexpr wchar_t kHeld[] = L"INFORM_.SYSINFO.0000004.held.0000000..0000000.TRUE___";

class DispatcherTest : public ::testing::Test {
 protected:
  DispatcherTest() {
    // Count only role changes, which the tests take as one press handed to the countdown or the
    // menu.
    countdown.set_on_change([this](CountdownChange change) {
      if (change == CountdownChange::kRole) ++countdown_roles;
    });
    menu.set_on_change([this](MenuChange change) {
      if (change == MenuChange::kRole) ++menu_roles;
    });
  }

  // Remote "R" with button "B" whose first scenario holds both commands.
  void AddButtonWithCommands() {
    // A full remote list makes AppendRemote fail, and then nothing is added;
    // FullDatabaseAddsAndRunsNothing relies on that.
    const int remote = database.AppendRemote(L"R");
    if (remote == kNoRemote) return;
    database.Scenario(remote, database.AppendButton(remote, L"B"), 0) = {kOnce, kHeld};
  }
  void Press(const wchar_t* remote, const wchar_t* button, int repeat = 0) {
    dispatcher.Press({remote, button, repeat});
  }

  std::vector<std::wstring> Ran() const {
    std::vector<std::wstring> ran;
    for (const auto& info : rig.host.infos) ran.push_back(info.title);
    return ran;
  }

  void Hold(int reports) {
    for (int repeat = 0; repeat < reports; ++repeat) Press(L"R", L"B", repeat);
  }

  RemoteDatabase database;
  FakeUi ui;
  ExecutorRig rig;
  FakeMenuFiles files;
  FakeMenuHost menu_host;
  Countdown countdown{rig.desktop, [] {}};
  Menu menu{{files, rig.desktop, rig.bus, database.Roles(), menu_host, countdown}};
  int countdown_roles = 0, menu_roles = 0;
  // Declared after the countdown and menu it refers to, so both exist when it is built.
  Dispatcher dispatcher{{database, ui, ui, rig.executor, countdown, menu,
                         L"C:\\ZORVIK\\SERVICE\\Sound\\"}};
};

TEST_F(DispatcherTest, UnknownRemoteAndButtonAreCreatedSelectedAndRunNothing) {
  Press(L"R", L"B");
  EXPECT_EQ(database.RemoteCount(), 1);
  EXPECT_EQ(database.ButtonName(0, 0), L"B");
  EXPECT_EQ(database.SelectedRemote(), 0);
  EXPECT_EQ(database.SelectedButton(), 0);
  // Appending comes before selecting, first for the remote and then for the button.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"remote+0", "remote 0", "button+0", "button 0"}));
  EXPECT_TRUE(Ran().empty());
  EXPECT_EQ(ui.tray_animations, 1);

  ui.events.clear();
  Press(L"R", L"B ");  // names are never trimmed
  Press(L"R", L"B");
  EXPECT_EQ(database.ButtonCount(0), 2);
  // The known remote and button are only selected again, with no append event.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"remote 0", "button+1", "button 1", "remote 0",
                                                 "button 0"}));
}

TEST_F(DispatcherTest, HeldButtonRunsOnceOrOnEveryReport) {
  AddButtonWithCommands();
  Hold(6);
  // Report 0 runs both commands, and reports 1 to 5 each run only the held one, giving seven runs.
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"once", L"held", L"held", L"held", L"held",
                                              L"held", L"held"}));
}

TEST_F(DispatcherTest, OpenMenuTakesReportsZeroAndFromFourOnAndNeverRunsCommands) {
  AddButtonWithCommands();
  database.Roles().SetEntry(kRoleDown, L"R", L"B");
  menu.Show();
  // Report 0 goes to the menu and disarms the press; reports 1 and 2 are not routed, and nothing
  // runs while the press is disarmed.
  Hold(3);
  menu.Close();  // the menu closes in the middle of the press
  // With the menu closed, Route returns false for reports 4 to 6, yet RunScenario still sees the
  // press disarmed.
  for (int repeat = 3; repeat < 7; ++repeat) Press(L"R", L"B", repeat);
  EXPECT_EQ(menu_roles, 1);
  EXPECT_EQ(menu.list_window().highlighted_line(), 1) << "moved down once";
  EXPECT_TRUE(Ran().empty()) << "the press stays disarmed until a new press";

  menu.Show();
  menu_roles = 0;
  Hold(7);
  EXPECT_EQ(menu_roles, 4) << "reports 0, 4, 5, 6";
  menu.Close();
  Hold(1);
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"once", L"held"})) << "a new press runs again";
}

TEST_F(DispatcherTest, CountdownComesBeforeTheMenuAndUnassignedButtonsSendNoRole) {
  AddButtonWithCommands();
  // Both are open; Route checks the countdown first, so the menu never gets a role.
  countdown.StartCountdown(30, L"OFF____");
  menu.Show();
  Hold(1);
  // The button has no role yet, so the countdown is handed no role and stays open.
  EXPECT_EQ(countdown_roles, 1);
  EXPECT_TRUE(countdown.visible()) << "no role: nothing chosen";
  database.Roles().SetEntry(kRoleLeft, L"R", L"B");
  Hold(1);
  EXPECT_FALSE(countdown.visible()) << "cancelled by its role";
  EXPECT_EQ(menu_roles, 0);
  EXPECT_TRUE(Ran().empty());
}

TEST_F(DispatcherTest, OpenMenuButtonOpensTheMenuInsteadOfRunning) {
  AddButtonWithCommands();
  database.Roles().SetEntry(kRoleOpenMenu, L"R", L"B");
  // Report 0 opens the menu; reports 1 to 3 skip routing, and RunScenario does nothing while the
  // menu is visible.
  Hold(4);
  EXPECT_TRUE(menu.visible()) << "reports 1 to 3 are never routed";
  EXPECT_EQ(menu_roles, 0);
  Press(L"R", L"B", 4);
  EXPECT_FALSE(menu.visible()) << "report 4 is its role again: it closes the menu";
  EXPECT_TRUE(Ran().empty());
}

TEST_F(DispatcherTest, ConfirmationSound) {
  AddButtonWithCommands();
  ui.feedback = {true, true, L"click.wav"};
  // With only_new_press set, only report 0 plays a sound, and the path is the folder followed by
  // the file name.
  Hold(3);
  EXPECT_EQ(ui.sounds, (std::vector<std::wstring>{L"C:\\ZORVIK\\SERVICE\\Sound\\click.wav"}));
  ui.feedback.only_new_press = false;
  Hold(3);
  // Without only_new_press every report plays a sound: three more, four in all.
  EXPECT_EQ(ui.sounds.size(), 4u);
  ui.feedback = {false, false, L"click.wav"};
  Hold(1);
  ui.feedback = {true, false, L""};
  Hold(1);
  EXPECT_EQ(ui.sounds.size(), 4u) << "sound off, or no sound chosen";
}

TEST_F(DispatcherTest, LinesTakenTogetherAreIgnoredEntirely) {
  // The newline check comes before selection, so not even the tray animates.
  Press(L"R\n0000 00 B R", L"B");
  EXPECT_EQ(database.RemoteCount(), 0);
  EXPECT_EQ(ui.tray_animations, 0);
}

TEST_F(DispatcherTest, APressRunsTheCurrentScenarioOnly) {
  AddButtonWithCommands();
  database.Scenario(0, 0, 2) = {L"INFORM_.SYSINFO.0000005.third.0000000..0000000.FALSE__"};
  // Only scenario 2 of the button runs; scenario 0 holds the two other commands.
  database.SetCurrentScenario(2);
  Press(L"R", L"B");
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"third"}));
  database.SetCurrentScenario(3);  // no such scenario: the current one stays
  Press(L"R", L"B");
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"third", L"third"}));
}

TEST_F(DispatcherTest, APressFromTheButtonListRunsTheSelectedRowEvenWhenAnotherHasItsName) {
  AddButtonWithCommands();
  // A second "B" (a file written by hand may hold one), selected in the list.
  const int twin = database.AppendButton(0, L"B");
  database.Scenario(0, twin, 0) = {L"INFORM_.SYSINFO.0000004.twin.0000000..0000000.FALSE__"};
  database.SetSelectedRemote(0);
  database.SetSelectedButton(twin);
  // A kButtonList press uses the selected row when that row's remote and button names equal the
  // press's names.
  dispatcher.Press({L"R", L"B", 0, PressSource::kButtonList});
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"twin"}));
  EXPECT_EQ(database.SelectedButton(), twin);
  // From the remote the same names mean the first button of that name.
  Press(L"R", L"B");
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"twin", L"once", L"held"}));
}

TEST_F(DispatcherTest, FullDatabaseAddsAndRunsNothing) {
  // Fills the remote list to kMaxRemotes, so R cannot be added.
  for (int i = 0; i < kMaxRemotes; ++i) ASSERT_NE(database.AppendRemote(std::to_wstring(i)), -1);
  AddButtonWithCommands();  // "R" cannot be added
  Press(L"R", L"B");
  // Selection fails before any UI call, so there is no event and no tray animation.
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(ui.tray_animations, 0);
  EXPECT_TRUE(Ran().empty());

  for (int b = 0; b < kMaxButtons; ++b) database.AppendButton(0, L"b" + std::to_wstring(b));
  ui.events.clear();
  Press(L"0", L"one too many");
  EXPECT_EQ(database.ButtonCount(0), kMaxButtons);
  // The remote exists and is selected, but the button cannot be added, so the press ends there.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"remote 0"}));
  EXPECT_TRUE(Ran().empty());
}

}  // namespace
}  // namespace zorvik
