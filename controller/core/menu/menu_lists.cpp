/*
 * Builds the menu's lists from the system: drive roots, filtered folder entries with folders
 * marked by a trailing backslash, and the file names of running processes. It also sorts process
 * names ignoring letter case and keeps process 0 and the listed system programs out of both
 * listing and ending.
 */
#include "controller/core/menu/menu_lists.h"

#include <algorithm>

#include "common/file_paths.h"
#include "common/letter_case.h"

namespace zorvik {
namespace {

bool IsListedEntry(const FolderEntry& entry) {
  // The name comparisons are exact and case-sensitive, so "thumbs.db" stays listed.
  if (entry.volume_label || entry.system) return false;
  return !entry.name.empty() && entry.name != L"." && entry.name != L".." &&
         entry.name != L"Thumbs.db";
}

}  // namespace

bool IsHiddenProcess(const ProcessEntry& process) {
  if (process.id == 0) return true;
  // Compares only the file name, with exact case, so "SVCHOST.EXE" is neither hidden nor
  // protected.
  const std::wstring_view name = FileName(process.program_file);
  return std::find(std::begin(kHiddenProcesses), std::end(kHiddenProcesses), name) !=
         std::end(kHiddenProcesses);
}

void ListDrives(MenuFiles& files, MenuList& list) { list = files.LogicalDrives(); }

void ListFolder(MenuFiles& files, const std::wstring& mask, MenuList& list) {
  list.clear();
  for (const FolderEntry& entry : files.FindEntries(mask)) {
    // The trailing backslash is how the menu tells a folder line from a file line.
    if (IsListedEntry(entry)) list.push_back(entry.folder ? entry.name + L"\\" : entry.name);
  }
}

void ListProcesses(Desktop& desktop, MenuList& list) {
  list.clear();
  for (const ProcessEntry& process : desktop.Processes()) {
    if (!IsHiddenProcess(process)) list.emplace_back(FileName(process.program_file));
  }
}

void SortProcessNames(MenuList& list) {
  // A stable sort keeps names that are equal once upper-cased in their listed order, so
  // "notepad.exe" stays ahead of "Notepad.exe".
  std::stable_sort(list.begin(), list.end(), [](const std::wstring& a, const std::wstring& b) {
    return UpperCase(a) < UpperCase(b);
  });
}

}  // namespace zorvik
