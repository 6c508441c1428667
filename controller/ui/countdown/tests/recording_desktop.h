// A desktop for the countdown's tests: records the power actions asked for instead of
// performing them.
#pragma once

#include <vector>

#include "controller/core/executor/tests/fake_desktop.h"

namespace zorvik {

class RecordingDesktop : public FakeDesktop {
 public:
  std::vector<PowerAction> power;
  void Power(PowerAction action) override { power.push_back(action); }
};

}  // namespace zorvik
