// An InputSystem that records every request as one readable line, with a fixed screen, a
// movable cursor, real scan codes for the keys the tests use and a set of existing windows.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "controller/core/input/input_system.h"

namespace zorvik {

class RecordingInputSystem : public InputSystem {
 public:
  // Example: a key-up of 'C' with the extended flag and scan code 0x2E is logged as "up 67 sc46
  // ext".
  void InjectKey(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override {
    std::string line = std::string(flags & kKeyEventKeyUp ? "up " : "down ") +
                       std::to_string(virtual_key) + " sc" + std::to_string(scan_code);
    if (flags & kKeyEventExtendedKey) line += " ext";
    // Any flag bit other than key-up and extended adds a marker, so a test sees unexpected bits.
    if (flags & ~(kKeyEventKeyUp | kKeyEventExtendedKey)) line += " ?flags";
    events.push_back(line);
  }
  uint8_t ScanCode(uint8_t virtual_key) override {
    switch (virtual_key) {
      case kVkTab:
        return 0x0F;
      case kVkShift:
        return 0x2A;
      case kVkControl:
        return 0x1D;
      case kVkMenu:
        return 0x38;
      case 'C':
        return 0x2E;
      default:
        // Other keys get an offset value that wraps within uint8_t, for example 0x41 gives 0xC1.
        return static_cast<uint8_t>(virtual_key + 0x80);
    }
  }
  void InjectMouse(uint32_t flags, int32_t x, int32_t y, int32_t wheel) override {
    char hex[16];
    // The flags are written in uppercase hex, so 0x8001 shows as "0x8001". Sixteen bytes hold any
    // 32-bit value.
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(flags));
    events.push_back("mouse " + std::string(hex) + " " + std::to_string(x) + "," +
                     std::to_string(y) + " " + std::to_string(wheel));
  }
  ScreenPoint CursorPosition() override { return cursor; }
  // Moving the cursor changes what CursorPosition returns and is logged. Reading the position is
  // not logged.
  void SetCursorPosition(int32_t x, int32_t y) override {
    cursor = {x, y};
    events.push_back("cursor " + std::to_string(x) + "," + std::to_string(y));
  }
  ScreenExtent ScreenSize() override { return screen; }
  void PostToWindow(WindowId window, uint32_t message, uintptr_t wparam, intptr_t lparam) override {
    events.push_back("post " + std::to_string(window) + " " + std::to_string(message) + " " +
                     std::to_string(wparam) + " " + std::to_string(lparam));
  }
  // The test fills this set. PostToWindow logs its posts whether or not the window exists.
  bool WindowExists(WindowId window) override { return windows.count(window) > 0; }
  // Nothing sleeps, so sequences that pause run at once and the waits only show in the log.
  void Wait(int milliseconds) override { events.push_back("wait " + std::to_string(milliseconds)); }

  std::vector<std::string> events;
  ScreenPoint cursor{100, 200};
  ScreenExtent screen{1280, 1024};
  std::set<WindowId> windows;
};

}  // namespace zorvik
