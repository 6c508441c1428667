/*
 * Tests CommandAuthoring against a real RemoteDatabase and CommandCatalogue, with scripted
 * dialogs, recording notices and a recording list UI. The fixture makes two remotes, with buttons
 * A and B on the first and B on the second. It fills the first and third scenarios of remote 0's
 * button B and selects that button and the first scenario. Each test checks the strings added,
 * which dialogs were asked, the messages shown, the UI refreshes and how many change notices the
 * database sent.
 */
#include "controller/core/authoring/command_authoring.h"

#include <gtest/gtest.h>

#include "controller/core/testing/recording_notices.h"

namespace zorvik {
namespace {

using Commands = std::vector<std::wstring>;
using Messages = std::vector<std::pair<std::wstring, std::wstring>>;
using Kinds = std::vector<CommandKind>;
using enum CommandKind;

// Answers every Ask with reply and records the kind asked. The default reply is plain delay-only
// values, and reset() turns it into a Cancel.
class ScriptedDialogs : public ParameterDialogs {
 public:
  std::vector<CommandKind> asked;
  std::optional<CommandValues> reply = DelayOnlyValues{};  // nothing: the user cancels

  std::optional<CommandValues> Ask(CommandKind kind) override {
    asked.push_back(kind);
    return reply;
  }
};

// Records each refresh as text so tests can compare both the calls and their order, for example
// "buttons 0" then "select 1".
class RecordingListUi : public ListEditingUi {
 public:
  std::vector<std::string> events;
  void FillButtonList(int remote) override {
    events.push_back("buttons " + std::to_string(remote));
  }
  void SelectButton(int button) override { events.push_back("select " + std::to_string(button)); }
  void FillRemoteList(int remote) override {
    events.push_back("remotes " + std::to_string(remote));
  }
};

// The command-tree node whose text is `text`, found through the catalogue's rows.
CommandNode NodeOf(std::wstring_view text) {
  // Rows with a null node_text are skipped, and the first row whose text matches wins.
  for (const CatalogueRow& row : CommandCatalogue::Rows()) {
    if (row.node_text && text == row.node_text) return {row.section, row.index};
  }
  // An unknown text fails the test but still returns a default node, so the rest of the test runs.
  ADD_FAILURE() << "no node";
  return {};
}

class CommandAuthoringTest : public ::testing::Test {
 protected:
  CommandAuthoringTest() {
    catalogue.BuildCatalogue();
    database.AppendRemote(L"Пульт");
    database.AppendRemote(L"TV");
    database.AppendButton(0, L"A");
    database.AppendButton(0, L"B");
    database.AppendButton(1, L"B");
    // Scenarios 0 and 2 of button B are filled and 1 is left empty, so a test can see which lists
    // a command reaches.
    database.Scenario(0, 1, 0) = {L"INFORM_.TIME___.0000000.FALSE__"};
    database.Scenario(0, 1, 2) = {L"VOLUME_.MUTE___.0000000.FALSE__"};
    database.SetSelectedRemote(0);
    database.SetSelectedButton(1);
    database.SetCurrentScenario(0);
    // Counts change notices; each test checks how many notices one action produced.
    database.set_on_change([this] { ++changes; });
  }

  // The three scenarios of one button, by default button B of remote 0.
  std::array<Commands, 3> Scenarios(int remote = 0, int button = 1) const {
    return {database.Scenario(remote, button, 0), database.Scenario(remote, button, 1),
            database.Scenario(remote, button, 2)};
  }

  RemoteDatabase database;
  CommandCatalogue catalogue;
  ScriptedDialogs dialogs;
  RecordingUserNotices notices;
  RecordingListUi ui;
  CommandAuthoring authoring{database, catalogue, dialogs, notices, ui};
  int changes = 0;  // the database's change notices, each of which the program saves
};

const std::wstring kWarning = L"Предупреждение! ";
const std::wstring kNoButton =
    L"Ни одна кнопка не выделена, чтоб ей назначить команду. Выделите кнопку и повторите "
    L"операцию!";

// Each case must show exactly one warning and touch nothing else: no dialog, no error, no refresh
// and no change.
TEST_F(CommandAuthoringTest, RefusalsAreToldAndChangeNothing) {
  const std::wstring section =
      L"Это не команда, а раздел. Зайдите в этот раздел и назначте команду из него!";
  const std::wstring not_available =
      L"Извините, но данная команда не разработана. В ближайших версиях будет добавлена.";
  struct Case {
    const char* name;
    int selected_button;
    CommandNode node;
    std::wstring message;
  } cases[] = {
      {"no button, section node", -1, {1, -1}, kNoButton},
      {"no button, command node", -1, NodeOf(L"Закрыть окно"), kNoButton},
      {"button out of range", 2, NodeOf(L"Закрыть окно"), kNoButton},
      {"section node", 1, {0, -1}, section},
      {"modules section node", 1, {6, -1}, section},
      {"kind 0", 1, NodeOf(L"Перевод в спящий режим"), not_available},
  };
  // A single snapshot, compared once at the end, covers every case, since none of them may change
  // anything.
  const auto before = Scenarios();
  for (const Case& c : cases) {
    notices.messages.clear();
    // A value of -1 means no button is selected, and 2 lies past the two buttons of remote 0.
    database.SetSelectedButton(c.selected_button);
    authoring.AddCommand(c.node);
    EXPECT_EQ(notices.messages, Messages({{c.message, kWarning}})) << c.name;
  }
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(notices.errors.empty());
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(Scenarios(), before);
  EXPECT_EQ(changes, 0);
}

TEST_F(CommandAuthoringTest, NoTreeNodeOrAModuleNodeDoesNothing) {
  database.SetSelectedButton(-1);
  // No node with no button shows nothing, so a missing node is dealt with before the button check
  // that would warn.
  authoring.AddCommand(std::nullopt);
  database.SetSelectedButton(1);
  authoring.AddCommand(CommandNode{6, 0});  // a module: its catalogue row is never consulted
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(CommandAuthoringTest, CancelInTheDialogChangesNothing) {
  // With reply reset, Ask returns nothing, as Cancel does.
  dialogs.reply.reset();
  const auto before = Scenarios();
  authoring.AddCommand(NodeOf(L"Установка курсора в нужное положение"));
  EXPECT_EQ(dialogs.asked, Kinds{kCursorPosition});
  EXPECT_EQ(Scenarios(), before);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(notices.messages.empty());
  EXPECT_EQ(changes, 0);
}

TEST_F(CommandAuthoringTest, ScenarioSwitchGoesToAllThreeScenarios) {
  // The current scenario is the empty one, yet the switch command is appended to all three.
  database.SetCurrentScenario(1);
  authoring.AddCommand(NodeOf(L"Включить второй сценарий"));

  // The head RULLER_.1______ is followed by delay 0000000 and FALSE__ from the default
  // DelayOnlyValues.
  const std::wstring added = L"RULLER_.1______.0000000.FALSE__";
  const std::array<Commands, 3> expected = {Commands{L"INFORM_.TIME___.0000000.FALSE__", added},
                                            Commands{added},
                                            Commands{L"VOLUME_.MUTE___.0000000.FALSE__", added}};
  EXPECT_EQ(Scenarios(), expected);
  EXPECT_EQ(dialogs.asked, Kinds{kDelayOnly});
  // After the add, remote 0's button list is refilled and button 1 is selected again.
  EXPECT_EQ(ui.events, (std::vector<std::string>{"buttons 0", "select 1"}));
  EXPECT_EQ(changes, 1) << "the database is told once, for the three lists";
  // The other button and the same-named button of the other remote are untouched.
  const std::array<Commands, 3> none;
  EXPECT_EQ(Scenarios(0, 0), none);
  EXPECT_EQ(Scenarios(1, 0), none);
}

TEST_F(CommandAuthoringTest, OtherCommandsGoToTheCurrentScenarioOnly) {
  database.SetCurrentScenario(2);
  // Delay 2 and repeat true are written as 0000002 and TRUE___.
  const CommandTiming timing = {2, true};
  dialogs.reply = DelayOnlyValues{timing};
  authoring.AddCommand(NodeOf(L"Переключение м/у приложениями по типу Alt+Tab"));
  EXPECT_EQ(Scenarios()[0], Commands{L"INFORM_.TIME___.0000000.FALSE__"});
  EXPECT_EQ(Scenarios()[1], Commands{});
  EXPECT_EQ(Scenarios()[2],
            (Commands{L"VOLUME_.MUTE___.0000000.FALSE__", L"APPLICA.CIRCAL_.0000002.TRUE___"}));

  // The first scenario-switch row is still "every scenario"; the fifth row of section 0 is not.
  database.SetCurrentScenario(0);
  dialogs.reply = InformationValues{.upper_text = L"Верх", .lower_text = L"", .timing = timing};
  authoring.AddCommand(NodeOf(L"Показать нформационное меню"));
  // The texts are counted: 0000004 then "Верх", then 0000000 and no text, which puts two dots in a
  // row.
  EXPECT_EQ(Scenarios()[0].back(), L"INFORM_.SYSINFO.0000004.Верх.0000000..0000002.TRUE___");
  // The information command reached only the current scenario.
  EXPECT_EQ(Scenarios()[1], Commands{});
  dialogs.reply = DelayOnlyValues{timing};
  authoring.AddCommand(NodeOf(L"Переключение сценариев по кругу"));
  // Scenario 1 is neither current nor filled before, so finding the command there shows it went to
  // every scenario.
  EXPECT_EQ(Scenarios()[1], Commands{L"RULLER_.ROUND+_.0000002.TRUE___"});
  EXPECT_EQ(dialogs.asked, (Kinds{kDelayOnly, kInformation, kDelayOnly}));
}

TEST_F(CommandAuthoringTest, TheHeadIsFollowedByTheDialogsTail) {
  dialogs.reply = CursorPositionValues{.x = -5, .y = 120, .timing = {}};
  authoring.AddCommand(NodeOf(L"Установка курсора в нужное положение"));
  // -5 becomes -000005: the sign takes the first of the seven characters.
  EXPECT_EQ(Scenarios()[0].back(), L"MOUSE__.SETPOS_.-000005.0000120.0000000.FALSE__");

  dialogs.reply = TimerValues{};
  authoring.AddCommand(NodeOf(L"Выключение монитора по таймеру"));
  // The timer kind's head already holds its action, MOFF___, so only the delay and the repeat
  // follow it.
  EXPECT_EQ(Scenarios()[0].back(), L"TIMER__.OFF_WNS.MOFF___.0000000.FALSE__");
  EXPECT_EQ(dialogs.asked, (Kinds{kCursorPosition, kTimer}));
}

class RemoveCheckedTest : public CommandAuthoringTest {
 protected:
  RemoveCheckedTest() {
    database.SetCurrentScenario(1);
    // The current scenario of button B gets four rows to remove from.
    database.Scenario(0, 1, 1) = {L"a", L"b", L"c", L"d"};
  }
};

TEST_F(RemoveCheckedTest, CheckedRowsGoTheOthersKeepTheirOrder) {
  // Each flag marks the row of the same index, so a shorter flag vector leaves the remaining rows
  // in place.
  const std::pair<std::vector<bool>, Commands> cases[] = {
      {{}, {L"a", L"b", L"c", L"d"}},
      {{false, false, false, false}, {L"a", L"b", L"c", L"d"}},
      {{false, true, false, true}, {L"a", L"c"}},
      {{true}, {L"b", L"c", L"d"}},  // rows past the flags are not checked
      {{true, true, true, true}, {}},
  };
  for (const auto& [checked, kept] : cases) {
    // The list is refilled before each case so that the cases do not depend on one another.
    database.Scenario(0, 1, 1) = {L"a", L"b", L"c", L"d"};
    ui.events.clear();
    authoring.RemoveCheckedCommands(checked);
    EXPECT_EQ(database.Scenario(0, 1, 1), kept) << ::testing::PrintToString(checked);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"buttons 0", "select 1"}));
  }
  // Each case asks one question and sends one change notice, even when no row was checked.
  EXPECT_EQ(notices.questions.size(), std::size(cases));
  EXPECT_EQ(changes, static_cast<int>(std::size(cases)));
  EXPECT_EQ(notices.questions.back(),
            std::make_pair(std::wstring(L"Удалить отмеченные команды  ?  "),
                           std::wstring(L"Удаление  ")));
  // Removing every command of scenario 2 takes its number out of the button's note.
  EXPECT_EQ(ScenarioNote(database.Button(0, 1)), L"1 3 сценарии ");
  // The removals touched only the current scenario.
  EXPECT_EQ(Scenarios()[0], Commands{L"INFORM_.TIME___.0000000.FALSE__"});
  EXPECT_EQ(Scenarios()[2], Commands{L"VOLUME_.MUTE___.0000000.FALSE__"});
  EXPECT_TRUE(notices.messages.empty());
}

TEST_F(RemoveCheckedTest, AnsweringNoChangesNothing) {
  // With the answer No, the question is still asked, but nothing changes or refreshes.
  notices.answer = false;
  authoring.RemoveCheckedCommands({true, true, true, true});
  EXPECT_EQ(database.Scenario(0, 1, 1), (Commands{L"a", L"b", L"c", L"d"}));
  EXPECT_EQ(notices.questions.size(), 1u);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_EQ(changes, 0);
}

TEST_F(RemoveCheckedTest, AnEmptyListOrNoButtonIsToldWithoutAsking) {
  const Messages empty = {{L"Нет команд для удаления", kWarning}};
  // An empty current scenario is reported before any question, even when flags are given.
  database.Scenario(0, 1, 1).clear();
  authoring.RemoveCheckedCommands({true});
  EXPECT_EQ(notices.messages, empty);

  // The current scenario of button A is empty, though that of button B is not.
  database.Scenario(0, 1, 1) = {L"a"};
  // Button A's current scenario is empty while button B's is not, so the selected button decides.
  database.SetSelectedButton(0);
  notices.messages.clear();
  authoring.RemoveCheckedCommands({true});
  EXPECT_EQ(notices.messages, empty);

  // No selected button gives the same message as an empty list.
  database.SetSelectedButton(-1);
  notices.messages.clear();
  authoring.RemoveCheckedCommands({true});
  EXPECT_EQ(notices.messages, empty);

  EXPECT_TRUE(notices.questions.empty());
  EXPECT_TRUE(ui.events.empty());
  // Button B's single row survives every attempt.
  EXPECT_EQ(database.Scenario(0, 1, 1), Commands{L"a"});
}

}  // namespace
}  // namespace zorvik
