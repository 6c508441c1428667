/*
 * Builds a page of the main window as a child window and creates its controls from 96 DPI places
 * scaled to the display. Create records the unscaled size, creates the window and only then calls
 * the derived CreateControls. The skin sees each message first; the rest paint the background,
 * colour plain labels and forward commands and notifications to the derived page.
 */
#include "controller/ui/main/page.h"

#include "common/ui/dpi.h"

namespace zorvik {

bool MainWindowPage::Create(HWND main, const RECT& area, HFONT text_font, HFONT bold_font) {
  text_font_ = text_font;
  skin_.SetFonts(text_font, bold_font);
  // Kept unscaled, so derived pages lay out with the same 96 DPI numbers they later pass to
  // AddControl.
  layout_size_ = {area.right - area.left, area.bottom - area.top};
  const RECT place = Scaled(area);
  if (!CreateWindowOfClass(kMainWindowPageClass, WS_EX_CONTROLPARENT, WS_CHILD | WS_CLIPCHILDREN,
                           place.left, place.top, place.right - place.left,
                           place.bottom - place.top, main)) {
    return false;
  }
  // Runs only after the window exists, since every control is created with hwnd() as its parent.
  CreateControls();
  return true;
}

HWND MainWindowPage::AddControl(const wchar_t* window_class, const wchar_t* text, DWORD style,
                                int id, int x, int y, int width, int height, DWORD ex_style) {
  const RECT place = Scaled(RECT{x, y, x + width, y + height});
  HWND control = CreateWindowExW(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style,
                                 place.left, place.top, place.right - place.left,
                                 place.bottom - place.top, hwnd(),
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                                 nullptr);
  // Sent at creation so the control draws in the page's text font rather than its default one.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(text_font_), TRUE);
  return control;
}

HWND MainWindowPage::AddLabel(const wchar_t* text, int x, int y, int width, int height) {
  return AddControl(WC_STATICW, text, 0, 0, x, y, width, height);
}

HWND MainWindowPage::AddButton(const wchar_t* text, int id, int x, int y, int width, int height) {
  return skin_.MakeButton(hwnd(), text, id, RECT{x, y, x + width, y + height});
}

LRESULT MainWindowPage::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const std::optional<LRESULT> answer = skin_.OnMessage(hwnd(), message, wparam, lparam)) {
    return *answer;
  }
  switch (message) {
    case WM_ERASEBKGND:
      // Nonzero tells Windows the background is taken care of, and WM_PAINT then paints it over
      // the update area in one pass.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd(), &ps);
      PaintBackgroundBehind(hwnd(), dc, ps.rcPaint);
      EndPaint(hwnd(), &ps);
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      // Plain labels sit on the background; other controls (links) keep their own colours.
      const HWND control = reinterpret_cast<HWND>(lparam);
      wchar_t window_class[16] = {};
      // The 16-character buffer holds "Static" with room to spare; a longer class name is cut
      // short and so cannot match.
      GetClassNameW(control, window_class, 16);
      if (lstrcmpiW(window_class, WC_STATICW) != 0) break;
      return ColorLabel(reinterpret_cast<HDC>(wparam), control, RGB(215, 228, 255), label_brushes_);
    }
    case WM_COMMAND:
      // LOWORD of wparam is the control id that was given to AddControl or AddButton.
      OnCommand(LOWORD(wparam));
      return 0;
    case WM_NOTIFY:
      OnNotify(*reinterpret_cast<const NMHDR*>(lparam));
      return 0;
    default:
      break;
  }
  return Window::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
