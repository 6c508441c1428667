/*
 * Implements the input interface straight over user32, with one system call per method. Window ids
 * are the window handles themselves, converted by reinterpret_cast.
 */
#include "controller/win32/input/win32_input_system.h"

#include <windows.h>

namespace zorvik {

namespace {

// Turns a window id back into the handle it was made from.
HWND Handle(WindowId window) { return reinterpret_cast<HWND>(window); }

}  // namespace

void Win32InputSystem::InjectKey(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) {
  keybd_event(virtual_key, scan_code, flags, 0);
}

// A key with no scan code maps to 0.
uint8_t Win32InputSystem::ScanCode(uint8_t virtual_key) {
  return static_cast<uint8_t>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
}

void Win32InputSystem::InjectMouse(uint32_t flags, int32_t x, int32_t y, int32_t wheel) {
  // Coordinates only move the cursor together with MOUSEEVENTF_MOVE, which is never sent:
  // a button event happens where the cursor is.
  mouse_event(flags, static_cast<DWORD>(x), static_cast<DWORD>(y), static_cast<DWORD>(wheel), 0);
}

// A failed read gives the zero point.
ScreenPoint Win32InputSystem::CursorPosition() {
  POINT point{};
  if (!GetCursorPos(&point)) return {};
  return {point.x, point.y};
}

void Win32InputSystem::SetCursorPosition(int32_t x, int32_t y) { SetCursorPos(x, y); }

// Measures the primary screen only, in pixels.
ScreenExtent Win32InputSystem::ScreenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Win32InputSystem::PostToWindow(WindowId window, uint32_t message, uintptr_t wparam,
                                    intptr_t lparam) {
  PostMessageW(Handle(window), message, wparam, lparam);
}

// Id 0 is turned away before IsWindow is asked.
bool Win32InputSystem::WindowExists(WindowId window) {
  return window != 0 && IsWindow(Handle(window));
}

void Win32InputSystem::Wait(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

}  // namespace zorvik
