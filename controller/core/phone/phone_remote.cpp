/*
 * Works on the remote database for the phone. It adds the phone's remote once and copies names and
 * current-scenario command descriptions into a snapshot. It passes a press on only when its remote
 * and button already exist.
 */
#include "controller/core/phone/phone_remote.h"

namespace zorvik {

// Every button of the phone's remote must fit in one remote.
static_assert(kPhoneRemoteButtons.size() <= kMaxButtons);

std::optional<int> AddPhoneRemote(RemoteDatabase& database) {
  if (database.FindRemote(kPhoneRemoteName) >= 0) return std::nullopt;
  const int remote = database.AppendRemote(kPhoneRemoteName);
  // A negative index means the database took no more remotes.
  if (remote < 0) return std::nullopt;
  for (const wchar_t* button : kPhoneRemoteButtons) database.AppendButton(remote, button);
  return remote;
}

PhoneSnapshot SnapshotOf(const RemoteDatabase& database, const DescriptionLookups& lookups) {
  PhoneSnapshot snapshot;
  snapshot.scenario = database.CurrentScenario();
  for (int r = 0; r < database.RemoteCount(); ++r) {
    PhoneRemote remote{database.RemoteName(r), {}};
    for (int b = 0; b < database.ButtonCount(r); ++b) {
      PhoneButton button{database.ButtonName(r, b), {}};
      for (const std::wstring& command : database.Scenario(r, b, snapshot.scenario)) {
        // Two commands give their descriptions joined by one newline; a button with none keeps an
        // empty description.
        if (!button.description.empty()) button.description += L"\n";
        button.description += DescribeCommand(command, lookups);
      }
      remote.buttons.push_back(std::move(button));
    }
    snapshot.remotes.push_back(std::move(remote));
  }
  return snapshot;
}

PressOutcome DeliverPhonePress(const RemoteDatabase& database, PressSink& dispatcher,
                               const ButtonPress& press) {
  const int remote = database.FindRemote(press.remote);
  if (remote < 0 || database.FindButton(remote, press.button) < 0) {
    return PressOutcome::kUnknownButton;
  }
  ButtonPress phone_press = press;
  // Whatever source the caller set, the dispatcher sees the phone.
  phone_press.source = PressSource::kPhone;
  dispatcher.Press(phone_press);
  return PressOutcome::kHandedOver;
}

}  // namespace zorvik
