// How the programs' main windows look: the deep blue background, the labels that sit on it,
// and the buttons, which light up softly under the mouse (the page button of the page shown
// stays bright). The pages of the window are child windows drawn on the same background.
#pragma once

#include <windows.h>

#include <map>
#include <vector>

#include "common/win32/unique_handle.h"

namespace zorvik {

// The background colour at height `y` of a client area `height` pixels high.
COLORREF BackgroundAt(int y, int height);
// Fills `area` of a client area `height` pixels high with the background.
void PaintBackground(HDC dc, const RECT& area, int height);
// Fills `area` of `window` (the main window or one of its descendants, in its own client
// coordinates) with the main window's background as it lies behind.
void PaintBackgroundBehind(HWND window, HDC dc, const RECT& area);

// Solid brushes of the background colour behind labels, made once per colour.
class BackgroundBrushes {
 public:
  HBRUSH For(COLORREF colour);

 private:
  std::map<COLORREF, UniqueBrush> brushes_;
};

// WM_CTLCOLORSTATIC of a label on the background: `text` on the background colour behind the
// label's middle; the brush comes from `brushes`.
LRESULT ColorLabel(HDC dc, HWND label, COLORREF text, BackgroundBrushes& brushes);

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

// The hover glow of one window's drawn buttons. The window passes on its WM_SETCURSOR and
// WM_TIMER; a timer of the window runs while a button is under the mouse or a glow still fades.
class GlowingButtons {
 public:
  // The window's timer of the glow; the window's own timers use other ids.
  static constexpr UINT_PTR kTimerId = 0x4C57;

  void Add(HWND button);
  // Makes an owner-drawn button of `parent` over `place` with `text` in `font`, and adds it.
  HWND Make(HWND parent, const wchar_t* text, int id, const RECT& place, HFONT font);
  bool Contains(HWND button) const;
  int Glow(HWND button) const;  // 0 for a button not added
  void OnSetCursor(HWND window);
  // True when `timer` is the glow's: one step of the animation.
  bool OnTimer(HWND window, UINT_PTR timer);

 private:
  std::vector<HWND> buttons_;
  ButtonGlow glow_{0};
  bool running_ = false;
};

// The small pictures of the window's own buttons, which show one in place of their window text
// (that text then only names them).
enum class ButtonPicture { kNone, kClose, kMinimise, kHideToTray };

// Draws an owner-drawn button: rounded, a gradient from top to bottom, brighter with its glow,
// brightest and bold when `active` (the page button of the page shown).
void DrawButton(const DRAWITEMSTRUCT& item, bool active, int glow, HFONT font, HFONT bold_font,
                ButtonPicture picture = ButtonPicture::kNone);

}  // namespace zorvik
