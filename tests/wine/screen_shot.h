// Screenshots of the whole screen as PNG files, taken from inside a test program so that the
// pictures of every window the tests open are kept with the test results.
#pragma once

#include <windows.h>

#include <string>

namespace zorvik {

// Captures the screen into `folder`\`name`.png (the folder is made when missing). False when
// nothing could be captured or written.
bool SaveScreenShot(const std::wstring& folder, const std::wstring& name);

// Captures `window` (of any program) into `folder`\`name`.png, also one larger than the screen:
// such a window is moved so that each screen-sized part of it comes into view in turn, then put
// back where it was.
bool SaveWindowShot(HWND window, const std::wstring& folder, const std::wstring& name);

}  // namespace zorvik
