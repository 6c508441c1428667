// What the phone API reaches of the program. The API runs on the server's thread and never
// touches the database or a window: the program's side of this interface answers on the
// program's own thread (phone_remote.h has the pieces it does that with).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controller/core/receiver/press_sink.h"

namespace zorvik {

struct PhoneButton {
  std::wstring name;
  // The descriptions of the commands of its current scenario, one a line; empty for none.
  std::wstring description;
  bool operator==(const PhoneButton&) const = default;
};

struct PhoneRemote {
  std::wstring name;
  std::vector<PhoneButton> buttons;  // in database order
  bool operator==(const PhoneRemote&) const = default;
};

// What a phone may read: names and descriptions, never command strings.
struct PhoneSnapshot {
  std::vector<PhoneRemote> remotes;  // in database order
  int scenario = 0;                  // the current scenario, 0..2
  bool operator==(const PhoneSnapshot&) const = default;
};

enum class PressOutcome {
  kHandedOver,     // given to the dispatcher
  kUnknownButton,  // no such remote or no such button of it
  kUnavailable,    // the program did not take it (it is closing or did not answer)
};

class PhoneHost {
 public:
  virtual ~PhoneHost() = default;
  // The remotes as the program holds them now; nothing when the program did not answer.
  virtual std::optional<PhoneSnapshot> Snapshot() = 0;
  // Hands a press (source kPhone) to the dispatcher on the program's thread, in order with
  // the receiver's presses.
  virtual PressOutcome HandOver(const ButtonPress& press) = 0;
  // A phone was paired: the program adds the "Телефон" remote unless it has it.
  virtual void PhonePaired() = 0;
};

}  // namespace zorvik
