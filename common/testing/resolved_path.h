// Where a path really leads, worked out apart from the code the harnesses check: the way
// Windows resolves a path given to its file calls, and the way a POSIX system does (the native
// builds open the same paths with "/" for "\").
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/letter_case.h"

namespace zorvik::path_check {

enum class PathRules { kWindows, kPosix };

namespace detail {

inline bool IsSeparator(wchar_t c, PathRules rules) {
  return c == L'/' || (rules == PathRules::kWindows && c == L'\\');
}

// A name Windows opens as a device in every folder: the part before the first dot, without
// the blanks at its end, is CON, PRN, AUX, NUL, CONIN$, CONOUT$, or COM or LPT with a digit
// 1-9 or a superscript 1-3.
inline bool IsWindowsDevice(std::wstring_view part) {
  std::wstring base = UpperCase(part.substr(0, part.find(L'.')));
  while (!base.empty() && base.back() == L' ') base.pop_back();
  for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
    if (base == device) return true;
  }
  if (base.size() != 4 || !(base.starts_with(L"COM") || base.starts_with(L"LPT"))) return false;
  const wchar_t digit = base[3];
  return (digit >= L'1' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' ||
         digit == L'\u00B3';
}

}  // namespace detail

// The parts of `path` once resolved, in upper case (the suite compares its paths without regard
// to letter case, on either system), the first one the drive ("C:") on Windows. The file calls
// stop reading at a NUL character; empty parts and "." go, ".." takes the part before it away.
// On Windows "\" separates as "/" does, and a part loses its final dots and blanks; a part of
// nothing but dots and blanks (other than ".") is taken for ".." as the worst it could mean.
// Nothing when the path does not begin with a drive and a separator (Windows) or would go above
// its first part, or when a part is no file of a folder on Windows: a drive or a stream (":")
// or a device.
inline std::optional<std::vector<std::wstring>> ResolvePath(std::wstring_view path,
                                                            PathRules rules) {
  path = path.substr(0, path.find(L'\0'));
  std::vector<std::wstring> parts;
  size_t start = 0;
  if (rules == PathRules::kWindows) {
    if (path.size() < 3 || path[1] != L':' || !detail::IsSeparator(path[2], rules)) {
      return std::nullopt;
    }
    const wchar_t drive = UpperLetter(path[0]);
    if (drive < L'A' || drive > L'Z') return std::nullopt;
    parts.push_back(std::wstring{drive, L':'});
    start = 3;
  } else if (!path.empty() && path[0] == L'/') {
    parts.push_back(L"/");
    start = 1;
  }
  const size_t top = parts.size();
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !detail::IsSeparator(path[end], rules)) ++end;
    std::wstring part(path.substr(start, end - start));
    start = end + 1;
    if (rules == PathRules::kWindows && part != L".") {
      const size_t kept = part.find_last_not_of(L". ");
      if (kept == std::wstring::npos && !part.empty()) {
        part = L"..";
      } else {
        part.erase(kept == std::wstring::npos ? 0 : kept + 1);
      }
      if (part != L".." &&
          (part.find(L':') != std::wstring::npos || detail::IsWindowsDevice(part))) {
        return std::nullopt;
      }
    }
    if (part.empty() || part == L".") continue;
    if (part == L"..") {
      if (parts.size() <= top) return std::nullopt;
      parts.pop_back();
      continue;
    }
    parts.push_back(UpperCase(part));
  }
  return parts;
}

// `path` resolves to a place strictly below where `folder` resolves.
inline bool LiesBelow(std::wstring_view path, std::wstring_view folder, PathRules rules) {
  const auto resolved = ResolvePath(path, rules);
  const auto base = ResolvePath(folder, rules);
  return resolved && base && resolved->size() > base->size() &&
         std::equal(base->begin(), base->end(), resolved->begin());
}

}  // namespace zorvik::path_check
