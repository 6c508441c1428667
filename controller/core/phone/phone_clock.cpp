/*
 * Puts the system's clocks behind the PhoneClock interface: a steady millisecond count and the
 * local calendar time, with one instance shared by every caller.
 */
#include "controller/core/phone/phone_clock.h"

#include <chrono>
#include <ctime>

namespace zorvik {
namespace {

class SystemClock : public PhoneClock {
 public:
  int64_t SteadyMilliseconds() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  // localtime_s / localtime_r rather than LocalNow(): pairing asks from the server's thread.
  DateTime LocalTime() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // A failed conversion gives a default DateTime.
    if (localtime_s(&local, &now) != 0) return {};
#else
    if (!localtime_r(&now, &local)) return {};
#endif
    // tm counts years from 1900 and months from zero, so tm_mon 0 becomes month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  }
};

}  // namespace

PhoneClock& SystemPhoneClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace zorvik
