#include "common/ui/file_dialogs.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace zorvik {
namespace {

constexpr size_t kPathBufferLength = 32768;

// The request of a file dialog choosing one file into `file`, with the first filter chosen.
OPENFILENAMEW FileRequest(HWND owner, const wchar_t* filter, std::vector<wchar_t>& file,
                          DWORD flags) {
  OPENFILENAMEW request = {};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.lpstrFilter = filter;
  request.nFilterIndex = 1;
  request.lpstrFile = file.data();
  request.nMaxFile = static_cast<DWORD>(file.size());
  request.Flags = flags | OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  return request;
}

}  // namespace

std::optional<std::wstring> AskForExistingFile(HWND owner, const wchar_t* filter,
                                               const std::wstring& start) {
  std::vector<wchar_t> file(kPathBufferLength, L'\0');
  if (start.size() < kPathBufferLength) start.copy(file.data(), start.size());

  OPENFILENAMEW request = FileRequest(owner, filter, file, OFN_FILEMUSTEXIST);
  BOOL chosen = GetOpenFileNameW(&request);
  if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
    file.assign(file.size(), L'\0');
    chosen = GetOpenFileNameW(&request);
  }
  if (!chosen) return std::nullopt;
  return std::wstring(file.data());
}

std::optional<std::wstring> AskForNewFile(HWND owner, const wchar_t* filter) {
  std::vector<wchar_t> file(kPathBufferLength, L'\0');
  OPENFILENAMEW request = FileRequest(owner, filter, file, 0);
  if (!GetSaveFileNameW(&request)) return std::nullopt;
  return std::wstring(file.data());
}

std::wstring FileFilterFromBars(const std::wstring& bars) {
  std::wstring filter = bars + L'|';
  std::replace(filter.begin(), filter.end(), L'|', L'\0');
  return filter;  // the string's own null ends the last pair
}

}  // namespace zorvik
