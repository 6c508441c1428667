// Opening files by their Unicode path: the wide-character C runtime call on Windows, the UTF-8
// form of the path elsewhere.
#pragma once

#include <cstdio>
#include <string>

namespace zorvik {

std::FILE* OpenFile(const std::wstring& path, const char* mode);

// UTF-8 form of a wide text (used for paths and messages outside Windows).
std::string ToUtf8(std::wstring_view text);

}  // namespace zorvik
