// Programs that a test's program under test started.
#pragma once

#include <windows.h>

#include <string_view>

namespace zorvik {

// Ends every running program whose file name is `name`; true when one was running.
bool EndRunningProgram(std::wstring_view name);

// Waits until the thread that owns `window` (of another program) has finished what it was
// handling and answered a message sent now: after an answer to its message box, the program has
// acted on it (or has opened a dialog or message box of its own, whose loop answers too). False
// when the window is gone, its program ended, or it did not answer within `milliseconds`. Input
// and posted messages still queued may come after it: for those, wait for their effect.
bool SettleProgram(HWND window, int milliseconds = 10000);

}  // namespace zorvik
