// uninstall.log: what setup put on the disk, one path a line (Windows-1251, CR LF), which the
// uninstaller reads to remove exactly that. Setup writes, in order: every extracted file, the
// desktop and the program-group path of every shortcut, and the log's own path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// A real log is a few kilobytes; anything larger is not one.
inline constexpr uint64_t kMaxUninstallLogSize = 4 * 1024 * 1024;

// The log's bytes for `lines`.
std::string FormatUninstallLog(const std::vector<std::wstring>& lines);
// Writes the log at `path` (a Windows path), replacing it only once complete.
bool SaveUninstallLog(const std::wstring& path, const std::vector<std::wstring>& lines);
// The non-empty lines of the log's bytes (CR LF or LF ends them, the last may have no end);
// nothing when there are more than kMaxUninstallLogSize bytes.
std::optional<std::vector<std::wstring>> ParseUninstallLog(std::string_view bytes);
// The lines of the log file `path` (a Windows path); nothing when the file is missing,
// unreadable or larger than kMaxUninstallLogSize.
std::optional<std::vector<std::wstring>> ReadUninstallLog(const std::wstring& path);

}  // namespace zorvik
