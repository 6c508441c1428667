#include "setup/core/suite_extraction.h"

#include <algorithm>
#include <filesystem>

#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/safe_save.h"
#include "common/zip/zip_reader.h"
#include "setup/core/setup_messages.h"
#include "setup/core/setup_paths.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

bool IsFolderEntry(const ZipEntry& entry) {
  return !entry.name.empty() && (entry.name.back() == L'/' || entry.name.back() == L'\\');
}

// The entry's path with "\" between its parts, without a folder entry's final separator.
std::wstring WindowsName(const ZipEntry& entry) {
  std::wstring name = entry.name;
  if (IsFolderEntry(entry)) name.pop_back();
  std::replace(name.begin(), name.end(), L'/', L'\\');
  return name;
}

ZipResult CheckNames(const std::vector<ZipEntry>& entries) {
  for (const ZipEntry& entry : entries) {
    const std::wstring name = WindowsName(entry);
    if (!IsRelativeFilePath(name) || EqualIgnoringCase(name, kSetupTempArchiveName)) {
      return {ZipStatus::kUnsafeName, entry.name, "not a path inside the install folder"};
    }
  }
  return {};
}

bool MakeFolder(const std::wstring& path) {
  std::error_code error;
  fs::create_directories(NativePath(DiskPath(path)), error);
  return fs::is_directory(NativePath(DiskPath(path)), error);
}

ZipResult ExtractFile(ZipReader& reader, const ZipEntry& entry, const std::wstring& target) {
  if (!MakeFolder(target.substr(0, target.find_last_of(L"\\/")))) {
    return {ZipStatus::kWriteFailed, entry.name, "cannot create the folder of the file"};
  }
  ZipResult result;
  const bool saved = SafeSave(DiskPath(target), [&](ByteStream& out) {
    result = reader.Extract(entry, out);
    return result.ok();
  });
  if (result.ok() && !saved) result = {ZipStatus::kWriteFailed, entry.name, "cannot write"};
  return result;
}

}  // namespace

ZipResult ExtractSuiteArchive(const std::wstring& archive, const std::wstring& folder,
                              std::vector<std::wstring>& started, const ExtractionStep& on_entry) {
  FileStream file;
  if (!file.Open(DiskPath(archive), FileStream::Mode::kRead)) {
    return {ZipStatus::kCannotOpen, L"", "cannot open the archive"};
  }
  ZipReader reader(file);
  if (ZipResult opened = reader.Open(); !opened.ok()) return opened;
  if (ZipResult checked = CheckNames(reader.entries()); !checked.ok()) return checked;
  const size_t count = static_cast<size_t>(std::count_if(
      reader.entries().begin(), reader.entries().end(),
      [](const ZipEntry& entry) { return !IsFolderEntry(entry); }));
  size_t index = 0;
  for (const ZipEntry& entry : reader.entries()) {
    const std::wstring target = AppendPath(folder, WindowsName(entry));
    if (IsFolderEntry(entry)) {
      if (!MakeFolder(target)) return {ZipStatus::kWriteFailed, entry.name, "cannot create"};
      continue;
    }
    if (on_entry) on_entry(entry.name, index++, count);
    started.push_back(target);
    if (ZipResult extracted = ExtractFile(reader, entry, target); !extracted.ok()) {
      return extracted;
    }
  }
  return {};
}

}  // namespace zorvik
