// Runs a piece of work on the program's (user-interface) thread for another thread, and waits
// for it: the phone server's thread asks the program this way and never touches the database
// or a window itself. The work runs between the thread's other messages, so a press handed
// over this way is dispatched in order with the receiver's.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>

namespace zorvik {

class UiThreadCalls {
 public:
  // Made on the thread the work is to run on; its message loop must run.
  explicit UiThreadCalls(unsigned timeout_milliseconds = 2000);
  ~UiThreadCalls();
  UiThreadCalls(const UiThreadCalls&) = delete;
  UiThreadCalls& operator=(const UiThreadCalls&) = delete;

  // From any thread: runs `work` on the program's thread and returns once it has run. False
  // when the calls are closed or the thread did not start it in time (it is busy with a long
  // device transaction, or ending): the work then never runs. Either way it runs at most once.
  // On the program's thread itself it runs at once.
  bool Run(const std::function<void()>& work);

  // Refuses every later call at once: for the program's thread before it waits for the
  // server's thread to end (which may be waiting here).
  void Close() { closed_ = true; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  HWND window_ = nullptr;
  DWORD thread_ = 0;
  unsigned timeout_milliseconds_;
  std::atomic<bool> closed_{false};
};

}  // namespace zorvik
