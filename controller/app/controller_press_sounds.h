// How a press is confirmed: the settings choose the sound, the notices play it.
#pragma once

#include <string>

#include "controller/app/controller_notices.h"
#include "controller/core/dispatcher/dispatcher.h"
#include "controller/core/settings/settings.h"

namespace zorvik {

class ControllerPressSounds : public PressSounds {
 public:
  ControllerPressSounds(SettingsStore& settings, ControllerNotices& notices)
      : settings_(settings), notices_(notices) {}

  PressFeedback Feedback() override {
    const Settings& values = settings_.values();
    return {values.confirm_press, values.confirm_new_press_only, values.SelectedSound()};
  }
  void PlaySoundFile(const std::wstring& path) override { notices_.PlaySoundFile(path); }

 private:
  SettingsStore& settings_;
  ControllerNotices& notices_;
};

}  // namespace zorvik
