// For Wine tests that drive a window from a second thread while the test thread runs its modal
// loop: waits for what the window shows, and pauses at the moments worth a screenshot
// (ZORVIK_SHOT_PAUSE_MS=n pauses n ms there and prints "SHOT name").
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace zorvik {

// Whether `condition` came true within `timeout_ms`.
template <class Condition>
bool WaitFor(Condition condition, int timeout_ms = 5000) {
  for (int waited = 0; waited < timeout_ms; waited += 10) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// The visible top-level window of `window_class` (and `caption`, when given), or null when none
// shows in time.
inline HWND WaitForVisible(const wchar_t* window_class, const wchar_t* caption = nullptr) {
  HWND found = nullptr;
  WaitFor([&] {
    found = FindWindowW(window_class, caption);
    return found && IsWindowVisible(found);
  });
  return found && IsWindowVisible(found) ? found : nullptr;
}

inline void PauseForScreenshot(const std::string& name) {
  const char* pause = std::getenv("ZORVIK_SHOT_PAUSE_MS");
  if (!pause) return;
  std::printf("SHOT %s\n", name.c_str());
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(pause)));
}

// Runs `ask` (which shows a window of `window_class` modally) on this thread while `script`
// drives the shown window from another; returns what `ask` returned. A script that leaves the
// window open (a failure half-way) fails, and the window is cancelled so the loop ends.
template <class Ask>
auto DriveModal(const wchar_t* window_class, Ask ask, const std::function<void(HWND)>& script) {
  std::thread driver([&] {
    const HWND shown = WaitForVisible(window_class);
    if (!shown) {
      ADD_FAILURE() << "the dialog did not appear";
      return;
    }
    script(shown);
    if (IsWindowVisible(shown)) {
      ADD_FAILURE() << "the script left the dialog open";
      PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
    }
  });
  auto result = ask();
  driver.join();
  return result;
}

}  // namespace zorvik
