// Paths held as wide text, for std::filesystem: on Windows the text itself, elsewhere its UTF-8
// form (std::filesystem would otherwise convert through the C locale, which knows only ASCII).
#pragma once

#include <filesystem>
#include <string>

namespace zorvik {

std::filesystem::path NativePath(const std::wstring& path);
std::wstring WidePath(const std::filesystem::path& path);

// `name` inside `folder`, with the platform's separator unless the folder ends in one.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

}  // namespace zorvik
