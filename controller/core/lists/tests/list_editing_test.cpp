/*
 * Drives ListEditor against a real RemoteDatabase, a fake window that also records notices, and a
 * recording press sink. The fixture holds one selected remote with four buttons but no selected
 * button, so each test picks its button first. The fake's errors, questions, answer and event
 * strings then show what the editor reported, asked and redrew.
 */
#include "controller/core/lists/list_editing.h"

#include <gtest/gtest.h>

#include "common/data/remote_database.h"
#include "controller/core/testing/recording_notices.h"
#include "controller/core/testing/recording_press_sink.h"

namespace zorvik {
namespace {

using Texts = RecordingUserNotices::Texts;

// One object serves as both ListEditingUi and UserNotices, so one instance records everything per
// test.
class FakeListUi : public ListEditingUi, public RecordingUserNotices {
 public:
  // Stays -1 until the editor selects a button; every SelectButton call sets it.
  int selected_button = -1;  // what the button list shows
  std::vector<std::string> events;

  void FillButtonList(int remote) override { events.push_back("buttons " + std::to_string(remote)); }
  void SelectButton(int button) override {
    selected_button = button;
    events.push_back("select " + std::to_string(button));
  }
  void FillRemoteList(int selected) override { events.push_back("remotes " + std::to_string(selected)); }
};

class ListEditingTest : public ::testing::Test {
 protected:
  ListEditingTest() {
    database.AppendRemote(L"Пульт");
    // Buttons A to D sit at indices 0 to 3. Button 1 (B) alone has scenarios, in slots 0 and 2.
    for (const wchar_t* name : {L"A", L"B", L"C", L"D"}) database.AppendButton(0, name);
    database.Scenario(0, 1, 0) = {L"x"};
    database.Scenario(0, 1, 2) = {L"y"};
    // A remote is selected but no button, so button operations fail until a test selects one.
    database.SetSelectedRemote(0);
  }

  RemoteDatabase database;
  FakeListUi ui;
  RecordingPressSink presses;
  ListEditor editor{database, ui, ui, presses};
};

TEST_F(ListEditingTest, EveryOperationNeedsASelectedButton) {
  for (auto operation : {ListOperation::kDeleteButton, ListOperation::kClearAllScenarios,
                         ListOperation::kClearScenario2, ListOperation::kEmulatePress}) {
    editor.Perform(operation);
  }
  // Each of the four operations shows the same error once, and no question is asked and no button
  // is lost.
  EXPECT_EQ(ui.errors, Texts(4, {L"Не выбрана кнопка. ", L"ERROR  "}));
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(database.ButtonCount(0), 4);
}

TEST_F(ListEditingTest, ClearOneOrAllScenariosAfterAsking) {
  int changes = 0;  // the database's change notices, each of which the program saves
  database.set_on_change([&changes] { ++changes; });
  database.SetSelectedButton(1);
  // kClearScenario1 clears slot 0 and leaves slot 2.
  editor.Perform(ListOperation::kClearScenario1);
  EXPECT_EQ(ScenarioNote(database.Button(0, 1)), L"3 сценарии ");
  // The button list is refilled for remote 0 and button 1 is selected again.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"buttons 0", "select 1"}));
  EXPECT_EQ(changes, 1);
  // A no answer leaves both the scenarios and the change count untouched.
  ui.answer = false;
  editor.Perform(ListOperation::kClearAllScenarios);
  EXPECT_EQ(ScenarioNote(database.Button(0, 1)), L"3 сценарии ") << "No keeps everything";
  EXPECT_EQ(changes, 1);
  ui.answer = true;
  editor.Perform(ListOperation::kClearAllScenarios);
  // Both slots are now empty, and this second confirmed clear makes the second change notice.
  EXPECT_EQ(ScenarioNote(database.Button(0, 1)), L"");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(ui.questions.back(), (Texts::value_type{L"Удалить команды  ?  ", L"Удаление  "}));
}

TEST_F(ListEditingTest, DeletingTheSecondOfFourButtonsKeepsTheOrderAndSelectsTheFirst) {
  database.SetSelectedButton(1);
  editor.Perform(ListOperation::kDeleteButton);
  // The question names the button being deleted.
  EXPECT_EQ(ui.questions, (Texts{{L"Удалить кнопку B  ?  ", L"Удаление  "}}));
  ASSERT_EQ(database.ButtonCount(0), 3);
  EXPECT_EQ(database.ButtonName(0, 0), L"A");
  EXPECT_EQ(database.ButtonName(0, 1), L"C");
  EXPECT_EQ(database.ButtonName(0, 2), L"D");
  // Both the window and the database end on the first button, index 0.
  EXPECT_EQ(ui.selected_button, 0);
  EXPECT_EQ(database.SelectedButton(), 0) << "the selection is the first button";
}

TEST_F(ListEditingTest, DeletingTheOnlyRemoteEmptiesTheLists) {
  editor.Perform(ListOperation::kDeleteRemote);
  EXPECT_EQ(ui.questions, (Texts{{L"Удалить пульт Пульт  ?  ", L"Удаление  "}}));
  EXPECT_EQ(database.RemoteCount(), 0);
  // Only the remote list is rebuilt, with -1 because no remote is left.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"remotes -1"}));
  editor.Perform(ListOperation::kDeleteRemote);
  EXPECT_EQ(ui.questions.size(), 1u) << "nothing to delete: nothing asked";
}

TEST_F(ListEditingTest, EmulatedPressIsReportZeroOfTheSelectedButton) {
  database.SetSelectedButton(2);
  editor.Perform(ListOperation::kEmulatePress);
  // The press carries the remote and button names, 0 and the button-list source.
  EXPECT_EQ(presses.presses,
            (std::vector<ButtonPress>{{L"Пульт", L"C", 0, PressSource::kButtonList}}));
}

// Each key acts only with its exact modifiers. An extra modifier, or the top-row digit used in
// place of the numpad one, yields kNone.
TEST(ListKeys, ExactlyTheirModifiers) {
  struct Case {
    ListKind list;
    int key;
    KeyModifiers modifiers;
    ListOperation operation;
  } cases[] = {
      {ListKind::kRemotes, 0x2E, {}, ListOperation::kDeleteRemote},
      {ListKind::kRemotes, 0x2E, {.ziva = true}, ListOperation::kNone},
      {ListKind::kRemotes, 'Z', {.shift = true}, ListOperation::kBackup},
      {ListKind::kButtons, 'Z', {.ziva = true, .shift = true}, ListOperation::kNone},
      {ListKind::kButtons, 0x2E, {}, ListOperation::kDeleteButton},
      {ListKind::kButtons, 0x2E, {.ziva = true}, ListOperation::kClearAllScenarios},
      {ListKind::kButtons, 97, {.ziva = true}, ListOperation::kClearScenario1},
      {ListKind::kButtons, 99, {.ziva = true}, ListOperation::kClearScenario3},
      {ListKind::kButtons, '1', {.ziva = true}, ListOperation::kNone},  // top-row 1
      {ListKind::kButtons, 97, {.ziva = true, .shift = true}, ListOperation::kNone},
      {ListKind::kButtons, 0x0D, {}, ListOperation::kEmulatePress},
      {ListKind::kButtons, 0x0D, {.alt = true}, ListOperation::kNone},
      {ListKind::kButtons, 0x0D, {.shift = true}, ListOperation::kNone},
      {ListKind::kButtons, 0x0D, {.ziva = true}, ListOperation::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OperationForKey(c.list, c.key, c.modifiers), c.operation) << c.key;
  }
}

}  // namespace
}  // namespace zorvik
