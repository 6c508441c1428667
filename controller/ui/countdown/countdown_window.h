// The shutdown countdown window `TKV_OFF`: large lines over every other window, counting down
// second by second, driven only by the remote's role codes. It never takes the focus. The
// logic lives in Countdown; this class shows its state, is told when it changed and reports
// the passing seconds and close requests.
#pragma once

#include <windows.h>

#include <functional>

#include "common/win32/unique_handle.h"
#include "controller/core/countdown/countdown.h"
#include "controller/ui/base/overlay_window.h"

namespace zorvik {

class MenuRoleTable;

inline constexpr wchar_t kCountdownWindowClass[] = L"TKV_OFF";

class CountdownWindow : public OverlayWindow {
 public:
  static constexpr int kWidth = 838;
  static constexpr int kHeight = 361;
  static constexpr COLORREF kHighlightColor = RGB(255, 255, 0);
  static constexpr COLORREF kPlainColor = RGB(255, 255, 255);
  static constexpr COLORREF kTypingBoxColor = RGB(0, 0, 200);

  struct Events {
    std::function<void()> on_second;  // the window's one-second timer ticked
    std::function<void()> on_close;    // Alt+F4 or a close request: the countdown is cancelled
  };

  // Shows `countdown`; `roles` names the buttons in the hints (read at every start).
  CountdownWindow(const Countdown& countdown, const MenuRoleTable& roles, Events events);

  // Creates the window, hidden; false when that failed.
  bool Create();

  // The countdown changed: the window shows it, without taking the focus, and runs its timer
  // while it counts.
  void CountdownChanged(CountdownChange change);
  // The text colour of one of the window's lines (a control identifier of countdown_res.h).
  COLORREF TextColor(int control) const;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Sets a line's text and sizes the line to it, in a smaller font when it would not fit.
  void SetLabel(int control, const std::wstring& text);
  void SetHints();
  // Brings the window, its texts and its timer in line with the countdown.
  void Sync();
  LRESULT ColorLabel(HDC dc, HWND label);

  const Countdown& countdown_;
  const MenuRoleTable& roles_;
  Events events_;
  bool timer_running_ = false;
  UniqueBrush typing_box_;
};

}  // namespace zorvik
