// For Wine tests of the borderless windows (the settings window, the menu program list).
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

namespace zorvik {

// No border and no title bar, exactly `width` x `height` pixels, centred on the screen.
inline void ExpectBorderlessCentred(HWND window, int width, int height) {
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_BORDER), 0);
  RECT place;
  GetWindowRect(window, &place);
  EXPECT_EQ(place.right - place.left, width);
  EXPECT_EQ(place.bottom - place.top, height);
  EXPECT_EQ(place.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  EXPECT_EQ(place.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

// What the window answers a mouse at client point (x, y): HTCAPTION on a drag strip.
inline LRESULT HitAt(HWND window, int x, int y) {
  POINT at = {x, y};
  ClientToScreen(window, &at);
  return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
}

}  // namespace zorvik
