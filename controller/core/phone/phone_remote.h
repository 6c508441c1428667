// The program's side of the phone remote, run on the program's thread: the "Телефон" remote
// that a first pairing adds, the snapshot of remotes a phone reads, and a phone's press handed
// to the dispatcher.
#pragma once

#include <array>
#include <optional>

#include "common/commands/descriptions.h"
#include "common/data/remote_database.h"
#include "controller/core/phone/phone_host.h"
#include "controller/core/receiver/press_sink.h"

namespace zorvik {

inline constexpr wchar_t kPhoneRemoteName[] = L"Телефон";
// As LIRC names them, in the order the remote lists them.
inline constexpr std::array<const wchar_t*, 25> kPhoneRemoteButtons = {
    L"KEY_POWER",  L"KEY_UP",       L"KEY_DOWN",       L"KEY_LEFT",  L"KEY_RIGHT",
    L"KEY_OK",     L"KEY_BACK",     L"KEY_MENU",       L"KEY_VOLUMEUP", L"KEY_VOLUMEDOWN",
    L"KEY_MUTE",   L"KEY_PLAYPAUSE", L"KEY_STOP",      L"KEY_NEXT",  L"KEY_PREVIOUS",
    L"KEY_0",      L"KEY_1",        L"KEY_2",          L"KEY_3",     L"KEY_4",
    L"KEY_5",      L"KEY_6",        L"KEY_7",          L"KEY_8",     L"KEY_9"};

// Appends the "Телефон" remote with its buttons unless a remote of that name exists; the index
// of the new remote, nothing when it existed or the database has no room for another remote.
std::optional<int> AddPhoneRemote(RemoteDatabase& database);

// Every remote with its buttons and their descriptions in the current scenario.
PhoneSnapshot SnapshotOf(const RemoteDatabase& database, const DescriptionLookups& lookups);

// Gives the press to the dispatcher when its remote and button exist; a phone never adds
// remotes or buttons as the receiver's unknown names do.
PressOutcome DeliverPhonePress(const RemoteDatabase& database, PressSink& dispatcher,
                               const ButtonPress& press);

}  // namespace zorvik
