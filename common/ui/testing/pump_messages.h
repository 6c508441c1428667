// For Wine tests of windows: lets this thread's messages run (timers, posted messages) for up
// to `milliseconds`, or until `done` says so.
#pragma once

#include <windows.h>

#include <functional>

namespace zorvik {

inline void PumpFor(DWORD milliseconds, const std::function<bool()>& done = nullptr) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds && !(done && done())) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(5);
  }
}

}  // namespace zorvik
