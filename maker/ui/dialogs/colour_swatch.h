// A colour swatch: a plain static control painted in one colour through its dialog's
// WM_CTLCOLORSTATIC.
#pragma once

#include <windows.h>

#include "common/win32/unique_handle.h"

namespace zorvik {

class ColourSwatch {
 public:
  explicit ColourSwatch(int control) : control_(control) {}

  COLORREF colour() const { return colour_; }
  // Repaints the swatch `control` of `dialog` in `colour`.
  void SetColour(HWND dialog, COLORREF colour);
  // For WM_CTLCOLORSTATIC: the brush to paint `control` with when it is this swatch, else null.
  HBRUSH BrushFor(HWND control);

 private:
  int control_;
  COLORREF colour_ = RGB(0, 0, 0);
  UniqueBrush brush_;
};

}  // namespace zorvik
