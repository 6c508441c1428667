// Screenshots of the whole screen as PNG files, taken from inside a test program so that the
// pictures of every window the tests open are kept with the test results.
#pragma once

#include <string>

namespace zorvik {

// Captures the screen into `folder`\`name`.png (the folder is made when missing). False when
// nothing could be captured or written.
bool SaveScreenShot(const std::wstring& folder, const std::wstring& name);

}  // namespace zorvik
