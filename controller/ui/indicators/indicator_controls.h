// The child controls of the indicator windows: a large label with a shadow and the segmented
// volume bar. Both keep what they show where other programs can read it: the label's text is
// its window text, the bar answers PBM_GETPOS.
#pragma once

#include <windows.h>

#include <string>

#include "common/ui/window.h"
#include "common/win32/unique_handle.h"

namespace zorvik {

// A line of Arial 48 px bold on black with a 3-pixel shadow to the lower right. The shadow has
// colour 1, not black, so it stays visible when black is the window's transparent colour.
// Sizes are of a 96 DPI display; the label scales them to the screen.
class ShadowLabel : public Window {
 public:
  static constexpr int kHeight = 56;

  bool Create(HWND parent, int id, int left, int top, int width);
  void SetText(const std::wstring& text);
  std::wstring Text() const { return WindowTextOf(hwnd()); }
  void SetColour(COLORREF colour);
  COLORREF colour() const { return colour_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  UniqueFont font_;
  COLORREF colour_ = RGB(0, 255, 255);
};

// The volume bar: full blocks of a glass cylinder look on black, coloured along the bar from
// the start to the final colour; the part above the position is not drawn.
class SegmentBar : public Window {
 public:
  bool Create(HWND parent, int id, int left, int top, int width, int height);
  void SetPosition(int position);  // 0..255
  int position() const { return position_; }
  void SetBlocks(int block_width, int gap);
  void SetColours(COLORREF start, COLORREF final);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint(HDC dc, RECT client);
  void Redraw();
  int position_ = 0;
  int block_width_ = 5;
  int gap_ = 5;
  COLORREF start_ = RGB(0, 255, 0);
  COLORREF final_ = RGB(255, 0, 0);
};

}  // namespace zorvik
