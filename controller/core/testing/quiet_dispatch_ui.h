// The main window and the sounds as the dispatcher sees them, doing nothing: for tests and
// benchmarks that look only at what presses run.
#pragma once

#include <string>

#include "controller/core/dispatcher/dispatcher.h"

namespace zorvik {

class QuietDispatchUi : public DispatchUi, public PressSounds {
 public:
  void RemoteAppended(int) override {}
  void SelectRemote(int) override {}
  void ButtonAppended(int) override {}
  void SelectButton(int) override {}
  void AnimateTray() override {}
  PressFeedback Feedback() override { return {}; }
  void PlaySoundFile(const std::wstring&) override {}
};

}  // namespace zorvik
