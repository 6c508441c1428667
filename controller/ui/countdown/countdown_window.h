// The shutdown countdown window `TKV_OFF`: large lines over every other window, counting down
// second by second, driven only by the remote's role codes. It never takes the focus. The
// logic lives in Countdown; this class shows its state and feeds it ticks and roles.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "common/win32/unique_handle.h"
#include "controller/core/countdown/countdown.h"
#include "controller/core/platform/desktop.h"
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

  // `roles` names the buttons in the hints (read at every start); `close_program` closes the
  // main window once the system action has been asked for. `desktop` performs that action.
  CountdownWindow(Desktop& desktop, const MenuRoleTable& roles,
                  std::function<void()> close_program);

  // Creates the window, hidden; false when that failed.
  bool Create();

  // Starts a countdown (ignored while one is open) and shows the window without taking the
  // focus. The menu's "ВЫКЛЮЧИТЬ" is StartCountdown(15, "OFF____").
  void StartCountdown(int seconds, std::wstring_view code);
  // A role code from the remote while the window is visible.
  void OnRemoteRole(int role);
  // Cancels the countdown and hides the window.
  void Close();

  bool IsShown() const { return countdown_.visible(); }
  const Countdown& countdown() const { return countdown_; }
  // The text colour of one of the window's lines (a control identifier of CountdownRes.h).
  COLORREF TextColor(int control) const;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Sets a line's text and sizes the line to it, in a smaller font when it would not fit.
  void SetLabel(int control, const std::wstring& text);
  void SetHints();
  // Brings the window, its texts and its timer in line with the countdown.
  void Sync();
  void PerformedAction();
  LRESULT ColorLabel(HDC dc, HWND label);

  const MenuRoleTable& roles_;
  std::function<void()> close_program_;
  Countdown countdown_;
  bool timer_running_ = false;
  UniqueBrush typing_box_;
};

}  // namespace zorvik
