// The local time and the month names of the user's locale.
#pragma once

#include "controller/core/platform/clock.h"

namespace zorvik {

class Win32Clock : public Clock {
 public:
  DateTime Now() override;
  std::wstring LongMonthName(int month) override;
};

}  // namespace zorvik
