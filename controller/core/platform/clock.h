// The local date and time, and the system's month names.
#pragma once

#include <string>

#include "common/ole_date.h"

namespace zorvik {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;
  // The system's long name of a month (1..12), as the user's locale writes it.
  virtual std::wstring LongMonthName(int month) = 0;
};

}  // namespace zorvik
