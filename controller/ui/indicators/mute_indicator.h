// The mute indicator `TKV_MUTE`: a loudspeaker in the middle of the screen, with sound waves
// while the sound is on and crossed out while it is off.
#pragma once

#include "common/win32/unique_handle.h"
#include "controller/ui/indicators/indicator_window.h"

namespace zorvik {

class MuteIndicator : public IndicatorWindow {
 public:
  // The size on a 96 DPI display; the window and its pictures scale with the screen.
  static constexpr int kWidth = 171;
  static constexpr int kHeight = 162;
  static constexpr int kSoundOn = 0;
  static constexpr int kSoundOff = 1;

  MuteIndicator() : IndicatorWindow(200, 2) {}
  bool Create();
  // Shows the sound-off picture when `muted`, else the sound-on one, for two ticks from now.
  void Show(bool muted);
  int frame() const { return frame_; }

 protected:
  void Place() override;
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  UniqueBitmap frames_[2];
  int frame_ = kSoundOn;
};

// One picture of the mute indicator, kWidth x kHeight scaled to `dpi`, drawn with GDI at that
// size and smoothed.
UniqueBitmap DrawMuteFrame(bool muted, int dpi);

}  // namespace zorvik
