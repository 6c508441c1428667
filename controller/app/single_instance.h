// One controller in a user's session. Two would both connect to the receiver, run every press
// twice and overwrite each other's PULT.PUL, so a second start hands over to the first.
#pragma once

#include "common/win32/unique_handle.h"

namespace zorvik {

class SingleInstance {
 public:
  // True when this start is the session's controller and goes on. False when another one runs:
  // it has been asked to show its main window, and this start ends without touching anything.
  // A controller that is still ending is waited for, and then this one goes on.
  bool Claim();

 private:
  UniqueKernelHandle mutex_;  // held until the process ends
};

}  // namespace zorvik
