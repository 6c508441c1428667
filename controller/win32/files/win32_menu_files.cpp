#include "controller/win32/files/win32_menu_files.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "common/win32/unique_handle.h"

namespace zorvik {
namespace {

// The volume-label attribute of old file systems; a search can still report it.
constexpr DWORD kVolumeLabelAttribute = 0x8;

// An empty floppy or CD drive must not put the system's "insert a disk" box over the menu:
// the drive simply lists as empty.
class NoCriticalErrorBoxes {
 public:
  NoCriticalErrorBoxes() : previous_(::SetErrorMode(SEM_FAILCRITICALERRORS)) {}
  ~NoCriticalErrorBoxes() { ::SetErrorMode(previous_); }

 private:
  UINT previous_;
};

FolderEntry EntryOf(const WIN32_FIND_DATAW& found) {
  FolderEntry entry;
  entry.name = found.cFileName;
  entry.folder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
  entry.system = found.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM;
  entry.volume_label = found.dwFileAttributes & kVolumeLabelAttribute;
  return entry;
}

}  // namespace

std::vector<std::wstring> Win32MenuFiles::LogicalDrives() {
  std::vector<std::wstring> drives;
  const DWORD length = ::GetLogicalDriveStringsW(0, nullptr);
  if (length == 0) return drives;
  std::wstring buffer(length, L'\0');
  const DWORD written = ::GetLogicalDriveStringsW(length, buffer.data());
  if (written == 0 || written >= length) return drives;
  // "C:\<nul>D:\<nul><nul>"
  for (size_t start = 0; start < written;) {
    const size_t end = buffer.find(L'\0', start);
    if (end == start || end == std::wstring::npos) break;
    drives.push_back(buffer.substr(start, end - start));
    start = end + 1;
  }
  return drives;
}

std::vector<FolderEntry> Win32MenuFiles::FindEntries(const std::wstring& mask) {
  std::vector<FolderEntry> entries;
  NoCriticalErrorBoxes no_boxes;
  WIN32_FIND_DATAW found{};
  UniqueFindHandle search(::FindFirstFileW(mask.c_str(), &found));
  if (!search) return entries;
  do {
    entries.push_back(EntryOf(found));
  } while (::FindNextFileW(search.Get(), &found));
  return entries;
}

void Win32MenuFiles::StartProgram(const std::wstring& program, const std::wstring& parameters) {
  ::ShellExecuteW(nullptr, L"open", program.c_str(), parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

}  // namespace zorvik
