// The Windows half of a window picker: the scene a capture tick sees, read from the live
// windows, and the class name of the window it takes.
#pragma once

#include <windows.h>

#include <string>

namespace zorvik {

// The window a picker shown as `dialog` takes now (CapturedWindow of the foreground window, its
// owner and `skipped`), or null to keep what it shows.
HWND CaptureForegroundWindow(HWND dialog, HWND skipped, bool skin_mode);

// The window class name of `window`, at most 255 characters.
std::wstring WindowClassOf(HWND window);

}  // namespace zorvik
