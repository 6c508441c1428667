// The phone API's way into the program from the server's thread: each call is run by the
// program's own PhoneHost on the program's thread, through UiThreadCalls.
#pragma once

#include "controller/core/phone/phone_host.h"
#include "controller/win32/phone/ui_thread_calls.h"

namespace zorvik {

class UiThreadPhoneHost : public PhoneHost {
 public:
  // `program` answers on the program's thread; `calls` is made there.
  UiThreadPhoneHost(UiThreadCalls& calls, PhoneHost& program) : calls_(calls), program_(program) {}

  std::optional<PhoneSnapshot> Snapshot() override;
  PressOutcome HandOver(const ButtonPress& press) override;
  void PhonePaired() override;

 private:
  UiThreadCalls& calls_;
  PhoneHost& program_;
};

}  // namespace zorvik
