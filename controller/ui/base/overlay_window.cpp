/*
 * Builds and shows the overlay. CreateOverlay makes the layered topmost popup and one STATIC child
 * per label, and keeps the labels scaled by Scaled, so PlaceOf, FittingFont and SeparatorText all
 * work in screen pixels. The fonts come from fonts_, and the children use them until the window is
 * destroyed. ShowOnTop raises the window without activating it. OnMessage refuses activation and
 * turns the top strip into a caption, so the window can be dragged.
 */
#include "controller/ui/base/overlay_window.h"

#include <algorithm>

#include "common/ui/dpi.h"
#include "controller/ui/base/monitors.h"

namespace zorvik {

bool OverlayWindow::CreateOverlay(const wchar_t* class_name, const wchar_t* caption, int width,
                                  int height, std::span<const OverlayLabel> labels,
                                  DWORD label_style) {
  // WS_EX_LAYERED is needed for the alpha set below; WS_EX_NOACTIVATE and WS_EX_TOOLWINDOW keep
  // the window from taking the focus and from the taskbar.
  const DWORD ex_style = WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
  if (!CreateWindowOfClass(class_name, ex_style, WS_POPUP | WS_CLIPCHILDREN, 0, 0, Scaled(width),
                           Scaled(height), nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)))) {
    return false;
  }
  SetWindowTextW(hwnd(), caption);
  // The whole window gets an alpha of kOpacity, 200 of 255.
  SetLayeredWindowAttributes(hwnd(), 0, kOpacity, LWA_ALPHA);
  // Cleared so that a second CreateOverlay does not add to the old labels.
  labels_.clear();
  for (OverlayLabel place : labels) {
    // The edges are scaled, not the width, so the width is the difference of scaled edges; at
    // 150%, x 10 and width 300 give left 15, right 465 and width 450.
    const RECT box = Scaled(RECT{place.x, place.y, place.x + place.width, place.y + place.height});
    place.x = box.left;
    place.y = box.top;
    place.width = box.right - box.left;
    place.height = box.bottom - box.top;
    place.font_pixels = Scaled(place.font_pixels);
    place.smallest = Scaled(place.smallest);
    labels_.push_back(place);
  }
  for (const OverlayLabel& place : labels_) {
    const HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | label_style,
                                       place.x, place.y, place.width, place.height, hwnd(),
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.control)),
                                       GetModuleHandleW(nullptr), nullptr);
    // FALSE skips the redraw, since the window is still hidden.
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(Font(place.font_pixels)), FALSE);
  }
  return true;
}

void OverlayWindow::ShowOnTop(OverlayPlace place) {
  UINT flags = SWP_NOACTIVATE | SWP_NOSIZE | SWP_SHOWWINDOW;
  // For kWhereItIs target keeps its default, and SWP_NOMOVE makes SetWindowPos ignore it.
  ScreenRect target;
  if (place == OverlayPlace::kWhereItIs) {
    flags |= SWP_NOMOVE;
  } else {
    const ScreenRect now = WindowRectOf(hwnd());
    const ScreenRect monitor = ForegroundMonitor();
    // SameSpotOn gets the window's rectangle now, the monitor it is on and the foreground monitor.
    target = place == OverlayPlace::kCentred ? CentredOn(monitor, now.width(), now.height())
                                             : SameSpotOn(now, MonitorOfWindow(hwnd()), monitor);
  }
  SetWindowPos(hwnd(), HWND_TOPMOST, target.left, target.top, 0, 0, flags);
}

const OverlayLabel& OverlayWindow::PlaceOf(int control) const {
  const auto found =
      std::find_if(labels_.begin(), labels_.end(),
                   [control](const OverlayLabel& place) { return place.control == control; });
  // An unknown control gets the first label, so this needs at least one label.
  return found == labels_.end() ? labels_.front() : *found;
}

SIZE OverlayWindow::TextSize(int pixels, const std::wstring& text) {
  SIZE size = {0, 0};
  const HDC dc = GetDC(hwnd());
  {
    ScopedSelect select(dc, Font(pixels));
    // An empty text is measured as one space, so that its height is real; its width is set to 0
    // below.
    GetTextExtentPoint32W(dc, text.empty() ? L" " : text.c_str(),
                          static_cast<int>(text.empty() ? 1 : text.size()), &size);
  }
  ReleaseDC(hwnd(), dc);
  if (text.empty()) size.cx = 0;
  return size;
}

int OverlayWindow::FittingFont(const OverlayLabel& place, const std::wstring& text, int width) {
  int pixels = place.font_pixels;
  for (int text_width = TextSize(pixels, text).cx; text_width > width && pixels > place.smallest;
       text_width = TextSize(pixels, text).cx) {
    // Each step shrinks in proportion to the overflow, by at least one pixel and never below
    // smallest; text 450 wide at 60 px in 300 gives min(59, 60 * 300 / 450) = 40, and then it is
    // measured again.
    pixels = std::max(place.smallest, std::min(pixels - 1, pixels * width / text_width));
  }
  return pixels;
}

std::wstring OverlayWindow::SeparatorText(const OverlayLabel& separator) {
  const int underscore = TextSize(separator.font_pixels, L"_").cx;
  // The count rounds down, so the underscores never overflow the width; if an underscore measures
  // 0 wide, one is used.
  return std::wstring(static_cast<size_t>(underscore > 0 ? separator.width / underscore : 1), L'_');
}

LRESULT OverlayWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_NCHITTEST:
      // The strip height is scaled like the window's other sizes.
      return DragStripHitTest(hwnd(), lparam, Scaled(kDragStripHeight));
    default:
      return Window::OnMessage(message, wparam, lparam);
  }
}

}  // namespace zorvik
