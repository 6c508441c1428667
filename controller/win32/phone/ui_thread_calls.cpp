#include "controller/win32/phone/ui_thread_calls.h"

#include <memory>

#include "common/win32/message_window.h"

namespace zorvik {
namespace {

// One call, shared by the caller and the program's thread: whoever moves it out of kWaiting
// first decides whether the work runs.
enum CallState : int { kWaiting, kRunning, kDone, kAbandoned };
struct Call {
  std::function<void()> work;
  std::atomic<int> state{kWaiting};
};

constexpr UINT kRunMessage = WM_APP + 1;  // lParam: the work
constexpr wchar_t kWindowClass[] = L"ZorvikUiThreadCalls";
}  // namespace

UiThreadCalls::UiThreadCalls(unsigned timeout_milliseconds)
    : thread_(GetCurrentThreadId()), timeout_milliseconds_(timeout_milliseconds) {
  window_ = CreateMessageWindow(kWindowClass, &WindowProc);
}

UiThreadCalls::~UiThreadCalls() {
  Close();
  if (window_) DestroyWindow(window_);
}

bool UiThreadCalls::Run(const std::function<void()>& work) {
  if (closed_ || !window_) return false;
  if (GetCurrentThreadId() == thread_) {
    work();
    return true;
  }
  // The message holds its own reference: after a timeout the program's thread may still
  // receive it when this caller is gone.
  auto call = std::make_shared<Call>();
  call->work = work;
  auto* message_reference = new std::shared_ptr<Call>(call);
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(window_, kRunMessage, 0, reinterpret_cast<LPARAM>(message_reference),
                          SMTO_BLOCK | SMTO_ABORTIFHUNG, timeout_milliseconds_, &result)) {
    return call->state == kDone;
  }
  int waiting = kWaiting;
  if (call->state.compare_exchange_strong(waiting, kAbandoned)) return false;
  // It started just as the wait ended: it is run to its end, and so reported.
  while (call->state != kDone) Sleep(1);
  return true;
}

LRESULT CALLBACK UiThreadCalls::WindowProc(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  if (message != kRunMessage) return DefWindowProcW(window, message, wparam, lparam);
  std::unique_ptr<std::shared_ptr<Call>> reference(reinterpret_cast<std::shared_ptr<Call>*>(lparam));
  Call& call = **reference;
  int waiting = kWaiting;
  if (!call.state.compare_exchange_strong(waiting, kRunning)) return 0;  // abandoned
  call.work();
  call.state = kDone;
  return 1;
}

}  // namespace zorvik
