// Opening files by their Unicode path: the wide-character C runtime call on Windows, the UTF-8
// form of the path elsewhere; and the UTF-8 conversions that takes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

std::FILE* OpenFile(const std::wstring& path, const char* mode);

// UTF-8 form of a wide text, and back (invalid sequences become U+FFFD).
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

// Paths held as wide text, for std::filesystem: on Windows the text itself, elsewhere its UTF-8
// form (std::filesystem would otherwise convert through the C locale, which knows only ASCII).
std::filesystem::path NativePath(const std::wstring& path);
std::wstring WidePath(const std::filesystem::path& path);

// `name` inside `folder`, with the platform's separator unless the folder ends in one.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

// The file name of a Windows path (a program file, a path in a command string): the text after
// its last "", all of it when it has none. "/" is no separator here: a URL stays whole.
std::wstring_view FileName(std::wstring_view path);

}  // namespace zorvik
