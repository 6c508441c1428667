/*
 * Unpacks the suite archive into a folder through an ExtractionTarget. The reader is opened and
 * every entry name is checked, then entries go out in archive order: folder entries become
 * folders, and file entries go through ExtractFile, which makes the file's folder and streams the
 * entry into the target's WriteFile. DiskTarget puts folders on disk and writes files through
 * SafeSave, and the path overload opens the archive file and extracts from it. The first failure
 * stops extraction and is returned.
 */
#include "setup/core/suite_extraction.h"

#include <algorithm>
#include <filesystem>

#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/package/package_file.h"
#include "common/safe_save.h"
#include "common/zip/zip_reader.h"
#include "setup/core/setup_messages.h"
#include "setup/core/setup_paths.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

bool IsFolderName(const std::wstring& name) {
  return !name.empty() && (name.back() == L'/' || name.back() == L'\\');
}

bool IsFolderEntry(const ZipEntry& entry) { return IsFolderName(entry.name); }

// The entry's path with "\" between its parts, without a folder entry's final separator.
std::wstring WindowsName(const std::wstring& entry_name) {
  // For example, "Zorvik/SERVICE/" becomes "Zorvik\SERVICE" and "Zorvik/a.dll" becomes
  // "Zorvik\a.dll".
  std::wstring name = entry_name;
  if (IsFolderName(name)) name.pop_back();
  std::replace(name.begin(), name.end(), L'/', L'\\');
  return name;
}

ZipResult CheckNames(const std::vector<ZipEntry>& entries) {
  for (const ZipEntry& entry : entries) {
    const std::wstring name = WindowsName(entry.name);
    // Every entry is checked before any is written. The temporary archive lies in the install
    // folder under kTempArchiveName, so an entry with that name in any letter case would overwrite
    // the archive being read.
    if (!IsRelativeFilePath(name) || EqualIgnoringCase(name, kTempArchiveName)) {
      return {ZipStatus::kUnsafeName, entry.name, "not a path inside the install folder"};
    }
  }
  return {};
}

class DiskTarget : public ExtractionTarget {
 public:
  bool MakeFolder(const std::wstring& path) override {
    std::error_code error;
    fs::create_directories(NativePath(DiskPath(path)), error);
    // Success means the folder exists afterwards, so a folder that was already there counts as
    // made.
    return fs::is_directory(NativePath(DiskPath(path)), error);
  }
  bool WriteFile(const std::wstring& path, const std::function<bool(ByteStream&)>& write) override {
    return SafeSave(DiskPath(path), write);
  }
};

ZipResult ExtractFile(ZipReader& reader, const ZipEntry& entry, const std::wstring& path,
                      ExtractionTarget& target) {
  // The file's own folder is made first, so a file entry whose folder has no entry of its own
  // still extracts.
  if (!target.MakeFolder(path.substr(0, path.find_last_of(L"\\/")))) {
    return {ZipStatus::kWriteFailed, entry.name, "cannot create the folder of the file"};
  }
  ZipResult result;
  // result is set inside the callback. If WriteFile fails before calling it, result stays ok and
  // the kWriteFailed below applies; an extraction error keeps the reader's result.
  const bool saved = target.WriteFile(path, [&](ByteStream& out) {
    result = reader.Extract(entry, out);
    return result.ok();
  });
  if (result.ok() && !saved) result = {ZipStatus::kWriteFailed, entry.name, "cannot write"};
  return result;
}

}  // namespace

std::wstring SuiteEntryPath(const std::wstring& folder, const std::wstring& name) {
  return AppendPath(folder, WindowsName(name));
}

ZipResult ExtractSuiteArchive(ByteStream& archive, const std::wstring& folder,
                              ExtractionTarget& target, std::vector<std::wstring>& started,
                              const ExtractionStep& on_entry) {
  ZipReader reader(archive);
  if (ZipResult opened = reader.Open(); !opened.ok()) return opened;
  if (ZipResult checked = CheckNames(reader.entries()); !checked.ok()) return checked;
  // Only file entries are counted and indexed, so on_entry sees index 0 to count-1. An archive
  // with 3 files and 2 folders reports a count of 3.
  const size_t count = static_cast<size_t>(
      std::count_if(reader.entries().begin(), reader.entries().end(),
                    [](const ZipEntry& entry) { return !IsFolderEntry(entry); }));
  size_t index = 0;
  for (const ZipEntry& entry : reader.entries()) {
    const std::wstring path = SuiteEntryPath(folder, entry.name);
    if (IsFolderEntry(entry)) {
      if (!target.MakeFolder(path)) return {ZipStatus::kWriteFailed, entry.name, "cannot create"};
      continue;
    }
    if (on_entry) on_entry(entry.name, index++, count);
    // The path is recorded before extraction, so `started` also holds a file whose extraction then
    // failed.
    started.push_back(path);
    if (ZipResult extracted = ExtractFile(reader, entry, path, target); !extracted.ok()) {
      return extracted;
    }
  }
  return {};
}

ZipResult ExtractSuiteArchive(const std::wstring& archive, const std::wstring& folder,
                              std::vector<std::wstring>& started, const ExtractionStep& on_entry) {
  FileStream file;
  if (!file.Open(DiskPath(archive), FileStream::Mode::kRead)) {
    return {ZipStatus::kCannotOpen, L"", "cannot open the archive"};
  }
  DiskTarget disk;
  return ExtractSuiteArchive(file, folder, disk, started, on_entry);
}

}  // namespace zorvik
