/*
 * Paints one dialog control in a chosen colour, creating its solid brush only on request and
 * dropping it whenever the colour changes.
 */
#include "maker/ui/dialogs/colour_swatch.h"

namespace zorvik {

void ColourSwatch::SetColour(HWND dialog, COLORREF colour) {
  colour_ = colour;
  brush_.Reset();
  InvalidateRect(GetDlgItem(dialog, control_), nullptr, TRUE);
}

HBRUSH ColourSwatch::BrushFor(HWND control) {
  if (GetDlgCtrlID(control) != control_) return nullptr;
  if (!brush_.Get()) brush_ = UniqueBrush(CreateSolidBrush(colour_));
  return brush_.Get();
}

}  // namespace zorvik
