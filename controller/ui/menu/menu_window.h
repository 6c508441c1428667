// The on-screen menu window `TKV_MENU`: large lines over every other window, driven only by
// the remote's role codes, never taking the focus from what the user is watching. The pages
// and navigation live in Menu; this class shows its state and is told when it changed.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "controller/core/menu/menu.h"
#include "controller/core/platform/no_window_macros.h"
#include "controller/ui/base/overlay_window.h"

namespace zorvik {

inline constexpr wchar_t kMenuWindowClass[] = L"TKV_MENU";
inline constexpr wchar_t kMenuCaption[] = L"меню";

class MenuWindow : public OverlayWindow {
 public:
  static constexpr int kWidth = 870;
  static constexpr int kHeight = 544;
  static constexpr COLORREF kHighlightColor = RGB(255, 255, 0);
  static constexpr COLORREF kPlainColor = RGB(255, 255, 255);

  // Shows `menu`; `on_close` is a close request (the menu hides and keeps its state).
  MenuWindow(const Menu& menu, std::function<void()> on_close);

  // Creates the window, hidden; false when that failed.
  bool Create();

  // The menu changed: the window shows it over every window without taking the focus,
  // centred the first time and later where it was left.
  void MenuChanged(MenuChange change);

  // The colour a control's text is drawn in (an identifier of menu_res.h).
  COLORREF TextColor(int control) const;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void SetText(int control, const std::wstring& text);
  // Brings the window's texts, colours and visibility in line with the menu.
  void Sync();
  void DrawLabel(const DRAWITEMSTRUCT& item);

  const Menu& menu_;
  std::function<void()> on_close_;
  bool placed_ = false;  // centred once; later the user may have dragged it
};

}  // namespace zorvik
