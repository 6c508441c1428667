// Waits a minute and exits with 7, so that an end by TerminateProcess (exit code 0) shows, and
// a test that fails to end it leaves nothing behind for long.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  ::Sleep(60000);
  return 7;
}
