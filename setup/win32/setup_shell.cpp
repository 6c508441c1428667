/*
 * Thin wrappers over the Windows shell for setup and the uninstaller. Each reports failure as an
 * empty path or false rather than an error code.
 */
#include "setup/win32/setup_shell.h"

#include <objbase.h>
#include <shlobj.h>
#include <shellapi.h>

#include "common/win32/com_pointer.h"

namespace zorvik {
namespace {

// The desktop's command that makes it read its icons again.
constexpr WPARAM kDesktopRefreshCommand = 41061;

}  // namespace

std::wstring UserShellFolder(ShellFolder folder) {
  // Any value other than kPrograms gives the desktop folder.
  const int id = folder == ShellFolder::kPrograms ? CSIDL_PROGRAMS : CSIDL_DESKTOPDIRECTORY;
  wchar_t path[MAX_PATH] = {};
  // CSIDL_FLAG_CREATE has the shell create the folder when it is missing.
  if (FAILED(SHGetFolderPathW(nullptr, id | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                              path))) {
    return L"";
  }
  return path;
}

bool MakeShellLink(const std::wstring& link, const std::wstring& target,
                   const std::wstring& working_folder) {
  ComPointer<IShellLinkW> shell_link;
  // COM has to be initialised on this thread already; each ComPointer releases its interface when
  // it goes out of scope.
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              shell_link.OutVoid()))) {
    return false;
  }
  if (FAILED(shell_link->SetPath(target.c_str())) ||
      FAILED(shell_link->SetWorkingDirectory(working_folder.c_str()))) {
    return false;
  }
  ComPointer<IPersistFile> file;
  if (FAILED(shell_link->QueryInterface(IID_IPersistFile, file.OutVoid()))) {
    return false;
  }
  // TRUE makes the saved link file the object's current file.
  return SUCCEEDED(file->Save(link.c_str(), TRUE));
}

void PostDesktopRefresh() {
  if (const HWND desktop = FindWindowW(L"Progman", L"Program Manager")) {
    PostMessageW(desktop, WM_COMMAND, kDesktopRefreshCommand, 0);
  }
}

void OpenWithShell(const std::wstring& path) {
  ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace zorvik
