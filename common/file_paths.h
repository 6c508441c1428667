// Opening files by their Unicode path: the wide-character C runtime call on Windows, the UTF-8
// form of the path elsewhere; and the UTF-8 conversions that takes.
#pragma once

#include <cstdio>
#include <string>

namespace zorvik {

std::FILE* OpenFile(const std::wstring& path, const char* mode);

// UTF-8 form of a wide text, and back (invalid sequences become U+FFFD).
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

}  // namespace zorvik
