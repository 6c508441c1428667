#include "setup/win32/setup_shell.h"

#include <objbase.h>
#include <shlobj.h>
#include <shellapi.h>

namespace zorvik {
namespace {

// The desktop's command that makes it read its icons again.
constexpr WPARAM kDesktopRefreshCommand = 41061;

UINT IconFlag(SetupIcon icon) {
  switch (icon) {
    case SetupIcon::kQuestion: return MB_ICONQUESTION;
    case SetupIcon::kInformation: return MB_ICONINFORMATION;
    case SetupIcon::kError: break;
  }
  return MB_ICONERROR;
}

// Releases a COM interface at the end of the scope.
template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  ~ComPointer() {
    if (pointer_) pointer_->Release();
  }
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  Interface* operator->() const { return pointer_; }
  Interface** Out() { return &pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace

std::wstring UserShellFolder(ShellFolder folder) {
  const int id = folder == ShellFolder::kPrograms ? CSIDL_PROGRAMS : CSIDL_DESKTOPDIRECTORY;
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, id | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                              path))) {
    return L"";
  }
  return path;
}

bool MakeShellLink(const std::wstring& link, const std::wstring& target,
                   const std::wstring& working_folder) {
  ComPointer<IShellLinkW> shell_link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(shell_link.Out())))) {
    return false;
  }
  if (FAILED(shell_link->SetPath(target.c_str())) ||
      FAILED(shell_link->SetWorkingDirectory(working_folder.c_str()))) {
    return false;
  }
  ComPointer<IPersistFile> file;
  if (FAILED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out())))) {
    return false;
  }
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

void ShowSetupMessage(HWND owner, const SetupMessage& message) {
  MessageBoxW(owner, message.text.c_str(), message.caption.c_str(),
              MB_OK | IconFlag(message.icon));
}

bool AskSetupQuestion(HWND owner, const SetupMessage& question) {
  return MessageBoxW(owner, question.text.c_str(), question.caption.c_str(),
                     MB_YESNO | IconFlag(question.icon)) == IDYES;
}

}  // namespace zorvik
