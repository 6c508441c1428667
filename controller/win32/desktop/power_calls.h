// The Win32 calls behind the power actions of the desktop, one method each, so that tests can
// see which calls an action makes, with which flags and in which order, without ending the
// session.
#pragma once

#include <windows.h>

namespace zorvik {

class PowerCalls {
 public:
  virtual ~PowerCalls() = default;

  virtual DWORD GetVersion() = 0;
  // OpenProcessToken of the calling process.
  virtual bool OpenProcessToken(DWORD access, HANDLE* token) = 0;
  // LookupPrivilegeValueW on the local system.
  virtual bool LookupPrivilegeValueW(const wchar_t* name, LUID* luid) = 0;
  // AdjustTokenPrivileges without asking for the previous state. The last error after it:
  // ERROR_SUCCESS when every privilege was set, ERROR_NOT_ALL_ASSIGNED when the token lacks one,
  // else why the call failed.
  virtual DWORD AdjustTokenPrivileges(HANDLE token, const TOKEN_PRIVILEGES& privileges) = 0;
  virtual void CloseHandle(HANDLE handle) = 0;
  virtual bool ExitWindowsEx(UINT flags, DWORD reason) = 0;
  virtual bool SetSystemPowerState(BOOL suspend, BOOL force) = 0;
};

// The calls as the system makes them.
PowerCalls& SystemPowerCalls();

}  // namespace zorvik
