// Key and mouse emulation through the system's input functions (keybd_event, mouse_event),
// the cursor, the primary screen and posted window messages.
#pragma once

#include "controller/core/input/input_system.h"

namespace zorvik {

class Win32InputSystem : public InputSystem {
 public:
  void InjectKey(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override;
  uint8_t ScanCode(uint8_t virtual_key) override;
  void InjectMouse(uint32_t flags, int32_t x, int32_t y, int32_t wheel) override;
  ScreenPoint CursorPosition() override;
  void SetCursorPosition(int32_t x, int32_t y) override;
  ScreenExtent ScreenSize() override;
  void PostToWindow(WindowId window, uint32_t message, uintptr_t wparam, intptr_t lparam) override;
  bool WindowExists(WindowId window) override;
  void Wait(int milliseconds) override;
};

}  // namespace zorvik
