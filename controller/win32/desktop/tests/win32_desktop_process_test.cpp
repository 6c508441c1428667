// Real processes (a helper program built beside this test) started, listed and ended through
// the desktop; the power actions only as far as they can run without ending the session.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/letter_case.h"
#include "controller/win32/desktop/unique_handle.h"
#include "controller/win32/desktop/win32_desktop.h"

namespace zorvik {
namespace {

constexpr wchar_t kSleeperFile[] = L"desktop_test_sleeper.exe";

std::wstring SleeperPath() {
  wchar_t buffer[MAX_PATH];
  DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  std::wstring path(buffer, length);
  return path.substr(0, path.rfind(L'\\') + 1) + kSleeperFile;
}

std::set<uint32_t> SleeperIds(Desktop& desktop) {
  std::set<uint32_t> ids;
  for (const ProcessEntry& entry : desktop.Processes()) {
    if (EqualIgnoringCase(entry.program_file, kSleeperFile)) ids.insert(entry.id);
  }
  return ids;
}

struct Started {
  UniqueKernelHandle process;
  uint32_t id = 0;
};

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

DWORD ExitCodeAfterWaiting(HANDLE process) {
  if (::WaitForSingleObject(process, 5000) != WAIT_OBJECT_0) return STILL_ACTIVE;
  DWORD code = STILL_ACTIVE;
  ::GetExitCodeProcess(process, &code);
  return code;
}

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
  for (int i = 0; i < 50; ++i) {
    for (uint32_t id : SleeperIds(desktop)) {
      if (before.count(id)) continue;
      UniqueKernelHandle process(::OpenProcess(SYNCHRONIZE, FALSE, id));
      desktop.TerminateProcess(id);
      if (process) ::WaitForSingleObject(process.Get(), 5000);
      return true;
    }
    ::Sleep(100);
  }
  return false;
}

TEST(DesktopProcessesTest, ShellOpensAProgramByPath) {
  Win32Desktop desktop;
  std::set<uint32_t> before = SleeperIds(desktop);
  desktop.ShellOpen(SleeperPath());
  EXPECT_TRUE(NewSleeperStartsWithin5Seconds(desktop, before)) << "default verb";

  before = SleeperIds(desktop);
  desktop.ShellOpenShown(SleeperPath());
  EXPECT_TRUE(NewSleeperStartsWithin5Seconds(desktop, before)) << "verb \"open\"";
}

TEST(DesktopPowerTest, ExitWindowsFlagsOfEachAction) {
  // EWX_LOGOFF 0, EWX_REBOOT 2, EWX_FORCE 4, EWX_POWEROFF 8.
  EXPECT_EQ(ExitWindowsFlags(PowerAction::kShutdown), 0x8u | 0x4u);
  EXPECT_EQ(ExitWindowsFlags(PowerAction::kReboot), 0x2u | 0x4u);
  EXPECT_EQ(ExitWindowsFlags(PowerAction::kLogOff), 0x4u);
  EXPECT_EQ(ExitWindowsFlags(PowerAction::kSleep), 0u);
}

bool ShutdownPrivilegeEnabled() {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
  UniqueKernelHandle token(raw);
  LUID shutdown;
  if (!::LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &shutdown)) return false;
  DWORD size = 0;
  ::GetTokenInformation(token.Get(), TokenPrivileges, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  if (size == 0 ||
      !::GetTokenInformation(token.Get(), TokenPrivileges, buffer.data(), size, &size)) {
    return false;
  }
  const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
  for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
    const LUID_AND_ATTRIBUTES& entry = privileges->Privileges[i];
    if (entry.Luid.LowPart == shutdown.LowPart && entry.Luid.HighPart == shutdown.HighPart) {
      return (entry.Attributes & SE_PRIVILEGE_ENABLED) != 0;
    }
  }
  return false;
}

TEST(DesktopPowerTest, ShutdownPrivilegeIsEnabledWhenGrantedAndHarmlessAgain) {
  bool enabled = EnableShutdownPrivilege();
  EXPECT_EQ(enabled, ShutdownPrivilegeEnabled());
  EXPECT_EQ(EnableShutdownPrivilege(), enabled);
}

}  // namespace
}  // namespace zorvik
