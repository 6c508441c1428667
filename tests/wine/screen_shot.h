// Screenshots of the whole screen as PNG files, taken from inside a test program so that the
// pictures of every window the tests open are kept with the test results.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik {

// Captures the screen into `folder`\`name`.png (the folder is made when missing). False when
// nothing could be captured or written.
bool SaveScreenShot(const std::wstring& folder, const std::wstring& name);

// Pixels 0x00RRGGBB, rows from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// `window` (of any program) as it shows, also one larger than the screen: such a window is moved
// so that each screen-sized part of it comes into view in turn, then put back where it was.
// Empty when it cannot be read.
Picture CaptureWindow(HWND window);
// Writes `picture` to `folder`\`name`.png; false when it is empty or cannot be written.
bool SavePicture(const Picture& picture, const std::wstring& folder, const std::wstring& name);

}  // namespace zorvik
