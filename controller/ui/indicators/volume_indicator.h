// The volume indicator `TZORVIK_VL`: a line of text and a segmented bar across the bottom of
// the screen while the volume changes.
#pragma once

#include <string>

#include "controller/ui/indicators/indicator_controls.h"
#include "controller/ui/indicators/indicator_window.h"

namespace zorvik {

class VolumeIndicator : public IndicatorWindow {
 public:
  static constexpr int kHeight = 140;  // at 96 DPI, scaled to the screen
  static constexpr int kPreviewCounter = -10;

  VolumeIndicator() : IndicatorWindow(200, 2) {}
  bool Create();
  // A volume change: the bar at `position` (0..255) with `text`, for two ticks from now.
  void Show(int position, const std::wstring& text);
  // The settings window's preview: "ПРОВЕРКА " at `position`. It lasts two ticks when the
  // indicator was hidden and twelve when an earlier preview still shows it.
  void Preview(int position);

  void SetBarPosition(int position) { bar_.SetPosition(position); }
  void SetBlocks(int block_width, int gap) { bar_.SetBlocks(block_width, gap); }
  void SetBarColours(COLORREF start, COLORREF final) { bar_.SetColours(start, final); }
  void SetTextColour(COLORREF colour) { label_.SetColour(colour); }

  int bar_position() const { return bar_.position(); }
  std::wstring text() const { return label_.Text(); }
  HWND bar() const { return bar_.hwnd(); }

 protected:
  void Place() override;

 private:
  ShadowLabel label_;  // RxLabel1
  SegmentBar bar_;     // QProgressBar11
};

}  // namespace zorvik
