#include "controller/app/single_instance.h"

#include <windows.h>

#include "common/suite_contract.h"

namespace zorvik {
namespace {

// How long a second start looks for the first one's main window (the first may be starting).
constexpr DWORD kFindFirstMilliseconds = 10000;
constexpr DWORD kPollMilliseconds = 100;

// Lets the first controller come to the front (this start came from the user, so it may hand
// that right on) and asks it to show its main window, from the tray too.
void AskToShow(HWND first) {
  DWORD first_process = 0;
  GetWindowThreadProcessId(first, &first_process);
  AllowSetForegroundWindow(first_process);
  PostMessageW(first, RegisterWindowMessageW(kShowControllerMessage), 0, 0);
}

}  // namespace

bool SingleInstance::Claim() {
  const HANDLE mutex = CreateMutexW(nullptr, TRUE, kControllerMutex);
  const bool another_runs = GetLastError() == ERROR_ALREADY_EXISTS;
  mutex_.Reset(mutex);
  // Without the mutex nothing can be told: start rather than refuse.
  if (!mutex_ || !another_runs) return true;
  const DWORD start = GetTickCount();
  do {
    if (const HWND first = FindWindowW(kControllerWindowClass, nullptr)) {
      AskToShow(first);
      return false;
    }
    // The owner ending (or killed) gives the mutex to this start.
    const DWORD wait = WaitForSingleObject(mutex_.Get(), kPollMilliseconds);
    if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) return true;
  } while (GetTickCount() - start < kFindFirstMilliseconds);
  return false;  // the first is still starting and will show itself
}

}  // namespace zorvik
