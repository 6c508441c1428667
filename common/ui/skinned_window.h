// The skin of the suite's borderless picture windows (the controller's main window, the module
// maker's): a strip along the top that the user drags the window by, and drawn buttons that
// light up softly under the mouse. The window makes its buttons here and passes every message
// here first; what the skin does not take goes on to the window's own handling.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

#include "common/ui/window.h"
#include "common/ui/window_look.h"

namespace zorvik {

class WindowSkin {
 public:
  // `drag_strip`: the strip's height in pixels of a 96 DPI display, scaled to the screen.
  explicit WindowSkin(int drag_strip);

  // The buttons' text in `font`, the active button's in `bold_font`; the window keeps them.
  void SetFonts(HFONT font, HFONT bold_font);
  // A drawn button of `window` over `place` (pixels of a 96 DPI display), showing `picture` in
  // place of its text when it has one.
  HWND MakeButton(HWND window, const wchar_t* text, int id, const RECT& place,
                  ButtonPicture picture = ButtonPicture::kNone);
  // The button drawn brightest and bold (none: nullptr).
  void SetActiveButton(HWND button) { active_ = button; }

  // The answer when the skin takes the message: the drag strip's hit test, the glow's timer,
  // the drawing of its buttons. It also starts the glow at WM_SETCURSOR, which it leaves to
  // the window.
  std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  ButtonPicture PictureOf(HWND button) const;

  int drag_strip_;
  HFONT font_ = nullptr;
  HFONT bold_font_ = nullptr;
  GlowingButtons glow_;
  std::vector<std::pair<HWND, ButtonPicture>> pictures_;
  HWND active_ = nullptr;
};

}  // namespace zorvik
