// The volume and mute commands: change a mixer line and tell the user through the on-screen
// volume or mute indicator.
#pragma once

#include <string>

#include "controller/core/mixer/mixer_table.h"

namespace zorvik {

// The on-screen indicators, implemented by the user interface. Each call shows the indicator
// and restarts its few seconds of life.
class VolumeIndicators {
 public:
  virtual ~VolumeIndicators() = default;
  // `level` is the bar position 0..255; `text` is e.g. L"Master Volume 50 %".
  virtual void ShowVolume(int level, const std::wstring& text) = 0;
  // Shows the sound-off picture when `muted`, else the sound-on picture.
  virtual void ShowMute(bool muted) = 0;
};

class VolumeCommands {
 public:
  VolumeCommands(MixerTable& table, VolumeIndicators& indicators)
      : table_(table), indicators_(indicators) {}

  // Sets the line to `amount` (0..255), or moves it by `amount` up or down when `relative`.
  // A relative step down never goes below level 1. Both channels get the same new value.
  void ChangeVolume(int destination, int source, int amount, bool relative, bool up);
  // Sets the line's mute to `value`, or to the opposite of its current mute when `toggle`;
  // its volume is written back exactly as read.
  void SetMute(int destination, int source, bool value, bool toggle);

 private:
  MixerTable& table_;
  VolumeIndicators& indicators_;
};

// The new level of a volume change, 0..255.
int NewVolumeLevel(int current, int amount, bool relative, bool up);
// `level` (0..255) in percent, rounded to the nearest.
int LevelPercent(int level);

}  // namespace zorvik
