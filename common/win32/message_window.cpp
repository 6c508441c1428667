/*
 * Makes a message-only window (parent HWND_MESSAGE) for the calling thread, registering its class
 * on first use.
 */
#include "common/win32/message_window.h"

namespace zorvik {

HWND CreateMessageWindow(const wchar_t* class_name, WNDPROC window_proc) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW existing{};
  // A class already registered keeps its first window procedure; a later window_proc is ignored.
  if (!GetClassInfoW(instance, class_name, &existing)) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = window_proc;
    window_class.hInstance = instance;
    window_class.lpszClassName = class_name;
    if (!RegisterClassW(&window_class)) return nullptr;
  }
  return CreateWindowExW(0, class_name, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                         nullptr);
}

}  // namespace zorvik
