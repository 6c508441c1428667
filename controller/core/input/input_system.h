// What key and mouse emulation asks of the system: injection into the system input stream,
// the cursor, the screen, posting to a window and a short blocking wait. The values of flags,
// key codes and messages are those of Windows, so the Win32 side passes them through.
#pragma once

#include <cstdint>

#include "controller/core/platform/desktop.h"

namespace zorvik {

// Virtual-key codes.
inline constexpr uint8_t kVkTab = 9;
inline constexpr uint8_t kVkShift = 16;
inline constexpr uint8_t kVkControl = 17;  // Ziva
inline constexpr uint8_t kVkMenu = 18;     // Alt

// Key event flags.
inline constexpr uint32_t kKeyEventExtendedKey = 0x0001;
inline constexpr uint32_t kKeyEventKeyUp = 0x0002;

// Mouse event flags.
inline constexpr uint32_t kMouseEventLeftDown = 0x0002;
inline constexpr uint32_t kMouseEventLeftUp = 0x0004;
inline constexpr uint32_t kMouseEventRightDown = 0x0008;
inline constexpr uint32_t kMouseEventRightUp = 0x0010;
inline constexpr uint32_t kMouseEventMiddleDown = 0x0020;
inline constexpr uint32_t kMouseEventMiddleUp = 0x0040;
inline constexpr uint32_t kMouseEventWheel = 0x0800;
inline constexpr uint32_t kMouseEventAbsolute = 0x8000;

inline constexpr int32_t kWheelDelta = 120;

// Window messages.
inline constexpr uint32_t kWmKeyDown = 0x0100;
inline constexpr uint32_t kWmKeyUp = 0x0101;

struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenExtent {
  int32_t width = 0;
  int32_t height = 0;
};

class InputSystem {
 public:
  virtual ~InputSystem() = default;

  // One key event (kKeyEvent* flags) into the system input stream.
  virtual void InjectKey(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) = 0;
  // The hardware scan code of a virtual key, from the system's key mapping.
  virtual uint8_t ScanCode(uint8_t virtual_key) = 0;
  // One mouse event (kMouseEvent* flags) with its coordinates and wheel amount.
  virtual void InjectMouse(uint32_t flags, int32_t x, int32_t y, int32_t wheel) = 0;

  // Screen pixels.
  virtual ScreenPoint CursorPosition() = 0;
  virtual void SetCursorPosition(int32_t x, int32_t y) = 0;
  // The size of the primary screen in pixels.
  virtual ScreenExtent ScreenSize() = 0;

  // Posts without waiting for the window to handle it.
  virtual void PostToWindow(WindowId window, uint32_t message, uintptr_t wparam,
                            intptr_t lparam) = 0;
  virtual bool WindowExists(WindowId window) = 0;

  // Blocks the calling thread.
  virtual void Wait(int milliseconds) = 0;
};

}  // namespace zorvik
