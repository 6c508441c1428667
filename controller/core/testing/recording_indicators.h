// Volume and mute indicators that record what they were asked to show.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "controller/core/mixer/volume_commands.h"

namespace zorvik {

struct RecordingIndicators : VolumeIndicators {
  void ShowVolume(int level, const std::wstring& text) override {
    volume_shown.push_back({level, text});
  }
  void ShowMute(bool muted) override { mute_shown.push_back(muted); }

  std::vector<std::pair<int, std::wstring>> volume_shown;
  std::vector<bool> mute_shown;
};

}  // namespace zorvik
