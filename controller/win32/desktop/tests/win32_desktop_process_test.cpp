// Real processes (a helper program built beside this test) started, listed and ended through
// the desktop; the power actions through recorded system calls, and the shutdown privilege in
// the real process token.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/letter_case.h"
#include "common/win32/unique_handle.h"
#include "controller/win32/desktop/win32_desktop.h"

namespace zorvik {
namespace {

// The helper's file name as the process list reports it; SleeperIds compares it without regard to
// case.
constexpr wchar_t kSleeperFile[] = L"desktop_test_sleeper.exe";

std::wstring SleeperPath() {
  wchar_t buffer[MAX_PATH];
  DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  std::wstring path(buffer, length);
  return path.substr(0, path.rfind(L'\\') + 1) + kSleeperFile;
}

// The ids of every running process whose program file is the helper, read through the desktop's
// own listing, so each use also exercises Processes.
std::set<uint32_t> SleeperIds(Desktop& desktop) {
  std::set<uint32_t> ids;
  for (const ProcessEntry& entry : desktop.Processes()) {
    if (EqualIgnoringCase(entry.program_file, kSleeperFile)) ids.insert(entry.id);
  }
  return ids;
}

// A started copy. The owned process handle lets the test wait for the copy's end and read its exit
// code even after it has ended. id stays 0 when the start failed.
struct Started {
  UniqueKernelHandle process;
  uint32_t id = 0;
};

// Starts one copy directly with CreateProcessW and closes the thread handle at once, since only
// the process handle is needed. On failure both fields stay empty, which the tests assert on.
Started StartSleeper() {
  std::wstring path = SleeperPath();
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  Started started;
  if (::CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
    ::CloseHandle(info.hThread);
    started.process.Reset(info.hProcess);
    started.id = info.dwProcessId;
  }
  return started;
}

// Waits up to five seconds. A process still running then reports STILL_ACTIVE, which never equals
// the expected 0. An exit code of 0 means the desktop ended the copy; the helper's own exit would
// give 7.
DWORD ExitCodeAfterWaiting(HANDLE process) {
  if (::WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) return STILL_ACTIVE;
  DWORD code = STILL_ACTIVE;
  ::GetExitCodeProcess(process, &code);
  return code;
}

// Both copies run the same program file, so the listing by file name must hold both ids. Ending
// each must leave both gone from the next listing.
TEST(DesktopProcessesTest, ListsBothCopiesByFileNameAndEndsEachWithExitCodeZero) {
  Win32Desktop desktop;
  Started copies[] = {StartSleeper(), StartSleeper()};
  ASSERT_TRUE(copies[0].process && copies[1].process) << ::GetLastError();

  std::set<uint32_t> listed = SleeperIds(desktop);
  EXPECT_TRUE(listed.count(copies[0].id));
  EXPECT_TRUE(listed.count(copies[1].id));

  for (Started& copy : copies) desktop.TerminateProcess(copy.id);
  for (Started& copy : copies) EXPECT_EQ(ExitCodeAfterWaiting(copy.process.Get()), 0u);
  listed = SleeperIds(desktop);
  EXPECT_FALSE(listed.count(copies[0].id));
  EXPECT_FALSE(listed.count(copies[1].id));

  // Ending what has already ended, or no process at all, is silently nothing.
  desktop.TerminateProcess(copies[0].id);
  desktop.TerminateProcess(0);
}

// A freed handle slot is handed out again by the next new handle, unless something in between
// took it and kept it.
HANDLE ProbeHandle() {
  HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ::CloseHandle(event);
  return event;
}

// The probe runs after the helper has started and again after listing and ending. If Processes or
// TerminateProcess kept a handle, the freed slot would be taken and the second probe would return
// a different handle.
TEST(DesktopProcessesTest, ListingAndEndingLeaveNoHandlesOpen) {
  Win32Desktop desktop;
  Started copy = StartSleeper();
  ASSERT_TRUE(copy.process);
  HANDLE before = ProbeHandle();
  desktop.Processes();
  desktop.TerminateProcess(copy.id);
  EXPECT_EQ(ProbeHandle(), before);
  EXPECT_EQ(ExitCodeAfterWaiting(copy.process.Get()), 0u);
}

// Waits until a sleeper that was not running before shows up, and ends it.
bool NewSleeperStartsWithin5Seconds(Desktop& desktop, const std::set<uint32_t>& before) {
  // Polls 50 times at 100 ms, the five seconds of the name, until the listing shows an id that was
  // not in `before`.
  for (int i = 0; i < 50; ++i) {
    for (uint32_t id : SleeperIds(desktop)) {
      if (before.count(id)) continue;
      // The handle is opened before the process is ended so that the wait below can see it finish;
      // SYNCHRONIZE is all a wait needs.
      UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, id));
      desktop.TerminateProcess(id);
      if (process) ::WaitForSingleObject(process.Get(), 5000);
      return true;
    }
    ::Sleep(100);
  }
  return false;
}

// The two shell methods differ in verb and show command. `before` is read again before the second
// call, so only a copy started by that call counts.
TEST(DesktopProcessesTest, ShellOpensAProgramByPath) {
  Win32Desktop desktop;
  std::set<uint32_t> before = SleeperIds(desktop);
  desktop.ShellOpen(SleeperPath());
  EXPECT_TRUE(NewSleeperStartsWithin5Seconds(desktop, before)) << "default verb";

  before = SleeperIds(desktop);
  desktop.ShellOpenShown(SleeperPath());
  EXPECT_TRUE(NewSleeperStartsWithin5Seconds(desktop, before)) << "verb \"open\"";
}

// Records the power calls in order, each with its arguments; the token is a made-up handle.
class RecordingPowerCalls : public PowerCalls {
 public:
  // Each call is one text line, in the order made, so a test compares the whole sequence at once.
  std::vector<std::string> calls;
  DWORD version = 0x1DB10106;  // Windows 7: NT family
  // The three failure switches are: the token cannot be opened, the privilege name is unknown, and
  // the error that AdjustTokenPrivileges reports.
  bool token_opens = true;
  bool privilege_known = true;
  DWORD adjust_result = ERROR_SUCCESS;

  DWORD GetVersion() override { return version; }
  bool OpenProcessToken(DWORD access, HANDLE* token) override {
    calls.push_back("OpenProcessToken " + Hex(access));
    if (!token_opens) return false;
    *token = kToken;
    return true;
  }
  bool LookupPrivilegeValueW(const wchar_t* name, LUID* luid) override {
    calls.push_back("LookupPrivilegeValue " + std::string(name, name + std::wcslen(name)));
    if (!privilege_known) return false;
    *luid = LUID{19, 0};
    return true;
  }
  DWORD AdjustTokenPrivileges(HANDLE token, const TOKEN_PRIVILEGES& privileges) override {
    std::string call = "AdjustTokenPrivileges " + Token(token);
    for (DWORD i = 0; i < privileges.PrivilegeCount; ++i) {
      const LUID_AND_ATTRIBUTES& entry = privileges.Privileges[i];
      call += " luid " + std::to_string(entry.Luid.HighPart) + ":" +
              std::to_string(entry.Luid.LowPart) + " " + Hex(entry.Attributes);
    }
    calls.push_back(call);
    return adjust_result;
  }
  void CloseHandle(HANDLE handle) override { calls.push_back("CloseHandle " + Token(handle)); }
  bool ExitWindowsEx(UINT flags, DWORD reason) override {
    calls.push_back("ExitWindowsEx " + Hex(flags) + " " + std::to_string(reason));
    return true;
  }
  bool SetSystemPowerState(BOOL suspend, BOOL force) override {
    calls.push_back("SetSystemPowerState " + std::to_string(suspend) + " " + std::to_string(force));
    return true;
  }

 private:
  // Handed out as the opened token, so the record shows whether AdjustTokenPrivileges and
  // CloseHandle received exactly the handle that OpenProcessToken gave.
  static inline const HANDLE kToken = reinterpret_cast<HANDLE>(0x4711);

  static std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(value));
    return text;
  }
  static std::string Token(HANDLE handle) { return handle == kToken ? "token" : "other handle"; }
};

using Calls = std::vector<std::string>;

// The shutdown privilege enabled in the process's own token (TOKEN_ADJUST_PRIVILEGES 0x20 |
// TOKEN_QUERY 0x8; SE_PRIVILEGE_ENABLED 0x2) and the token closed again.
const Calls kEnablePrivilege = {
    "OpenProcessToken 0x28",
    "LookupPrivilegeValue SeShutdownPrivilege",
    "AdjustTokenPrivileges token luid 0:19 0x2",
    "CloseHandle token",
};

// Concatenates two call lists. The first is taken by value, so kEnablePrivilege itself stays
// unchanged.
Calls Then(Calls first, const Calls& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Each case gets a fresh recorder, so its list holds only that action's calls: the four privilege
// steps, then exactly one request.
TEST(DesktopPowerTest, EachActionEnablesThePrivilegeThenMakesItsRequest) {
  // EWX_LOGOFF 0, EWX_REBOOT 2, EWX_FORCE 4, EWX_POWEROFF 8; sleep suspends, not forced.
  const std::pair<PowerAction, const char*> cases[] = {
      {PowerAction::kShutdown, "ExitWindowsEx 0xc 0"},
      {PowerAction::kReboot, "ExitWindowsEx 0x6 0"},
      {PowerAction::kLogOff, "ExitWindowsEx 0x4 0"},
      {PowerAction::kSleep, "SetSystemPowerState 1 0"},
  };
  for (const auto& [action, request] : cases) {
    SCOPED_TRACE(request);
    RecordingPowerCalls system;
    Win32Desktop(system).Power(action);
    EXPECT_EQ(system.calls, Then(kEnablePrivilege, {request}));
  }
}

TEST(DesktopPowerTest, APrivilegeThatCannotBeEnabledStillLeavesTheRequest) {
  RecordingPowerCalls lacking;  // the token does not hold the privilege
  lacking.adjust_result = ERROR_NOT_ALL_ASSIGNED;
  // The direct call reports false, yet Power still makes the request. The privilege steps appear
  // twice because the direct call and Power's own attempt both go to the same recorder.
  EXPECT_FALSE(EnableShutdownPrivilege(lacking));
  Win32Desktop(lacking).Power(PowerAction::kShutdown);
  EXPECT_EQ(lacking.calls, Then(Then(kEnablePrivilege, kEnablePrivilege), {"ExitWindowsEx 0xc 0"}));

  RecordingPowerCalls unknown;  // no such privilege on this system
  unknown.privilege_known = false;
  // The lookup fails, so no adjustment is tried, but the opened token is still closed before the
  // request.
  Win32Desktop(unknown).Power(PowerAction::kReboot);
  EXPECT_EQ(unknown.calls,
            (Calls{"OpenProcessToken 0x28", "LookupPrivilegeValue SeShutdownPrivilege",
                   "CloseHandle token", "ExitWindowsEx 0x6 0"}));

  RecordingPowerCalls closed;  // the token cannot be opened
  closed.token_opens = false;
  Win32Desktop(closed).Power(PowerAction::kSleep);
  // Without an opened token there is nothing to close, and the request follows at once.
  EXPECT_EQ(closed.calls, (Calls{"OpenProcessToken 0x28", "SetSystemPowerState 1 0"}));

  RecordingPowerCalls windows98;  // no privileges to enable
  // The high bit of this version is set, which EnableShutdownPrivilege reads as a system without
  // privileges, so no token call is made at all.
  windows98.version = 0xC0000A04;
  EXPECT_FALSE(EnableShutdownPrivilege(windows98));
  Win32Desktop(windows98).Power(PowerAction::kLogOff);
  EXPECT_EQ(windows98.calls, Calls{"ExitWindowsEx 0x4 0"});
}

TEST(DesktopPowerTest, WithALogEachActionIsWrittenThereAndNoSystemCallIsMade) {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  // The process id in the file name keeps concurrent runs from sharing one log; a leftover file of
  // that name is deleted first so the text starts empty.
  const std::wstring log = std::wstring(folder) + L"zorvik_power_log_" +
                           std::to_wstring(::GetCurrentProcessId()) + L".txt";
  ::DeleteFileW(log.c_str());
  RecordingPowerCalls system;
  Win32Desktop desktop(system);
  desktop.SetPowerLog(log);
  for (PowerAction action :
       {PowerAction::kReboot, PowerAction::kLogOff, PowerAction::kSleep, PowerAction::kShutdown}) {
    desktop.Power(action);
  }
  EXPECT_TRUE(system.calls.empty());
  std::ifstream file{std::filesystem::path(log)};
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  // One line per action holding its number, in call order: kReboot is 1, kLogOff 3, kSleep 2 and
  // kShutdown 0.
  EXPECT_EQ(text, "1\n3\n2\n0\n");
  file.close();
  ::DeleteFileW(log.c_str());
}

// The shutdown privilege's state in this process's token: nothing when the token lacks it.
std::optional<bool> ShutdownPrivilegeEnabled() {
  UniqueKernelHandle token;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, token.Receive())) return {};
  LUID shutdown;
  if (!::LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &shutdown)) return {};
  DWORD size = 0;
  ::GetTokenInformation(token.Get(), TokenPrivileges, nullptr, 0, &size);
  // The first GetTokenInformation call only asks for the size. A size of 0 means it failed;
  // otherwise the second call fills the buffer.
  std::vector<BYTE> buffer(size);
  if (size == 0 ||
      !::GetTokenInformation(token.Get(), TokenPrivileges, buffer.data(), size, &size)) {
    return {};
  }
  const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
  for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
    const LUID_AND_ATTRIBUTES& entry = privileges->Privileges[i];
    // A LUID has no equality operator, so both parts are compared.
    if (entry.Luid.LowPart == shutdown.LowPart && entry.Luid.HighPart == shutdown.HighPart) {
      return (entry.Attributes & SE_PRIVILEGE_ENABLED) != 0;
    }
  }
  return {};
}

// Switches the shutdown privilege off in this process's token, the way the test starts.
bool DisableShutdownPrivilege() {
  UniqueKernelHandle token;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, token.Receive())) {
    return false;
  }
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  // Attributes 0 takes SE_PRIVILEGE_ENABLED away from the looked-up privilege.
  privileges.Privileges[0].Attributes = 0;
  // AdjustTokenPrivileges can return success without setting anything, so the last error is
  // checked as well.
  return ::LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
         ::AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr) &&
         ::GetLastError() == ERROR_SUCCESS;
}

// Starts from a known disabled state, so the first Enable is seen to change the real token. The
// second Enable shows that enabling an already enabled privilege still reports success and leaves
// it on.
TEST(DesktopPowerTest, ShutdownPrivilegeIsEnabledInTheRealTokenAndAgainHarmlessly) {
  ASSERT_TRUE(DisableShutdownPrivilege()) << ::GetLastError();
  ASSERT_EQ(ShutdownPrivilegeEnabled(), false);
  EXPECT_TRUE(EnableShutdownPrivilege(SystemPowerCalls()));
  EXPECT_EQ(ShutdownPrivilegeEnabled(), true);
  EXPECT_TRUE(EnableShutdownPrivilege(SystemPowerCalls()));
  EXPECT_EQ(ShutdownPrivilegeEnabled(), true);
}

}  // namespace
}  // namespace zorvik
