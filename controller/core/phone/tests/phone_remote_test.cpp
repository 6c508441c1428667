/*
 * Tests the fixed phone remote in a RemoteDatabase. AddPhoneRemote appends it once, SnapshotOf
 * describes the remotes for the phone page, and DeliverPhonePress passes a press to a PressSink
 * only when both the remote and the button exist. NoLookups and RecordingSink stand in for the
 * description lookups and the dispatcher.
 */
#include "controller/core/phone/phone_remote.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// Every lookup comes back empty, so descriptions use no mixer or device names.
class NoLookups : public DescriptionLookups {
 public:
  std::vector<std::wstring> MixerDestinations() const override { return {}; }
  std::vector<std::wstring> MixerSources(int) const override { return {}; }
  std::wstring DeviceName(std::wstring_view, std::wstring_view) const override { return {}; }
};

class RecordingSink : public PressSink {
 public:
  std::vector<ButtonPress> presses;
  void Press(const ButtonPress& press) override { presses.push_back(press); }
};

TEST(PhoneRemote, IsAddedOnceWithItsButtonsInOrder) {
  RemoteDatabase database;
  database.AppendRemote(L"RC-5");
  // RC-5 holds index 0, so the phone remote is appended at index 1.
  ASSERT_EQ(AddPhoneRemote(database), 1);
  ASSERT_EQ(database.ButtonCount(1), 25);
  EXPECT_EQ(database.RemoteName(1), L"Телефон");
  EXPECT_EQ(database.ButtonName(1, 0), L"KEY_POWER");
  // Fifteen buttons from KEY_POWER to KEY_PREVIOUS come first, then KEY_0 to KEY_9 at 15 to 24.
  EXPECT_EQ(database.ButtonName(1, 14), L"KEY_PREVIOUS");
  EXPECT_EQ(database.ButtonName(1, 15), L"KEY_0");
  EXPECT_EQ(database.ButtonName(1, 24), L"KEY_9");
  EXPECT_EQ(database.Button(1, 24).slot_text, kUsedSlotText);

  // Changes like a user's, a command in a scenario and a deleted button, which a second add must
  // leave alone.
  database.Scenario(1, 0, 0) = {L"VOLUME_.MUTE___.0000000.FALSE__"};
  database.DeleteButton(1, 3);
  const RemoteDatabase before = database;
  EXPECT_EQ(AddPhoneRemote(database), std::nullopt) << "a remote of that name exists";
  EXPECT_EQ(database, before) << "its buttons and commands are left as the user made them";
}

TEST(PhoneRemote, IsNotAddedToAFullDatabase) {
  RemoteDatabase database;
  for (int i = 0; i < kMaxRemotes; ++i) database.AppendRemote(std::to_wstring(i));
  EXPECT_EQ(AddPhoneRemote(database), std::nullopt);
  // Refused before anything is appended, so no remote of that name exists.
  EXPECT_EQ(database.FindRemote(kPhoneRemoteName), -1);
}

// Names and the descriptions of the current scenario, never the command strings.
TEST(PhoneRemote, SnapshotDescribesTheCurrentScenario) {
  RemoteDatabase database;
  const int remote = database.AppendRemote(L"RC-5");
  database.AppendButton(remote, L"OK");
  database.AppendButton(remote, L"Mute");
  database.Scenario(remote, 1, 0) = {L"VOLUME_.MUTE___.0000000.FALSE__"};
  // Button 1 has commands in scenarios 0 and 2. Only scenario 2 is current, so only its two
  // commands are described, one line each, joined by a newline.
  database.Scenario(remote, 1, 2) = {L"VOLUME_.MUTE___.0000000.FALSE__",
                                     L"ABCDEFG.0000000"};
  database.AppendRemote(L"Пустой");
  database.SetCurrentScenario(2);

  const PhoneSnapshot snapshot = SnapshotOf(database, NoLookups());
  EXPECT_EQ(snapshot,
            (PhoneSnapshot{{{L"RC-5",
                             {{L"OK", L""},
                              {L"Mute",
                               L"Упр. звуком. Выкл/вкл. Задержка = 0 импульсам. без повтора\n"
                               L"Команда ABCDEFG.0000000 не опознана"}}},
                            {L"Пустой", {}}},
                           2}));
}

TEST(PhoneRemote, APressOfAKnownButtonGoesToTheDispatcherAsThePhones) {
  RemoteDatabase database;
  AddPhoneRemote(database);
  RecordingSink sink;
  // The press arrives marked kReceiver with repeat 7. The source is replaced by kPhone and the
  // repeat kept.
  EXPECT_EQ(DeliverPhonePress(database, sink, {L"Телефон", L"KEY_OK", 7, PressSource::kReceiver}),
            PressOutcome::kHandedOver);
  EXPECT_EQ(sink.presses,
            (std::vector<ButtonPress>{{L"Телефон", L"KEY_OK", 7, PressSource::kPhone}}));

  // Names must match exactly, so an unknown button, a trailing blank and a remote absent from this
  // database are all refused.
  for (const auto& [remote, button] : {std::pair{L"Телефон", L"KEY_ENTER"},
                                       {L"Телефон ", L"KEY_OK"}, {L"RC-5", L"KEY_OK"}}) {
    EXPECT_EQ(DeliverPhonePress(database, sink, {remote, button, 0, PressSource::kPhone}),
              PressOutcome::kUnknownButton);
  }
  EXPECT_EQ(sink.presses.size(), 1u) << "unknown names are neither pressed nor added";
  EXPECT_EQ(database.RemoteCount(), 1);
}

}  // namespace
}  // namespace zorvik
