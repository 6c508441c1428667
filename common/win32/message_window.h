// A message-only window: an invisible window of the calling thread that receives the messages
// another thread or Winsock sends it, handled by `window_proc`.
#pragma once

#include <windows.h>

namespace zorvik {

// Registers `class_name` with `window_proc` on first use and creates such a window; null when
// that fails. The caller destroys it.
HWND CreateMessageWindow(const wchar_t* class_name, WNDPROC window_proc);

}  // namespace zorvik
