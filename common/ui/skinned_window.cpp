#include "common/ui/skinned_window.h"

#include "common/ui/dpi.h"

namespace zorvik {

WindowSkin::WindowSkin(int drag_strip) : drag_strip_(drag_strip) {}

void WindowSkin::SetFonts(HFONT font, HFONT bold_font) {
  font_ = font;
  bold_font_ = bold_font;
}

HWND WindowSkin::MakeButton(HWND window, const wchar_t* text, int id, const RECT& place,
                            ButtonPicture picture) {
  const HWND button = glow_.Make(window, text, id, Scaled(place), font_);
  if (picture != ButtonPicture::kNone) pictures_.emplace_back(button, picture);
  return button;
}

ButtonPicture WindowSkin::PictureOf(HWND button) const {
  for (const auto& [owner, picture] : pictures_) {
    if (owner == button) return picture;
  }
  return ButtonPicture::kNone;
}

std::optional<LRESULT> WindowSkin::OnMessage(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (glow_.OnTimer(window, wparam)) return 0;
      return std::nullopt;
    case WM_SETCURSOR:
      glow_.OnSetCursor(window);
      return std::nullopt;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (!glow_.Contains(item->hwndItem)) return std::nullopt;
      DrawButton(*item, item->hwndItem == active_, glow_.Glow(item->hwndItem), font_, bold_font_,
                 PictureOf(item->hwndItem));
      return TRUE;
    }
    case WM_NCHITTEST:
    case WM_NCLBUTTONDBLCLK:
      return DragStrip(Scaled(drag_strip_)).OnMessage(window, message, lparam);
    default:
      return std::nullopt;
  }
}

}  // namespace zorvik
