// The shutdown countdown behind the window `TKV_OFF`: the remaining seconds, the highlighted
// line, cancelling, performing the action at once and typing a new number of seconds with the
// remote's digit roles. At 0 it performs the system action through the desktop and asks the
// program to close. Portable: the window only shows this state and feeds it ticks and roles.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "controller/core/platform/desktop.h"

namespace zorvik {

class MenuRoleTable;

// The action words a countdown is started with (its window caption).
namespace countdown_actions {
inline constexpr wchar_t kOff[] = L"OFF____";
inline constexpr wchar_t kReboot[] = L"REB____";
inline constexpr wchar_t kSleep[] = L"SPR____";
inline constexpr wchar_t kLogOff[] = L"EXIT___";
}  // namespace countdown_actions

// The action line for an action word ("ВЫКЛ", ...); nullopt for a word the countdown does not
// know.
std::optional<std::wstring_view> CountdownActionText(std::wstring_view code);
// The system action performed at 0; nullopt for a word the countdown does not know.
std::optional<PowerAction> CountdownPowerAction(std::wstring_view code);

// A decimal number of seconds from text (an optional sign and digits); text that is not a
// number counts as 0.
int SecondsFromText(std::wstring_view text);

// The four hint lines under the separator: up, down, "Выбор" and "Отмена" with the buttons
// that play those roles.
std::array<std::wstring, 4> CountdownHints(const MenuRoleTable& roles);

// The three big lines, top to bottom; exactly one is highlighted.
enum class CountdownLine { kAction, kTimer, kCancel };

// What changed the countdown, as its window is told.
enum class CountdownChange {
  kStarted,  // a new countdown is shown
  kRole,     // a role from the remote while shown
  kSecond,   // a second has passed
  kClosed,   // cancelled, or the action was performed
};

class Countdown {
 public:
  // `close_program` closes the controller (the countdown window and the main window) once
  // the action has been performed.
  Countdown(Desktop& desktop, std::function<void()> close_program);

  // Told after every change, before the program is asked to close.
  void set_on_change(std::function<void(CountdownChange)> on_change) {
    on_change_ = std::move(on_change);
  }

  // Starts a countdown of `seconds` for the action word `code` and shows it, the action line
  // highlighted. Ignored while a countdown is open (counting or paused for typing).
  void StartCountdown(int seconds, std::wstring_view code);
  // One second has passed.
  void Tick();
  // One menu role code from the remote (-1 none).
  void OnRemoteRole(int role);
  // Cancels: stops counting and hides.
  void Close();

  bool visible() const { return visible_; }
  // The one-second timer should run.
  bool ticking() const { return ticking_; }
  bool editing() const { return editing_; }
  CountdownLine highlighted() const { return highlighted_; }
  int seconds() const { return seconds_; }
  // The window caption: the action word of the countdown.
  const std::wstring& code() const { return code_; }
  const std::wstring& action_text() const { return action_text_; }
  // The seconds line: the remaining seconds, or the digits typed so far followed by "_".
  std::wstring SecondsText() const;

 private:
  // Sets the action line from an action word; an unknown word leaves the previous text.
  void ton(std::wstring_view code);
  void TakeRole(int role);
  void Choose();
  void MoveHighlight(int step);
  void StartEditing();
  void TypeDigit(wchar_t digit);
  void StopEditing(int seconds);
  void Perform();
  void Hide();
  void Changed(CountdownChange change) {
    if (on_change_) on_change_(change);
  }

  Desktop& desktop_;
  std::function<void()> close_program_;
  std::function<void(CountdownChange)> on_change_;
  bool visible_ = false;
  bool ticking_ = false;
  bool editing_ = false;
  CountdownLine highlighted_ = CountdownLine::kAction;
  int seconds_ = 0;
  int saved_seconds_ = 0;
  std::wstring typed_;
  std::wstring code_;
  std::wstring action_text_;
};

}  // namespace zorvik
