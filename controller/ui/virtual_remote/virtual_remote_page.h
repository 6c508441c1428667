// The page "Эмулятор ПДУ" of the main window: a picture of the remote Panasonic EUR511211 whose
// 38 buttons can be pressed with the mouse, the explanations, the help link and the pulse
// animation with its counter. Drawn with GDI; the decisions live in VirtualRemote, which the
// page shows and hands the mouse's moves and clicks.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/ui/window.h"
#include "common/win32/unique_handle.h"
#include "controller/core/virtual_remote/virtual_remote.h"

namespace zorvik {

inline constexpr wchar_t kVirtualRemotePageClass[] = L"TKV_VirtualRemote";

class VirtualRemotePage : public Window {
 public:
  static constexpr int kWidth = 650;
  static constexpr int kHeight = 490;

  // What the mouse did, by the index in kVirtualButtons of the button under it
  // (VirtualRemote::kNone: none); these are VirtualRemote's MouseMove, MouseDown and MouseUp.
  struct Events {
    std::function<void(int)> on_mouse_move;
    std::function<void(int)> on_mouse_down;
    std::function<void(int)> on_mouse_up;
    std::function<void()> on_help;  // the link "СПРАВКЕ"
  };

  VirtualRemotePage(const VirtualRemote& remote, Events events);

  // Creates the page as a visible child of `parent` at (x, y), kWidth x kHeight: pixels of a
  // 96 DPI display, scaled to the screen, as are the places below.
  bool Create(HWND parent, int x, int y);

  // Where button `index` of kVirtualButtons sits, in page coordinates.
  static RECT ButtonRect(int index);
  // The help link "СПРАВКЕ", in page coordinates.
  static RECT HelpLinkRect();

  // The remote changed: the page repaints what it shows of it.
  void RemoteChanged(VirtualRemoteChange change);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint(HDC dc);
  void PaintBackground(HDC dc);
  void PaintRemote(HDC dc);
  void PaintButton(HDC dc, int index);
  void PaintTexts(HDC dc);
  void PaintPulses(HDC dc);
  void OnMouseMove(POINT at);
  void OnButtonDown(POINT at);
  void OnButtonUp(POINT at);
  static int ButtonAt(POINT at);
  HFONT Font(int pixels, int weight, bool underline = false);

  const VirtualRemote& remote_;
  Events events_;
  bool tracking_leave_ = false;
  UniqueFont fonts_[6];
  UniqueFont hint_font_;  // the buttons' hints
};

}  // namespace zorvik
