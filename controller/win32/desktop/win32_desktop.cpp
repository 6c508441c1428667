/*
 * Carries out the desktop's window, shell, process and power requests through plain Win32 calls,
 * turning a WindowId into an HWND and back by reinterpreting its bits. ShowWindow, PostMessage and
 * SendMessage ignore id 0, and the shell methods ignore an empty path. Class and caption reads
 * stop at 255 characters. Power goes through a PowerCalls object: it first tries to enable the
 * shutdown privilege, then asks for the action whatever the outcome, unless a power log is set, in
 * which case it only appends the action's number to that file.
 */
#include "controller/win32/desktop/win32_desktop.h"

#include <shellapi.h>
#include <tlhelp32.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/win32/unique_handle.h"

namespace zorvik {
namespace {

HWND ToHwnd(WindowId window) { return reinterpret_cast<HWND>(window); }
WindowId ToId(HWND window) { return reinterpret_cast<WindowId>(window); }

// Window classes and captions are read up to 255 characters.
constexpr int kTextBufferSize = 256;

// The PowerCalls that reach the system, always for the current process and the local system.
class SystemPowerCallsImpl final : public PowerCalls {
 public:
  DWORD GetVersion() override { return ::GetVersion(); }
  bool OpenProcessToken(DWORD access, HANDLE* token) override {
    return ::OpenProcessToken(::GetCurrentProcess(), access, token);
  }
  bool LookupPrivilegeValueW(const wchar_t* name, LUID* luid) override {
    return ::LookupPrivilegeValueW(nullptr, name, luid);
  }
  DWORD AdjustTokenPrivileges(HANDLE token, const TOKEN_PRIVILEGES& privileges) override {
    // Copied because AdjustTokenPrivileges takes a non-const pointer.
    TOKEN_PRIVILEGES wanted = privileges;
    ::SetLastError(ERROR_SUCCESS);
    // The last error was cleared just above, so after a success it holds exactly ERROR_SUCCESS or
    // ERROR_NOT_ALL_ASSIGNED.
    const bool done = ::AdjustTokenPrivileges(token, FALSE, &wanted, 0, nullptr, nullptr);
    const DWORD error = ::GetLastError();
    // A failure that left the error at ERROR_SUCCESS becomes ERROR_GEN_FAILURE, so a failed call
    // never reads as success.
    return done || error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
  }
  void CloseHandle(HANDLE handle) override { ::CloseHandle(handle); }
  bool ExitWindowsEx(UINT flags, DWORD reason) override { return ::ExitWindowsEx(flags, reason); }
  bool SetSystemPowerState(BOOL suspend, BOOL force) override {
    return ::SetSystemPowerState(suspend, force);
  }
};

// The ExitWindowsEx flags of an action that ends the session (all but kSleep).
UINT ExitWindowsFlags(PowerAction action) {
  // The flags combine as EWX_POWEROFF 8 | EWX_FORCE 4 = 0xc for shutdown, and EWX_REBOOT 2 |
  // EWX_FORCE 4 = 0x6 for reboot.
  if (action == PowerAction::kShutdown) return EWX_POWEROFF | EWX_FORCE;
  if (action == PowerAction::kReboot) return EWX_REBOOT | EWX_FORCE;
  return EWX_LOGOFF | EWX_FORCE;  // EWX_LOGOFF is 0: the force flag alone
}

}  // namespace

PowerCalls& SystemPowerCalls() {
  // Created once, on first use, and shared by every caller.
  static SystemPowerCallsImpl calls;
  return calls;
}

WindowId Win32Desktop::FindWindowByClass(std::wstring_view class_name) {
  // No window has an empty class; an empty name must not reach FindWindowW as "any class".
  if (class_name.empty()) return 0;
  return ToId(::FindWindowW(std::wstring(class_name).c_str(), nullptr));
}

WindowId Win32Desktop::FindWindowByTitle(std::wstring_view title) {
  return ToId(::FindWindowW(nullptr, std::wstring(title).c_str()));
}

WindowId Win32Desktop::ForegroundWindow() { return ToId(::GetForegroundWindow()); }

std::wstring Win32Desktop::WindowClass(WindowId window) {
  wchar_t buffer[kTextBufferSize];
  // GetClassNameW returns 0 on failure, for example for id 0, which yields an empty string; the
  // 256-wide buffer leaves room for the terminator.
  int length = ::GetClassNameW(ToHwnd(window), buffer, kTextBufferSize);
  return std::wstring(buffer, length > 0 ? length : 0);
}

std::wstring Win32Desktop::WindowText(WindowId window) {
  wchar_t buffer[kTextBufferSize];
  int length = ::GetWindowTextW(ToHwnd(window), buffer, kTextBufferSize);
  return std::wstring(buffer, length > 0 ? length : 0);
}

WindowId Win32Desktop::WindowOwner(WindowId window) {
  // For a top-level window the GWLP_HWNDPARENT slot holds its owner, and 0 when it has none.
  return static_cast<WindowId>(::GetWindowLongPtrW(ToHwnd(window), GWLP_HWNDPARENT));
}

// The state's numeric value is handed to ShowWindow as its show command.
void Win32Desktop::ShowWindow(WindowId window, ShowState state) {
  if (window == 0) return;
  ::ShowWindow(ToHwnd(window), static_cast<int>(state));
}

void Win32Desktop::PostMessage(WindowId window, uint32_t message, uintptr_t wparam,
                               intptr_t lparam) {
  // A null window would post to this thread's own queue instead of to nobody.
  if (window == 0) return;
  ::PostMessageW(ToHwnd(window), message, wparam, lparam);
}

void Win32Desktop::SendMessage(WindowId window, uint32_t message, uintptr_t wparam,
                               intptr_t lparam) {
  if (window == 0) return;
  ::SendMessageW(ToHwnd(window), message, wparam, lparam);
}

void Win32Desktop::ShellOpen(const std::wstring& path) {
  // An empty path would open the current folder, which nobody asked for.
  if (path.empty()) return;
  ::ShellExecuteW(nullptr, nullptr, path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Unlike ShellOpen, this names the "open" verb and shows with SW_SHOW.
void Win32Desktop::ShellOpenShown(const std::wstring& path) {
  if (path.empty()) return;
  ::ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOW);
}

std::vector<ProcessEntry> Win32Desktop::Processes() {
  std::vector<ProcessEntry> processes;
  // A failed snapshot is INVALID_HANDLE_VALUE, which UniqueFileHandle treats as empty, so the list
  // then comes back empty.
  UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return processes;
  PROCESSENTRY32W entry{};
  // dwSize must be set before Process32FirstW, or the walk does not start.
  entry.dwSize = sizeof(entry);
  for (BOOL more = ::Process32FirstW(snapshot.Get(), &entry); more;
       more = ::Process32NextW(snapshot.Get(), &entry)) {
    // szExeFile holds the program's file name without its folder, which is what callers compare
    // against.
    processes.push_back({static_cast<uint32_t>(entry.th32ProcessID), entry.szExeFile});
  }
  return processes;
}

void Win32Desktop::TerminateProcess(uint32_t process_id) {
  // OpenProcess fails for an id that has ended or for id 0, and then nothing happens. An ended
  // process gets exit code 0.
  UniqueKernelHandle process(::OpenProcess(PROCESS_TERMINATE, FALSE, process_id));
  if (process) ::TerminateProcess(process.Get(), 0);
}

bool EnableShutdownPrivilege(PowerCalls& calls) {
  if ((calls.GetVersion() & 0x80000000u) != 0) return false;  // Windows 9x: no privileges
  HANDLE token = nullptr;
  // TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY is 0x28, as the tests record.
  if (!calls.OpenProcessToken(TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // The adjustment succeeds even when the token lacks the privilege; the result tells.
  const bool enabled =
      calls.LookupPrivilegeValueW(L"SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
      calls.AdjustTokenPrivileges(token, privileges) == ERROR_SUCCESS;
  // Once the token is opened, it is closed whether or not the lookup and adjustment worked.
  calls.CloseHandle(token);
  return enabled;
}

void Win32Desktop::Power(PowerAction action) {
  // With a log set, the action's number is appended as one line, and no privilege or power call is
  // made.
  if (!power_log_.empty()) {
    std::ofstream(std::filesystem::path(power_log_), std::ios::app)
        << static_cast<int>(action) << '\n';
    return;
  }
  // The result is ignored: the request is made even when the privilege could not be enabled.
  EnableShutdownPrivilege(power_calls_);
  if (action == PowerAction::kSleep) {
    power_calls_.SetSystemPowerState(TRUE, FALSE);
    return;
  }
  power_calls_.ExitWindowsEx(ExitWindowsFlags(action), 0);
}

}  // namespace zorvik
