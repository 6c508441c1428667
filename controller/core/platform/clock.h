// The local date and time, and the system's month names.
#pragma once

#include <string>

namespace zorvik {

struct LocalTime {
  int year = 0;
  int month = 1;  // 1..12
  int day = 1;
  int hour = 0;
  int minute = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  // The system's long name of a month (1..12), as the user's locale writes it.
  virtual std::wstring LongMonthName(int month) = 0;
};

}  // namespace zorvik
