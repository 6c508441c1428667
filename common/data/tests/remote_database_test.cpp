/*
 * Tests RemoteDatabase: reset to the start-up state, appending and exact-name lookup, the remote
 * and button limits, deletion that moves later buttons and the selection up, scenario access, and
 * which edits notify the change listener. Most tests build their data with MakeDatabase and read
 * it back through the public accessors. A closing test checks ScenarioNote on a bare ButtonSlot.
 */
#include "common/data/remote_database.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/data/tests/database_fixtures.h"

namespace zorvik {
namespace {

using testing::MakeDatabase;
using testing::SampleDatabase;

// Collects the button names in index order, so a test can compare the whole list after a deletion.
std::vector<std::wstring> ButtonNames(const RemoteDatabase& database, int remote) {
  std::vector<std::wstring> names;
  for (int b = 0; b < database.ButtonCount(remote); ++b) {
    names.push_back(database.ButtonName(remote, b));
  }
  return names;
}

TEST(RemoteDatabase, ResetLeavesTheStartUpState) {
  RemoteDatabase database = SampleDatabase();
  database.ResetDatabase();
  EXPECT_EQ(database.RemoteCount(), 0);
  EXPECT_EQ(database.SelectedRemote(), kNoRemote);
  // A reset also clears the menu-role lookup, not only the remotes.
  EXPECT_EQ(database.FindMenuRole(L"EUR511211", L"Кнопка ОК"), kNoMenuRole);
  // Comparing with a default-constructed database shows nothing else survives the reset.
  EXPECT_EQ(database, RemoteDatabase());
  // Every index outside the database reads as a free slot and edits nothing.
  EXPECT_EQ(database.Button(0, 0), ButtonSlot());
  // A negative remote index still yields a free slot's content rather than failing.
  EXPECT_EQ(database.Button(-1, 5).slot_text, L"UNDEF_");
  EXPECT_EQ(database.AppendButton(0, L"X"), kNoButton);
  EXPECT_FALSE(database.DeleteButton(0, 0));
  EXPECT_FALSE(database.DeleteRemote(0));
}

TEST(RemoteDatabase, AppendsAndFindsByExactName) {
  RemoteDatabase database;
  EXPECT_EQ(database.AppendRemote(L"TV"), 0);
  // Names are compared exactly, so "tv" is a second remote beside "TV", and "OK " with its
  // trailing space is a second button.
  EXPECT_EQ(database.AppendRemote(L"tv"), 1);
  EXPECT_EQ(database.AppendButton(1, L"OK"), 0);
  EXPECT_EQ(database.AppendButton(1, L"OK "), 1);

  EXPECT_EQ(database.FindRemote(L"tv"), 1);
  EXPECT_EQ(database.FindRemote(L"Tv"), kNoRemote);
  EXPECT_EQ(database.FindButton(1, L"OK "), 1);
  EXPECT_EQ(database.FindButton(1, L"ok"), kNoButton);
  EXPECT_EQ(database.FindButton(0, L"OK"), kNoButton);

  const ButtonSlot& button = database.Button(1, 1);
  // These are the slot fields a freshly appended button gets, as the test expects them.
  EXPECT_EQ(button.slot_flag, 1);
  EXPECT_EQ(button.slot_text, L"NO____");
  EXPECT_EQ(button.reserved1, 3);
  // The slot after the last button stays a free slot.
  EXPECT_EQ(database.Remote(1).Slot(2), ButtonSlot());
}

TEST(RemoteDatabase, RefusesRemotesAndButtonsBeyondTheLimits) {
  RemoteDatabase database = MakeDatabase(kMaxRemotes, 0, 0);
  // A full database refuses one more remote, and the count below is unchanged by the refusal.
  EXPECT_EQ(database.AppendRemote(L"one too many"), kNoRemote);
  EXPECT_EQ(database.RemoteCount(), 201);

  for (int b = 0; b < kMaxButtons; ++b) {
    // ASSERT stops the loop at the first append that does not return its own index.
    ASSERT_EQ(database.AppendButton(200, L"B" + std::to_wstring(b)), b);
  }
  EXPECT_EQ(database.AppendButton(200, L"B200"), kNoButton);
  EXPECT_EQ(database.ButtonCount(200), 200);
  // Even with every button slot in use, slot index 200 still reads as a free slot.
  EXPECT_EQ(database.Remote(200).Slot(200), ButtonSlot());  // the free record the file needs
}

TEST(RemoteDatabase, DeletingAButtonMovesTheLaterOnesUp) {
  RemoteDatabase database = MakeDatabase(1, 4, 1);
  RemoteRecord& remote = database.MutableRemote(0);
  // Slot 1 gets a marker in a reserved field and slot 2 gets a marked slot_text, so the checks
  // below can tell which fields move with a button and which stay with the slot position.
  remote.MutableSlot(1).reserved3 = 77;  // reserved fields belong to the slot, not the button
  remote.MutableSlot(2).slot_text = L"MOVED";

  ASSERT_TRUE(database.DeleteButton(0, 1));
  EXPECT_EQ(ButtonNames(database, 0), (std::vector<std::wstring>{L"KEY_0", L"KEY_2", L"KEY_3"}));
  // Button 2's scenario command now sits under index 1, so scenarios move with their button.
  EXPECT_EQ(database.Scenario(0, 1, 2),
            (std::vector<std::wstring>{testing::SampleCommand(0, 2, 2, 0)}));
  EXPECT_EQ(database.Button(0, 1).slot_text, L"MOVED");
  // The reserved value set on slot 1 is still there although a different button now occupies it.
  EXPECT_EQ(database.Button(0, 1).reserved3, 77);

  // The last slot, left empty by the shift, is reset to a free slot's full content.
  const ButtonSlot& freed = database.Remote(0).Slot(3);
  EXPECT_EQ(freed.slot_flag, 0);
  EXPECT_EQ(freed.name, L"");
  EXPECT_EQ(freed.slot_text, L"UNDEF_");
  for (const auto& scenario : freed.scenarios) EXPECT_TRUE(scenario.empty());
  EXPECT_EQ(database.FindButton(0, L"KEY_1"), kNoButton);
  // The freed slot counts as no button, so deleting it again is refused.
  EXPECT_FALSE(database.DeleteButton(0, 3));

  // A new button takes the first free slot again.
  EXPECT_EQ(database.AppendButton(0, L"NEW"), 3);
  // The reused slot carries no scenario left over from the deleted button.
  EXPECT_TRUE(database.Scenario(0, 3, 0).empty());
}

TEST(RemoteDatabase, DeletingARemoteKeepsTheSelectionOnARemainingRemote) {
  struct Case {
    int selected, deleted, expected;
  } cases[] = {
      {0, 2, 0},  // before the deleted one: unchanged
      {3, 1, 2},  // after it: moves up with its remote
      {1, 1, 1},  // the deleted one: the next remote takes its index
      {3, 3, 2},  // the last one: the new last remote
      {kNoRemote, 0, kNoRemote},
  };
  // Each case starts from a fresh four-remote database with one button each.
  for (const Case& c : cases) {
    RemoteDatabase database = MakeDatabase(4, 1, 0);
    database.SetSelectedRemote(c.selected);
    ASSERT_TRUE(database.DeleteRemote(c.deleted));
    EXPECT_EQ(database.SelectedRemote(), c.expected) << c.selected << " " << c.deleted;
    EXPECT_EQ(database.RemoteCount(), 3);
    // The name MakeDatabase gave remote `deleted` is gone, so the right remote was removed.
    EXPECT_EQ(database.FindRemote(L"Пульт " + std::to_wstring(c.deleted)), kNoRemote);
  }

  RemoteDatabase single = MakeDatabase(1, 3, 1);
  single.SetSelectedRemote(0);
  // Deleting the only remote leaves nothing to select, so the selection becomes kNoRemote.
  ASSERT_TRUE(single.DeleteRemote(0));
  EXPECT_EQ(single.RemoteCount(), 0);
  EXPECT_EQ(single.SelectedRemote(), kNoRemote);
}

TEST(RemoteDatabase, SelectingAnIndexThatNamesNoRemoteSelectsNone) {
  RemoteDatabase database = MakeDatabase(3, 0, 0);
  for (int index : {-1, 3, 200, -5}) {
    // Selecting 1 first means each case shows the selection being cleared, not merely left at
    // kNoRemote.
    database.SetSelectedRemote(1);
    database.SetSelectedRemote(index);
    EXPECT_EQ(database.SelectedRemote(), kNoRemote) << index;
  }
  database.SetSelectedRemote(2);
  EXPECT_EQ(database.SelectedRemote(), 2);
}

TEST(RemoteDatabase, ScenarioOfNoButtonCannotBeChangedAndReadsEmpty) {
  RemoteDatabase database = MakeDatabase(1, 1, 0);
  EXPECT_THROW(database.Scenario(0, 1, 0), std::out_of_range);  // slot 1 is free
  EXPECT_THROW(database.Scenario(0, 0, 3), std::out_of_range);  // no scenario 3
  EXPECT_THROW(database.Scenario(kNoRemote, 0, 0), std::out_of_range);
  // The const overload reads a free slot as empty, while the non-const one throws.
  EXPECT_TRUE(std::as_const(database).Scenario(0, 1, 0).empty());
  // The const read changed nothing in the database.
  EXPECT_EQ(database, MakeDatabase(1, 1, 0));

  // The non-const overload returns a reference into the slot, so this push_back is stored.
  database.Scenario(0, 0, 2).push_back(L"kept");
  EXPECT_EQ(std::as_const(database).Scenario(0, 0, 2), std::vector<std::wstring>{L"kept"});
}

TEST(RemoteDatabase, SelectedButtonInUseNeedsARemoteAndOneOfItsButtons) {
  RemoteDatabase database = MakeDatabase(2, 3, 0);
  database.SetSelectedButton(1);
  // Without a selected remote no button is in use, whatever button index is selected.
  EXPECT_EQ(database.SelectedButtonInUse(), std::nullopt) << "no remote selected";
  database.SetSelectedRemote(1);
  EXPECT_EQ(database.SelectedButtonInUse(), (ButtonRef{1, 1}));
  // Button 2 is deleted before button 1, so only button 0 remains and the selected index 1 lies
  // past the buttons.
  database.DeleteButton(1, 2);
  database.DeleteButton(1, 1);
  EXPECT_EQ(database.SelectedButtonInUse(), std::nullopt) << "the index is past the buttons";
  database.SetSelectedButton(-1);
  EXPECT_EQ(database.SelectedButtonInUse(), std::nullopt);
}

// The program saves the database when it is told of a change: each edit that changes what the
// file stores tells it once, a refused edit or a new selection does not, and a copy (the
// snapshot a save writes) tells nobody.
TEST(RemoteDatabase, EditsOfTheStoredContentTellTheirListener) {
  struct Case {
    const char* edit;
    std::function<void(RemoteDatabase&)> apply;
    int told;
  };
  const std::vector<Case> cases = {
      {"append a remote", [](RemoteDatabase& d) { d.AppendRemote(L"new"); }, 1},
      {"append a button", [](RemoteDatabase& d) { d.AppendButton(1, L"new"); }, 1},
      {"delete a button", [](RemoteDatabase& d) { d.DeleteButton(1, 0); }, 1},
      {"delete a remote", [](RemoteDatabase& d) { d.DeleteRemote(0); }, 1},
      {"reset", [](RemoteDatabase& d) { d.ResetDatabase(); }, 1},
      {"a button of no remote", [](RemoteDatabase& d) { d.AppendButton(7, L"new"); }, 0},
      {"delete no button", [](RemoteDatabase& d) { d.DeleteButton(1, 5); }, 0},
      {"delete no remote", [](RemoteDatabase& d) { d.DeleteRemote(2); }, 0},
      {"a full remote", [](RemoteDatabase& d) { d.AppendButton(0, L"new"); }, 0},
      {"select", [](RemoteDatabase& d) { d.SetSelectedRemote(1), d.SetSelectedButton(1); }, 0},
      {"scenario tab", [](RemoteDatabase& d) { d.SetCurrentScenario(2); }, 0},
  };
  for (const Case& c : cases) {
    // Remote 0 is filled to kMaxButtons so "a full remote" is refused, and remote 1 holds one
    // button so deleting (1, 0) succeeds and deleting (1, 5) does not.
    RemoteDatabase database = MakeDatabase(2, 0, 0);
    for (int b = 0; b < kMaxButtons; ++b) database.AppendButton(0, L"B" + std::to_wstring(b));
    database.AppendButton(1, L"only");
    int told = 0;
    // The listener is set after the setup, so the setup's own appends are not counted.
    database.set_on_change([&told] { ++told; });
    c.apply(database);
    EXPECT_EQ(told, c.told) << c.edit;

    RemoteDatabase snapshot = database;
    snapshot.AppendRemote(L"in the copy");
    RemoteDatabase assigned;
    assigned = database;
    assigned.AppendRemote(L"in the copy");
    // Editing a copy-constructed and a copy-assigned database must leave the original's listener
    // count unchanged.
    EXPECT_EQ(told, c.told) << c.edit << ": a copy told the original's listener";
  }
}

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

// The note lists the one-based numbers of the non-empty scenarios and is empty when there are
// none.
TEST(ScenarioNote, NamesTheScenariosThatHoldCommands) {
  ButtonSlot button;
  EXPECT_EQ(ScenarioNote(button), L"");
  button.scenarios[0] = {L"x"};
  button.scenarios[2] = {L"y"};
  // Scenarios 0 and 2 hold commands, so they appear as 1 and 3.
  EXPECT_EQ(ScenarioNote(button), L"1 3 сценарии ");
  button.scenarios[0].clear();
  EXPECT_EQ(ScenarioNote(button), L"3 сценарии ");
}

}  // namespace
}  // namespace zorvik
