#include "controller/core/dispatcher/dispatcher.h"

#include <gtest/gtest.h>

#include "controller/core/database/remote_database.h"
#include "controller/core/testing/executor_rig.h"

namespace zorvik {
namespace {

// The main window, the menu and the countdown, as far as the dispatcher sees them.
class FakeUi : public DispatchUi {
 public:
  std::vector<std::string> events;
  int selected_button = -1;  // what the button list shows
  PressFeedback feedback;
  bool countdown_visible = false, menu_visible = false;
  std::vector<int> countdown_roles, menu_roles;
  std::vector<std::wstring> sounds;
  int tray_animations = 0, menus_shown = 0;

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
  bool CountdownVisible() override { return countdown_visible; }
  void ControlCountdown(int role) override { countdown_roles.push_back(role); }
  bool MenuVisible() override { return menu_visible; }
  void ControlMenu(int role) override { menu_roles.push_back(role); }
  void ShowMenu() override { ++menus_shown; }
};

// A command whose every run shows in the information window.
constexpr wchar_t kOnce[] = L"INFORM_.SYSINFO.0000004.once.0000000..0000000.FALSE__";
constexpr wchar_t kHeld[] = L"INFORM_.SYSINFO.0000004.held.0000000..0000000.TRUE___";

class DispatcherTest : public ::testing::Test {
 protected:
  // Remote "R" with button "B" whose first scenario holds both commands.
  void AddButtonWithCommands() {
    dispatcher.SelectPress(L"R", L"B");
    database.Scenario(0, 0, 0) = {kOnce, kHeld};
    ui.events.clear();
  }

  std::vector<std::wstring> Ran() const {
    std::vector<std::wstring> ran;
    for (const auto& info : rig.host.infos) ran.push_back(info.title);
    return ran;
  }

  void Hold(int reports) {
    for (int repeat = 0; repeat < reports; ++repeat) dispatcher.DispatchPress(L"R", L"B", repeat, true);
  }

  RemoteDatabase database;
  FakeUi ui;
  ExecutorRig rig;
  Dispatcher dispatcher{database, ui, rig.executor, L"C:\\ZORVIK\\SERVICE\\Sound\\"};
};

TEST_F(DispatcherTest, UnknownRemoteAndButtonAreCreatedSelectedAndRunNothing) {
  dispatcher.DispatchPress(L"R", L"B", 0, true);
  EXPECT_EQ(database.RemoteCount(), 1);
  EXPECT_EQ(database.ButtonName(0, 0), L"B");
  EXPECT_EQ(database.SelectedRemote(), 0);
  EXPECT_EQ(database.SelectedButton(), 0);
  EXPECT_EQ(ui.events, (std::vector<std::string>{"remote+0", "remote 0", "button+0", "button 0"}));
  EXPECT_TRUE(Ran().empty());
  EXPECT_EQ(ui.tray_animations, 1);

  ui.events.clear();
  dispatcher.DispatchPress(L"R", L"B ", 0, true);  // names are never trimmed
  dispatcher.DispatchPress(L"R", L"B", 0, true);
  EXPECT_EQ(database.ButtonCount(0), 2);
  EXPECT_EQ(ui.events, (std::vector<std::string>{"remote 0", "button+1", "button 1", "remote 0",
                                                 "button 0"}));
}

TEST_F(DispatcherTest, HeldButtonRunsOnceOrOnEveryReport) {
  AddButtonWithCommands();
  Hold(6);
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"once", L"held", L"held", L"held", L"held",
                                              L"held", L"held"}));
}

TEST_F(DispatcherTest, OpenMenuTakesReportsZeroAndFromFourOnAndNeverRunsCommands) {
  AddButtonWithCommands();
  database.Roles().SetEntry(kRoleDown, L"R", L"B");
  ui.menu_visible = true;
  Hold(3);
  ui.menu_visible = false;  // the menu closes in the middle of the press
  for (int repeat = 3; repeat < 7; ++repeat) dispatcher.DispatchPress(L"R", L"B", repeat, true);
  EXPECT_EQ(ui.menu_roles, (std::vector<int>{kRoleDown}));
  EXPECT_TRUE(Ran().empty()) << "the press stays disarmed until a new press";

  ui.menu_visible = true;
  ui.menu_roles.clear();
  Hold(7);
  EXPECT_EQ(ui.menu_roles, (std::vector<int>{kRoleDown, kRoleDown, kRoleDown, kRoleDown}))
      << "reports 0, 4, 5, 6";
  ui.menu_visible = false;
  Hold(1);
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"once", L"held"})) << "a new press runs again";
}

TEST_F(DispatcherTest, CountdownComesBeforeTheMenuAndUnassignedButtonsSendNoRole) {
  AddButtonWithCommands();
  ui.countdown_visible = ui.menu_visible = true;
  Hold(1);
  EXPECT_EQ(ui.countdown_roles, (std::vector<int>{kNoMenuRole}));
  EXPECT_TRUE(ui.menu_roles.empty());
  EXPECT_TRUE(Ran().empty());
}

TEST_F(DispatcherTest, OpenMenuButtonOpensTheMenuInsteadOfRunning) {
  AddButtonWithCommands();
  database.Roles().SetEntry(kRoleOpenMenu, L"R", L"B");
  Hold(2);
  EXPECT_EQ(ui.menus_shown, 1);
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"held"})) << "report 1 is never routed";
}

TEST_F(DispatcherTest, ConfirmationSound) {
  AddButtonWithCommands();
  ui.feedback = {true, true, L"click.wav"};
  Hold(3);
  EXPECT_EQ(ui.sounds, (std::vector<std::wstring>{L"C:\\ZORVIK\\SERVICE\\Sound\\click.wav"}));
  ui.feedback.only_new_press = false;
  Hold(3);
  EXPECT_EQ(ui.sounds.size(), 4u);
  ui.feedback = {false, false, L"click.wav"};
  Hold(1);
  ui.feedback = {true, false, L""};
  Hold(1);
  EXPECT_EQ(ui.sounds.size(), 4u) << "sound off, or no sound chosen";
}

TEST_F(DispatcherTest, LinesTakenTogetherAreIgnoredEntirely) {
  dispatcher.DispatchPress(L"R\n0000 00 B R", L"B", 0, true);
  EXPECT_EQ(database.RemoteCount(), 0);
  EXPECT_EQ(ui.tray_animations, 0);
}

TEST_F(DispatcherTest, EmulatedPressRunsTheSelectedButton) {
  AddButtonWithCommands();
  dispatcher.DispatchPress(L"other", L"name", 0, false);
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"once", L"held"}));
  EXPECT_EQ(database.RemoteCount(), 1) << "nothing looked up or created";
  database.SetSelectedButton(-1);
  dispatcher.DispatchPress(L"R", L"B", 0, false);
  EXPECT_EQ(Ran().size(), 2u) << "no selected button: nothing runs";
}

TEST_F(DispatcherTest, APressRunsTheCurrentScenarioOnly) {
  AddButtonWithCommands();
  database.Scenario(0, 0, 2) = {L"INFORM_.SYSINFO.0000005.third.0000000..0000000.FALSE__"};
  database.SetCurrentScenario(2);
  dispatcher.DispatchPress(L"R", L"B", 0, true);
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"third"}));
  database.SetCurrentScenario(3);  // no such scenario: the current one stays
  dispatcher.DispatchPress(L"R", L"B", 0, true);
  EXPECT_EQ(Ran(), (std::vector<std::wstring>{L"third", L"third"}));
}

TEST_F(DispatcherTest, FullDatabaseAddsAndRunsNothing) {
  for (int i = 0; i < kMaxRemotes; ++i) ASSERT_NE(database.AppendRemote(std::to_wstring(i)), -1);
  AddButtonWithCommands();  // "R" cannot be added: the selection stays as it was
  ui.events.clear();
  dispatcher.DispatchPress(L"R", L"B", 0, true);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(ui.tray_animations, 0);
  EXPECT_TRUE(Ran().empty());

  for (int b = 0; b < kMaxButtons; ++b) database.AppendButton(0, L"b" + std::to_wstring(b));
  ui.events.clear();
  dispatcher.DispatchPress(L"0", L"one too many", 0, true);
  EXPECT_EQ(database.ButtonCount(0), kMaxButtons);
  EXPECT_EQ(ui.events, (std::vector<std::string>{"remote 0"}));
  EXPECT_TRUE(Ran().empty());
}

}  // namespace
}  // namespace zorvik
