#include "controller/core/menu/menu_lists.h"

#include <algorithm>

namespace zorvik {
namespace {

// Upper case of the letters file names in this program's world use: Latin and Russian.
wchar_t UpperChar(wchar_t c) {
  if ((c >= L'a' && c <= L'z') || (c >= L'а' && c <= L'я')) return static_cast<wchar_t>(c - 32);
  if (c == L'ё') return L'Ё';
  return c;
}

std::wstring Upper(std::wstring_view text) {
  std::wstring upper(text);
  for (wchar_t& c : upper) c = UpperChar(c);
  return upper;
}

// The snapshot gives the bare file name on NT and a full path on older systems.
std::wstring_view FileNameOf(std::wstring_view program_file) {
  const size_t slash = program_file.find_last_of(L"\\/");
  return slash == std::wstring_view::npos ? program_file : program_file.substr(slash + 1);
}

bool IsHiddenProcess(const ProcessEntry& process) {
  if (process.id == 0) return true;
  const std::wstring_view name = FileNameOf(process.program_file);
  return std::find(std::begin(kHiddenProcesses), std::end(kHiddenProcesses), name) !=
         std::end(kHiddenProcesses);
}

bool IsListedEntry(const FolderEntry& entry) {
  if (entry.volume_label || entry.system) return false;
  return !entry.name.empty() && entry.name != L"." && entry.name != L".." &&
         entry.name != L"Thumbs.db";
}

}  // namespace

bool SameTextIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && Upper(a) == Upper(b);
}

void ListDrives(MenuFiles& files, MenuList& list) { list = files.LogicalDrives(); }

void ListFolder(MenuFiles& files, const std::wstring& mask, MenuList& list) {
  list.clear();
  for (const FolderEntry& entry : files.FindEntries(mask)) {
    if (IsListedEntry(entry)) list.push_back(entry.folder ? entry.name + L"\\" : entry.name);
  }
}

void ListProcesses(Desktop& desktop, MenuList& list) {
  list.clear();
  for (const ProcessEntry& process : desktop.Processes()) {
    if (!IsHiddenProcess(process)) list.emplace_back(FileNameOf(process.program_file));
  }
}

void SortProcessNames(MenuList& list) {
  std::stable_sort(list.begin(), list.end(), [](const std::wstring& a, const std::wstring& b) {
    return Upper(a) < Upper(b);
  });
}

void EndProcessesNamed(Desktop& desktop, const std::wstring& name) {
  for (const ProcessEntry& process : desktop.Processes()) {
    if (!IsHiddenProcess(process) && SameTextIgnoringCase(FileNameOf(process.program_file), name)) {
      desktop.TerminateProcess(process.id);
    }
  }
}

}  // namespace zorvik
