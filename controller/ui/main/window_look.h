// How the main window looks: the deep blue background, the labels that sit on it, and the
// buttons, which light up softly under the mouse (the page button of the page shown stays
// bright).
#pragma once

#include <windows.h>

#include <map>
#include <vector>

namespace zorvik {

// The background colour at height `y` of a client area `height` pixels high.
COLORREF BackgroundAt(int y, int height);
// Fills `area` of a client area `height` pixels high with the background.
void PaintBackground(HDC dc, const RECT& area, int height);

// Solid brushes of the background colour behind labels, made once per colour.
class BackgroundBrushes {
 public:
  ~BackgroundBrushes();
  HBRUSH For(COLORREF colour);

 private:
  std::map<COLORREF, HBRUSH> brushes_;
};

// The buttons' hover glow: 0 (none) to kFullGlow, one step per animation tick.
class ButtonGlow {
 public:
  static constexpr int kFullGlow = 6;
  static constexpr UINT kTickMs = 40;

  explicit ButtonGlow(int buttons) : glow_(buttons, 0) {}
  // Moves each button's glow one step toward full (the button under the mouse, -1 none) or
  // none. True while some glow has not reached its target yet.
  bool Step(int hovered);
  bool Changed(int button) const { return changed_[button]; }
  int Glow(int button) const { return glow_[button]; }

 private:
  std::vector<int> glow_;
  std::vector<bool> changed_ = std::vector<bool>(glow_.size(), false);
};

// Draws an owner-drawn button: rounded, a gradient from top to bottom, brighter with its glow,
// brightest and bold when `active` (the page button of the page shown).
void DrawButton(const DRAWITEMSTRUCT& item, bool active, int glow, HFONT font,
                    HFONT bold_font);

}  // namespace zorvik
