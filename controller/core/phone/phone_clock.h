// Time as the phone remote needs it: a steady count of milliseconds for the pairing code's
// lifetime, the lock-out and the request rate, and the local date and time a phone was paired.
#pragma once

#include <cstdint>

#include "common/ole_date.h"

namespace zorvik {

class PhoneClock {
 public:
  virtual ~PhoneClock() = default;
  // Milliseconds from any fixed start; never goes back.
  virtual int64_t SteadyMilliseconds() = 0;
  virtual DateTime LocalTime() = 0;
};

// The system's clocks (portable: the C++ library's steady clock and the local time).
PhoneClock& SystemPhoneClock();

}  // namespace zorvik
