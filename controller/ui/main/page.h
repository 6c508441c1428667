// A page of the main window: a child window over the page area, drawn on the main window's
// background, with labels in the window's colours and drawn buttons that light up under the
// mouse. The messages of its controls come to the page (OnCommand, OnNotify).
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "common/ui/skinned_window.h"
#include "common/ui/window.h"
#include "common/ui/window_look.h"

namespace zorvik {

inline constexpr wchar_t kMainWindowPageClass[] = L"TKV_Page";

class MainWindowPage : public Window {
 public:
  // Creates the page hidden, as a child of `main` over `area` (in its client coordinates, in
  // pixels of a 96 DPI display, scaled to the screen), and its controls with these fonts.
  bool Create(HWND main, const RECT& area, HFONT text_font, HFONT bold_font);

 protected:
  virtual void CreateControls() = 0;
  // A command of one of the page's controls.
  virtual void OnCommand(int /*control*/) {}
  virtual void OnNotify(const NMHDR& /*header*/) {}

  // The page's size in pixels of a 96 DPI display, as the places of its controls are given.
  const SIZE& LayoutSize() const { return layout_size_; }
  // A control of the page in the text font; `id` is its control id (0 for none). Places and
  // sizes are of a 96 DPI display: the page scales them to the screen.
  HWND AddControl(const wchar_t* window_class, const wchar_t* text, DWORD style, int id, int x,
                  int y, int width, int height, DWORD ex_style = 0);
  // The window's text font, which scales with the display.
  HFONT text_font() const { return text_font_; }
  // A label on the background.
  HWND AddLabel(const wchar_t* text, int x, int y, int width, int height);
  // A drawn button that lights up under the mouse.
  HWND AddButton(const wchar_t* text, int id, int x, int y, int width, int height);

  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  SIZE layout_size_ = {};
  HFONT text_font_ = nullptr;
  WindowSkin skin_{0};  // its drawn buttons; the main window is dragged, not the page
  BackgroundBrushes label_brushes_;
};

}  // namespace zorvik
