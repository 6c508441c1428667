// For Wine tests of windows that must never take the focus: an ordinary application window that
// holds the foreground while they appear and are driven.
#pragma once

#include <windows.h>

#include "common/ui/testing/pump_messages.h"

namespace zorvik {

inline HWND CreateFrontWindow(int width, int height) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZorvikTestFront";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassW(&wc);  // fails harmlessly when already registered
  HWND front = CreateWindowExW(0, wc.lpszClassName, L"Front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                               40, width, height, nullptr, nullptr, wc.hInstance, nullptr);
  SetForegroundWindow(front);
  PumpFor(200);
  return front;
}

}  // namespace zorvik
