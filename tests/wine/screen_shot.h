// Screenshots of the whole screen and of single windows as PNG files, taken from inside a test
// program so that the pictures of every window the tests open are kept with the test results.
// Nothing here waits for a fixed time: a window is made to repaint at once, its thread is waited
// for, and a picture counts once two captures in a row agree.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik {

// Has `window` (of any program) with its children repaint now, and waits until the thread that
// owns it has handled what was sent to it before. False when that thread did not answer within
// `timeout_ms` (then nothing is repainted).
bool SettleWindow(HWND window, int timeout_ms = 3000);

// The visible top-level window of another program on top of the others (Wine's own tray and
// tooltips left out), or null when none shows.
HWND FrontWindow();

// Settles every visible top-level window, then captures the screen into `folder`\`name`.png (the
// folder is made when missing). False when nothing could be captured or written, or when the
// area of `shown` (by default the front window of the program under test, FrontWindow) shows
// nothing drawn (ShowsContent). The picture is written also then, to be looked at.
bool SaveScreenShot(const std::wstring& folder, const std::wstring& name, HWND shown = nullptr);

// Pixels 0x00RRGGBB, rows from the top.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// `window` (of any program) as it shows, settled first, also one larger than the screen: such a
// window is moved so that each screen-sized part of it comes into view in turn, then put back
// where it was. Empty when it cannot be read.
Picture CaptureWindow(HWND window);
// Writes `picture` to `folder`\`name`.png; false when it is empty or cannot be written.
bool SavePicture(const Picture& picture, const std::wstring& folder, const std::wstring& name);

// True when `picture` shows something drawn: no single colour (a background, or nothing at all)
// covers almost all of it.
bool ShowsContent(const Picture& picture);

// The folder the environment variable ZORVIK_SHOT_DIR names (a Windows path), where the tests
// that take pictures on demand keep them; empty when it is not set.
std::wstring ShotFolder();

}  // namespace zorvik
