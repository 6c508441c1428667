// Key and mouse emulation of the remote's commands: key strokes with modifiers into the system
// input or to one window, mouse clicks, the wheel, cursor moves, and Alt+Tab switching that
// keeps Alt held between presses of the remote.
#pragma once

#include <cstdint>

#include "common/key_modifiers.h"
#include "controller/core/input/input_system.h"
#include "controller/core/platform/desktop.h"
#include "controller/core/timer/repeating_timer.h"

namespace zorvik {

enum MouseButton : int32_t { kLeftButton = 0, kMiddleButton = 1, kRightButton = 2 };

enum CursorDirection : int32_t { kRight = 0, kLeft = 1, kUp = 2, kDown = 3 };

class InputEmulator {
 public:
  // `alttab` ticks every 600 ms and calls OnAltTabTick; it is stopped at start.
  InputEmulator(InputSystem& system, RepeatingTimer& alttab) : system_(system), alttab_(alttab) {}

  // One key stroke: modifiers down (Ziva, Shift, Alt), the key down and up, modifiers up
  // (Alt, Shift, Ziva). `extended` marks the key itself, not the modifiers.
  void PressKey(int32_t key_code, const KeyModifiers& modifiers, bool extended);
  // With `press` true: modifiers down and the key stroked, modifiers left held. With `press`
  // false: the modifiers released only.
  void HoldKey(int32_t key_code, const KeyModifiers& modifiers, bool extended, bool press);
  // Posts WM_KEYDOWN and WM_KEYUP with the key code to `window` while the chosen modifiers
  // are held in the system input. Nothing happens when the window does not exist.
  void SendKeyToWindow(WindowId window, int32_t key_code, const KeyModifiers& modifiers);

  // A single or double click at the cursor; other button numbers do nothing.
  void ClickMouse(int32_t button, bool double_click);
  // One wheel notch: direction 0 away from the user (+120), anything else towards (-120).
  void Wheel(int32_t direction);
  // Moves the cursor `step` pixels, wrapping to the opposite edge or stopping at the edge.
  void MoveCursor(int32_t direction, int32_t step, bool wrap);
  void SetCursor(int32_t x, int32_t y);

  // One Alt+Tab step; Alt stays held until the third alttab tick after the last step.
  void CycleApplications();
  void OnAltTabTick();

 private:
  void KeyDown(uint8_t key, uint32_t flags = 0);
  void KeyUp(uint8_t key, uint32_t flags = 0);
  void ModifiersDown(const KeyModifiers& modifiers);
  void ModifiersUp(const KeyModifiers& modifiers);

  InputSystem& system_;
  RepeatingTimer& alttab_;
  int alttab_ticks_ = 0;
};

}  // namespace zorvik
