#include "common/safe_save.h"

#include <cstdio>

#include "common/file_paths.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zorvik {
namespace {

void RemoveFile(const std::wstring& path) {
#ifdef _WIN32
  DeleteFileW(path.c_str());
#else
  std::remove(ToUtf8(path).c_str());
#endif
}

// Replaces `target` by `source` in one step, so the target is always either old or new.
bool MoveOver(const std::wstring& source, const std::wstring& target) {
#ifdef _WIN32
  return MoveFileExW(source.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(ToUtf8(source).c_str(), ToUtf8(target).c_str()) == 0;
#endif
}

}  // namespace

std::wstring SafeSaveTempPath(const std::wstring& path) { return path + L".tmp"; }

bool SafeSave(const std::wstring& path, const std::function<bool(ByteStream&)>& write) {
  const std::wstring temp = SafeSaveTempPath(path);
  FileStream file;
  if (!file.Open(temp, FileStream::Mode::kCreate)) return false;
  bool written = false;
  try {
    written = write(file);
  } catch (...) {
    file.Close();
    RemoveFile(temp);
    throw;
  }
  // On the disk before it replaces the old file: a power cut then leaves one or the other.
  written = written && file.FlushToDisk();
  written = file.Close() && written;
  if (!written || !MoveOver(temp, path)) {
    RemoveFile(temp);
    return false;
  }
  return true;
}

}  // namespace zorvik
