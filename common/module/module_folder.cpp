/*
 * Lists the command modules of a folder. ScanModuleFolder collects the non-folder entries with a
 * .ZUL extension and sorts them, then ScanFile opens each one and runs the module scan on it.
 */
#include "common/module/module_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/file_paths.h"
#include "common/letter_case.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

ModuleFileEntry ScanFile(const fs::path& path, std::wstring name) {
  // An entry starts as kBadFormat, so a file that opens but fails the scan keeps that status.
  ModuleFileEntry entry;
  entry.file_name = std::move(name);
  FileStream file;
  if (!file.Open(WidePath(path), FileStream::Mode::kRead)) {
    entry.status = ModuleFileEntry::Status::kUnreadable;
  } else if (ScanModule(file, entry.summary)) {
    entry.status = ModuleFileEntry::Status::kModule;
  }
  return entry;
}

}  // namespace

bool HasModuleExtension(const std::wstring& file_name) {
  // The name must be longer than the extension, so a file called just ".ZUL" is left out.
  return file_name.size() > 4 && EndsWithIgnoringCase(file_name, L".ZUL");
}

std::vector<ModuleFileEntry> ScanModuleFolder(const std::wstring& folder) {
  struct Found {
    std::wstring key;
    std::wstring name;
    fs::path path;
  };
  std::vector<Found> found;
  std::error_code error;
  for (fs::directory_iterator it(NativePath(folder), error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_directory(error)) continue;
    std::wstring name = WidePath(it->path().filename());
    if (!HasModuleExtension(name)) continue;
    found.push_back({UpperCase(name), std::move(name), it->path()});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    // Names equal apart from letter case fall back to exact order, so "A.ZUL" sorts before
    // "a.zul".
    return a.key != b.key ? a.key < b.key : a.name < b.name;
  });
  std::vector<ModuleFileEntry> entries;
  entries.reserve(found.size());
  for (auto& file : found) entries.push_back(ScanFile(file.path, std::move(file.name)));
  return entries;
}

}  // namespace zorvik
