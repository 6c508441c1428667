#include "common/ui/foreground_capture.h"

#include <cstdint>

#include "common/window_capture.h"

namespace zorvik {
namespace {

constexpr int kLongestClassName = 255;

std::uintptr_t HandleValue(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

}  // namespace

HWND CaptureForegroundWindow(HWND dialog, HWND skipped, bool skin_mode) {
  CaptureScene scene;
  const HWND foreground = GetForegroundWindow();
  scene.foreground = HandleValue(foreground);
  if (foreground) {
    scene.foreground_owner =
        static_cast<std::uintptr_t>(GetWindowLongPtrW(foreground, GWLP_HWNDPARENT));
  }
  scene.dialog = HandleValue(dialog);
  scene.skipped = HandleValue(skipped);
  scene.skin_mode = skin_mode;
  return reinterpret_cast<HWND>(CapturedWindow(scene));
}

std::wstring WindowClassOf(HWND window) {
  wchar_t name[kLongestClassName + 1] = {};
  const int length = GetClassNameW(window, name, kLongestClassName + 1);
  return std::wstring(name, length > 0 ? length : 0);
}

}  // namespace zorvik
