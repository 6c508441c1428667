// The fixed names and captions of setup's and the uninstaller's messages and files.
#pragma once

#include <string>

#include "common/notices.h"

namespace zorvik {

// The folders of the user's shell that shortcuts go to.
enum class ShellFolder { kPrograms, kDesktop };

inline constexpr wchar_t kWriteTestFileName[] = L"test.tmp";

inline constexpr wchar_t kStopCaption[] = L"STOP! ";
inline constexpr wchar_t kSetupCaption[] = L"УСТАНОВКА  ";

}  // namespace zorvik
