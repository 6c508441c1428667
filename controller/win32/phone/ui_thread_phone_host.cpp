#include "controller/win32/phone/ui_thread_phone_host.h"

namespace zorvik {

// Answers are written by the program's thread only while this thread waits for them (a call
// that timed out never runs), so they can live in this frame.

std::optional<PhoneSnapshot> UiThreadPhoneHost::Snapshot() {
  std::optional<PhoneSnapshot> answer;
  if (!calls_.Run([&] { answer = program_.Snapshot(); })) return std::nullopt;
  return answer;
}

PressOutcome UiThreadPhoneHost::HandOver(const ButtonPress& press) {
  PressOutcome outcome = PressOutcome::kUnavailable;
  if (!calls_.Run([&] { outcome = program_.HandOver(press); })) return PressOutcome::kUnavailable;
  return outcome;
}

void UiThreadPhoneHost::PhonePaired() {
  calls_.Run([this] { program_.PhonePaired(); });
}

}  // namespace zorvik
