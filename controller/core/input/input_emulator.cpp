/*
 * Turns remote commands into system input through the InputSystem interface. A key stroke is built
 * from single key-down and key-up injections, with the scan code looked up for each one, and is
 * wrapped in modifier presses. Mouse clicks and wheel notches are injected as mouse events, and
 * cursor moves read the screen size and cursor position before setting a new one. Alt+Tab
 * switching shares state between CycleApplications and OnAltTabTick: the first step starts the
 * alttab timer and leaves Alt held, and later steps only stroke Tab and reset the tick count. The
 * timer callback releases Alt and stops the timer after three ticks with no step between them.
 */
#include "controller/core/input/input_emulator.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr int kWindowKeyWaitMs = 1;
// Pause between the two clicks of a double click.
constexpr int kDoubleClickGapMs = 50;
// Alt is released at this tick after the last step (600 ms each: 1.2 to 1.8 s later).
constexpr int kAltTabReleaseTicks = 3;

// Alt alone, so HoldKey presses and later releases only Alt around the Tab stroke.
constexpr KeyModifiers kAltOnly{.ziva = false, .shift = false, .alt = true};

// Key codes come from command strings; the system takes one byte.
uint8_t VirtualKey(int32_t key_code) { return static_cast<uint8_t>(key_code & 0xFF); }

// The down and up flags of one mouse button; ClickMouse ORs kMouseEventAbsolute into each of them.
struct ButtonEvents {
  uint32_t down;
  uint32_t up;
};

// Fills `events` and returns true for the three known buttons. For any other number it returns
// false and leaves `events` unset, so the caller must stop there.
bool EventsOf(int32_t button, ButtonEvents& events) {
  switch (button) {
    case kLeftButton:
      events = {kMouseEventLeftDown, kMouseEventLeftUp};
      return true;
    case kMiddleButton:
      events = {kMouseEventMiddleDown, kMouseEventMiddleUp};
      return true;
    case kRightButton:
      events = {kMouseEventRightDown, kMouseEventRightUp};
      return true;
    default:
      return false;
  }
}

// One coordinate moved by `step` within [0, size - 1]: past an edge it either jumps to the
// opposite edge or stops at the edge.
int64_t MoveWithin(int64_t position, int64_t step, int64_t size, bool wrap) {
  // A size of 0 or less gives last 0, so the result is then always 0 rather than coming from a
  // negative range.
  const int64_t last = std::max<int64_t>(size - 1, 0);
  const int64_t moved = position + step;
  if (wrap) {
    // A wrap lands exactly on the opposite edge, not at the overshoot. On a 1280-wide screen, 1275
    // + 10 = 1285 gives 0 and 4 - 10 = -6 gives 1279, while 1269 + 10 = 1279 reaches the edge
    // without wrapping.
    if (step >= 0 && moved > last) return 0;
    if (step < 0 && moved < 0) return last;
    return moved;
  }
  // Without wrap the same 1285 stops at 1279 and -6 stops at 0.
  return std::clamp<int64_t>(moved, 0, last);
}

}  // namespace

// The scan code is looked up on every event, so the down and up of one key carry the same code.
void InputEmulator::KeyDown(uint8_t key, uint32_t flags) {
  system_.InjectKey(key, system_.ScanCode(key), flags);
}

// ORs the key-up flag into the caller's flags, so an extended mark passed in stays on the release.
void InputEmulator::KeyUp(uint8_t key, uint32_t flags) {
  system_.InjectKey(key, system_.ScanCode(key), flags | kKeyEventKeyUp);
}

// Presses in the order Ziva, Shift, Alt; ModifiersUp releases them in the reverse order.
void InputEmulator::ModifiersDown(const KeyModifiers& modifiers) {
  if (modifiers.ziva) KeyDown(kVkControl);
  if (modifiers.shift) KeyDown(kVkShift);
  if (modifiers.alt) KeyDown(kVkMenu);
}

void InputEmulator::ModifiersUp(const KeyModifiers& modifiers) {
  if (modifiers.alt) KeyUp(kVkMenu);
  if (modifiers.shift) KeyUp(kVkShift);
  if (modifiers.ziva) KeyUp(kVkControl);
}

void InputEmulator::PressKey(int32_t key_code, const KeyModifiers& modifiers, bool extended) {
  HoldKey(key_code, modifiers, extended, true);
  HoldKey(key_code, modifiers, extended, false);
}

void InputEmulator::HoldKey(int32_t key_code, const KeyModifiers& modifiers, bool extended,
                            bool press) {
  // A release ignores key_code and extended, because the key was already stroked on press; only
  // the modifiers held since then are let go.
  if (!press) {
    ModifiersUp(modifiers);
    return;
  }
  // The extended mark goes only on the key's own down and up, never on the modifier keys.
  const uint32_t mark = extended ? kKeyEventExtendedKey : 0;
  ModifiersDown(modifiers);
  KeyDown(VirtualKey(key_code), mark);
  KeyUp(VirtualKey(key_code), mark);
}

void InputEmulator::SendKeyToWindow(WindowId window, int32_t key_code,
                                    const KeyModifiers& modifiers) {
  // Window 0 is rejected before asking the system. For a missing window nothing happens at all,
  // not even the wait.
  if (window == 0 || !system_.WindowExists(window)) return;
  system_.Wait(kWindowKeyWaitMs);
  ModifiersDown(modifiers);
  // The full key code goes into wparam, whereas the system-input path keeps only its low byte.
  const auto wparam = static_cast<uintptr_t>(static_cast<uint32_t>(key_code));
  system_.PostToWindow(window, kWmKeyDown, wparam, 0);
  system_.PostToWindow(window, kWmKeyUp, wparam, 0);
  system_.Wait(kWindowKeyWaitMs);
  // Released in the order they were pressed, as the program always did.
  if (modifiers.ziva) KeyUp(kVkControl);
  if (modifiers.shift) KeyUp(kVkShift);
  if (modifiers.alt) KeyUp(kVkMenu);
}

void InputEmulator::ClickMouse(int32_t button, bool double_click) {
  ButtonEvents events;
  if (!EventsOf(button, events)) return;
  // The position is read once, so both clicks of a double click land on the same point even if the
  // cursor moves during the wait.
  const ScreenPoint at = system_.CursorPosition();
  auto click = [&] {
    system_.InjectMouse(events.down | kMouseEventAbsolute, at.x, at.y, 0);
    system_.InjectMouse(events.up | kMouseEventAbsolute, at.x, at.y, 0);
  };
  click();
  if (!double_click) return;
  system_.Wait(kDoubleClickGapMs);
  click();
}

void InputEmulator::Wheel(int32_t direction) {
  // The notch carries position 0,0 and no absolute flag. Only direction 0 scrolls positive.
  system_.InjectMouse(kMouseEventWheel, 0, 0, direction == 0 ? kWheelDelta : -kWheelDelta);
}

void InputEmulator::MoveCursor(int32_t direction, int32_t step, bool wrap) {
  const ScreenExtent screen = system_.ScreenSize();
  const ScreenPoint at = system_.CursorPosition();
  int64_t x = at.x;
  int64_t y = at.y;
  switch (direction) {
    case kRight:
      x = MoveWithin(x, step, screen.width, wrap);
      break;
    case kLeft:
      // Negated in 64 bits, so even the most negative int32 step cannot overflow.
      x = MoveWithin(x, -int64_t{step}, screen.width, wrap);
      break;
    case kUp:
      y = MoveWithin(y, -int64_t{step}, screen.height, wrap);
      break;
    case kDown:
      y = MoveWithin(y, step, screen.height, wrap);
      break;
    default:
      return;
  }
  // The casts lose nothing: each coordinate is either the int32 it was read as or a MoveWithin
  // result within [0, size - 1].
  system_.SetCursorPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

void InputEmulator::SetCursor(int32_t x, int32_t y) { system_.SetCursorPosition(x, y); }

void InputEmulator::CycleApplications() {
  // Every step restarts the release count, so Alt is let go only after three ticks with no step in
  // between.
  alttab_ticks_ = 0;
  if (alttab_.IsRunning()) {
    // Alt is still held from an earlier step.
    KeyDown(kVkTab);
    KeyUp(kVkTab);
    return;
  }
  // The timer starts before Alt goes down; OnAltTabTick ignores ticks while the timer is stopped.
  alttab_.Start();
  // Presses Alt, then strokes Tab with the extended mark, and leaves Alt held.
  HoldKey(kVkTab, kAltOnly, true, true);
}

void InputEmulator::OnAltTabTick() {
  // A tick already queued when the timer was stopped must not release Alt twice.
  if (!alttab_.IsRunning()) return;
  // With kAltTabReleaseTicks at 3, the first and second ticks return here and the third falls
  // through.
  if (++alttab_ticks_ < kAltTabReleaseTicks) return;
  alttab_ticks_ = 0;
  alttab_.Stop();
  // Releases Alt only, because Tab was already stroked.
  HoldKey(kVkTab, kAltOnly, true, false);
}

}  // namespace zorvik
