// For Wine tests of modal windows: a script that runs on this thread from inside the modal loop
// the test starts next, as the user's actions would arrive there.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

namespace zorvik {

namespace modal_script_detail {
inline std::function<void()> pending;
inline void CALLBACK RunPending(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const std::function<void()> script = std::exchange(pending, nullptr);
  if (script) script();
}
}  // namespace modal_script_detail

// Runs `script` once the modal loop started next on this thread runs its messages.
inline void RunInNextModalLoop(std::function<void()> script) {
  modal_script_detail::pending = std::move(script);
  SetTimer(nullptr, 0, 10, modal_script_detail::RunPending);
}

}  // namespace zorvik
