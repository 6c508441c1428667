// For Wine tests of the windows the remote drives over a film (the menu, the countdown).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace zorvik {

// Shown over `front` without taking the foreground or the focus from it, top-most and never
// activated, see-through at `alpha`, a client area of `width` x `height` centred on the screen.
inline void ExpectCentredOverlay(HWND window, HWND front, BYTE alpha, int width, int height) {
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetForegroundWindow(), front);
  EXPECT_NE(GetFocus(), window);
  const LONG ex_style = GetWindowLongW(window, GWL_EXSTYLE);
  EXPECT_TRUE(ex_style & WS_EX_TOPMOST);
  EXPECT_TRUE(ex_style & WS_EX_NOACTIVATE);
  BYTE actual_alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &actual_alpha, &flags));
  EXPECT_EQ(actual_alpha, alpha);
  EXPECT_TRUE(flags & LWA_ALPHA);

  RECT client, place;
  GetClientRect(window, &client);
  GetWindowRect(window, &place);
  EXPECT_EQ(client.right, width);
  EXPECT_EQ(client.bottom, height);
  EXPECT_EQ(place.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  EXPECT_EQ(place.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

}  // namespace zorvik
