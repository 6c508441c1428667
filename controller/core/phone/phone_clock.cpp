#include "controller/core/phone/phone_clock.h"

#include <chrono>

namespace zorvik {
namespace {

class SystemClock : public PhoneClock {
 public:
  int64_t SteadyMilliseconds() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  DateTime LocalTime() override { return LocalNow(); }
};

}  // namespace

PhoneClock& SystemPhoneClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace zorvik
