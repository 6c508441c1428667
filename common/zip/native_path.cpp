/*
 * Converts wide paths to std::filesystem paths and back, directly on Windows and through UTF-8
 * elsewhere, and joins a folder and a name with the platform separator.
 */
#include "common/zip/native_path.h"

#include "common/file_paths.h"

namespace zorvik {

#ifdef _WIN32
std::filesystem::path NativePath(const std::wstring& path) { return std::filesystem::path(path); }
std::wstring WidePath(const std::filesystem::path& path) { return path.wstring(); }
constexpr wchar_t kSeparator = L'\\';
#else
std::filesystem::path NativePath(const std::wstring& path) {
  return std::filesystem::path(ToUtf8(path));
}
std::wstring WidePath(const std::filesystem::path& path) { return FromUtf8(path.string()); }
constexpr wchar_t kSeparator = L'/';
#endif

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  // An empty folder, or one already ending in either separator, gets no extra separator: "dir/" +
  // "a" gives "dir/a".
  if (folder.empty() || folder.back() == L'/' || folder.back() == L'\\') return folder + name;
  return folder + kSeparator + name;
}

}  // namespace zorvik
