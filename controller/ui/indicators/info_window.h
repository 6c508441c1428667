// The information window `TKV_INFO_TABLE`: two lines of large text across the top of the
// screen for a few seconds.
#pragma once

#include <string>

#include "controller/ui/indicators/indicator_controls.h"
#include "controller/ui/indicators/indicator_window.h"

namespace zorvik {

class InfoWindow : public IndicatorWindow {
 public:
  static constexpr int kHeight = 131;  // at 96 DPI, scaled to the screen

  InfoWindow() : IndicatorWindow(200, 1) {}
  bool Create();
  // Replaces both lines and shows them for `seconds` ticks from now.
  void Show(const std::wstring& title, const std::wstring& text, int seconds);
  void SetTextColour(COLORREF colour);

  std::wstring title() const { return title_.Text(); }
  std::wstring text() const { return text_.Text(); }
  COLORREF text_colour() const { return title_.colour(); }

 protected:
  void Place() override;

 private:
  ShadowLabel title_;  // RxLabel1
  ShadowLabel text_;   // RxLabel2
};

}  // namespace zorvik
