/*
 * Formats, saves and reads uninstall.log, one Windows-1251 path per CR LF line. SaveUninstallLog
 * writes through SafeSave with the bytes from FormatUninstallLog. ReadUninstallLog checks the
 * size, reads every byte and passes them to ParseUninstallLog.
 */
#include "setup/core/uninstall_log.h"

#include "common/byte_stream.h"
#include "common/cp1251.h"
#include "common/safe_save.h"
#include "setup/core/setup_paths.h"

namespace zorvik {

std::string FormatUninstallLog(const std::vector<std::wstring>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += ToCp1251(line) + "\r\n";
  return bytes;
}

bool SaveUninstallLog(const std::wstring& path, const std::vector<std::wstring>& lines) {
  return SafeSave(DiskPath(path), [&](ByteStream& out) {
    out.WriteBytes(FormatUninstallLog(lines));
    return true;
  });
}

std::optional<std::vector<std::wstring>> ParseUninstallLog(std::string_view bytes) {
  if (bytes.size() > kMaxUninstallLogSize) return std::nullopt;
  std::vector<std::wstring> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // For example, "a\r\n\r\nb" gives "a" and "b": the CR is dropped and the empty line skipped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(FromCp1251(line));
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<std::wstring>> ReadUninstallLog(const std::wstring& path) {
  FileStream file;
  // The size is checked before reading, so an oversized file is never read, and a short read also
  // gives nothing.
  if (!file.Open(DiskPath(path), FileStream::Mode::kRead) || file.Size() > kMaxUninstallLogSize) {
    return std::nullopt;
  }
  const std::string bytes = file.ReadBytes(file.Size());
  if (bytes.size() != file.Size()) return std::nullopt;
  return ParseUninstallLog(bytes);
}

}  // namespace zorvik
