// The phone remote's outside world for tests and the fuzz harness: a clock set by hand, a
// generator of known bytes, and a program that records what the API handed it.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "controller/core/phone/phone_clock.h"
#include "controller/core/phone/phone_host.h"
#include "controller/core/phone/secure_random.h"

namespace zorvik {

class FakePhoneClock : public PhoneClock {
 public:
  int64_t milliseconds = 1000000;
  DateTime local_time{2026, 12, 13, 21, 5, 9};

  int64_t SteadyMilliseconds() override { return milliseconds; }
  DateTime LocalTime() override { return local_time; }
};

// Each fill gives the bytes 1, 2, 3, ... going on from the last one; `fail` makes it fail.
class CountingSecureRandom : public SecureRandom {
 public:
  bool fail = false;

  bool Fill(void* buffer, size_t size) override {
    if (fail) return false;
    auto* out = static_cast<unsigned char*>(buffer);
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<unsigned char>(++next_);
    return true;
  }

 private:
  unsigned next_ = 0;
};

// Knows the buttons of `snapshot`; a press of any other is unknown.
class RecordingPhoneHost : public PhoneHost {
 public:
  std::optional<PhoneSnapshot> snapshot = PhoneSnapshot{};
  bool available = true;
  std::vector<ButtonPress> presses;
  int pairings = 0;

  std::optional<PhoneSnapshot> Snapshot() override { return snapshot; }

  PressOutcome HandOver(const ButtonPress& press) override {
    if (!available || !snapshot) return PressOutcome::kUnavailable;
    for (const PhoneRemote& remote : snapshot->remotes) {
      if (remote.name != press.remote) continue;
      for (const PhoneButton& button : remote.buttons) {
        if (button.name == press.button) {
          presses.push_back(press);
          return PressOutcome::kHandedOver;
        }
      }
    }
    return PressOutcome::kUnknownButton;
  }

  void PhonePaired() override { ++pairings; }
};

}  // namespace zorvik
