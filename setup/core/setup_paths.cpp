/*
 * Builds and splits the Windows-form paths that setup writes. PartsBelow rests on PathParts: it
 * splits both the path and the folder, matches the folder's parts without regard to case, and
 * returns the rest only when every remaining part is a plain file name.
 */
#include "setup/core/setup_paths.h"

#include <algorithm>

#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/zip/zip_format.h"

namespace zorvik {

std::wstring AppendPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  // An empty folder gives `name` alone; a folder ending in "/" also gets no "\" added.
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
  return path + std::wstring(name);
}

std::wstring DiskPath(std::wstring_view path) {
  std::wstring disk(path);
#ifndef _WIN32
  // Only on other systems are separators rewritten; on Windows the text is returned unchanged.
  std::replace(disk.begin(), disk.end(), L'\\', L'/');
#endif
  return disk;
}

std::vector<std::wstring> PathParts(std::wstring_view path) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  // Each search starts just past the last separator. "a\b\" gives "a", "b", "" and an empty path
  // gives one empty part.
  for (size_t end = path.find_first_of(L"\\/"); end != std::wstring_view::npos;
       end = path.find_first_of(L"\\/", start)) {
    parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  parts.emplace_back(path.substr(start));
  return parts;
}

std::vector<std::wstring> PartsBelow(std::wstring_view path, std::wstring_view folder) {
  std::vector<std::wstring> base = PathParts(folder);
  while (base.size() > 1 && base.back().empty()) base.pop_back();  // "C:\" is "C:"
  const std::vector<std::wstring> parts = PathParts(path);
  // When the path has no more parts than the folder, it is the folder itself or lies outside it,
  // so nothing comes back. An empty folder also gives nothing.
  if (folder.empty() || parts.size() <= base.size()) return {};
  for (size_t i = 0; i < base.size(); ++i) {
    if (!EqualIgnoringCase(parts[i], base[i])) return {};
  }
  std::vector<std::wstring> below(parts.begin() + static_cast<std::ptrdiff_t>(base.size()),
                                  parts.end());
  for (const auto& part : below) {
    // A single part that fails empties the whole answer; no partial list is returned.
    if (!IsPlainFileName(part)) return {};
  }
  return below;
}

}  // namespace zorvik
