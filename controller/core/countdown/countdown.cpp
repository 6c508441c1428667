/*
 * Runs the shutdown countdown as a small state machine that its window drives: StartCountdown
 * opens it, Tick counts down and performs the power action at 0, and OnRemoteRole moves the
 * highlight, chooses a line or types new seconds. visible_, ticking_ and editing_ tell whether the
 * countdown is open, counting or paused for typing, and Hide clears all three. Changes reach the
 * window through on_change_.
 */
#include "controller/core/countdown/countdown.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "common/data/menu_roles.h"

namespace zorvik {
namespace {

struct ActionEntry {
  std::wstring_view code;
  std::wstring_view text;
  PowerAction action;
};

// Four action words, each tied to its action line and its system action; FindAction searches them
// in order and answers nullptr for any other word.
constexpr ActionEntry kActions[] = {
    {countdown_actions::kOff, L"ВЫКЛ", PowerAction::kShutdown},
    {countdown_actions::kReboot, L"ПЕРЕЗАГРУЗКА", PowerAction::kReboot},
    {countdown_actions::kSleep, L"СПЯЩИЙ РЕЖИМ", PowerAction::kSleep},
    {countdown_actions::kLogOff, L"ВЫХОД ПОЛЬЗОВАТЕЛЯ", PowerAction::kLogOff},
};

const ActionEntry* FindAction(std::wstring_view code) {
  for (const ActionEntry& entry : kActions) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

// The digit of a digit role: 7..15 are 1..9, 16 is 0.
std::optional<wchar_t> RoleDigit(int role) {
  if (role >= kRoleDigit1 && role < kRoleDigit0)
    return static_cast<wchar_t>(L'1' + role - kRoleDigit1);
  if (role == kRoleDigit0) return L'0';
  return std::nullopt;
}

// Typing ends by itself at the third digit, so typed seconds stay within 0..999.
constexpr size_t kMaxTypedDigits = 3;

}  // namespace

std::optional<std::wstring_view> CountdownActionText(std::wstring_view code) {
  const ActionEntry* entry = FindAction(code);
  return entry ? std::optional(entry->text) : std::nullopt;
}

std::optional<PowerAction> CountdownPowerAction(std::wstring_view code) {
  const ActionEntry* entry = FindAction(code);
  return entry ? std::optional(entry->action) : std::nullopt;
}

int SecondsFromText(std::wstring_view text) {
  std::string narrow;
  for (wchar_t c : text) {
    // Any non-ASCII character, such as a full-width digit, makes the whole text count as 0.
    if (c > 0x7F) return 0;
    narrow.push_back(static_cast<char>(c));
  }
  // One leading plus is dropped because from_chars does not accept it; a minus stays and gives a
  // negative value.
  if (!narrow.empty() && narrow.front() == '+') narrow.erase(0, 1);
  int value = 0;
  const char* end = narrow.data() + narrow.size();
  const auto [stop, error] = std::from_chars(narrow.data(), end, value);
  // Only text consumed to its end without overflow counts: "5_" stops at the underscore and
  // "99999999999" overflows, so both give 0.
  return (error == std::errc() && stop == end && !narrow.empty()) ? value : 0;
}

std::array<std::wstring, 4> CountdownHints(const MenuRoleTable& roles) {
  return {roles.CodToDeistvie(kRoleUp, 0), roles.CodToDeistvie(kRoleDown, 0),
          L"Выбор  " + roles.CodToDeistvie(kRoleRight, 2),
          L"Отмена " + roles.CodToDeistvie(kRoleLeft, 2)};
}

Countdown::Countdown(Desktop& desktop, std::function<void()> close_program)
    : desktop_(desktop), close_program_(std::move(close_program)) {}

void Countdown::StartCountdown(int seconds, std::wstring_view code) {
  // While paused for typing the timer is stopped too, but the countdown is still the user's:
  // a new start must not overwrite it either.
  if (visible_) return;
  // Negative seconds are clamped to 0, which performs the action at the first tick.
  seconds_ = std::max(seconds, 0);
  code_ = code;
  // An unknown word keeps the previous action text, while code_ still takes the new word.
  ton(code);
  highlighted_ = CountdownLine::kAction;
  editing_ = false;
  typed_.clear();
  visible_ = true;
  ticking_ = true;
  Changed(CountdownChange::kStarted);
}

void Countdown::ton(std::wstring_view code) {
  if (const auto text = CountdownActionText(code)) action_text_ = *text;
}

void Countdown::Tick() {
  if (!ticking_) return;
  // Clamped so that a start of 0 stays at 0 and performs at the first tick; from 3, the ticks show
  // 2 and 1, and the third tick performs.
  seconds_ = std::max(seconds_ - 1, 0);
  if (seconds_ == 0) return Perform();
  Changed(CountdownChange::kSecond);
}

void Countdown::Perform() {
  ticking_ = false;
  const std::optional<PowerAction> action = CountdownPowerAction(code_);
  if (action) desktop_.Power(*action);
  Hide();
  Changed(CountdownChange::kClosed);
  // After sleep the computer wakes up with the controller still wanted; a word we do not know
  // performed nothing, so there is no reason to end either.
  if (action && *action != PowerAction::kSleep && close_program_) close_program_();
}

void Countdown::Close() {
  Hide();
  Changed(CountdownChange::kClosed);
}

void Countdown::Hide() {
  ticking_ = false;
  editing_ = false;
  typed_.clear();
  visible_ = false;
}

// A hidden countdown takes no roles and reports nothing. While it is shown, every role reports
// kRole, even one that changed nothing or hid the countdown through Hide.
void Countdown::OnRemoteRole(int role) {
  if (!visible_) return;
  TakeRole(role);
  Changed(CountdownChange::kRole);
}

void Countdown::TakeRole(int role) {
  // While typing, only digits, Right and Left count; Right with nothing typed and Left both
  // restore the seconds saved when typing began.
  if (editing_) {
    if (const auto digit = RoleDigit(role)) {
      TypeDigit(*digit);
    } else if (role == kRoleRight) {
      StopEditing(typed_.empty() ? saved_seconds_ : SecondsFromText(typed_));
    } else if (role == kRoleLeft) {
      StopEditing(saved_seconds_);
    }
    return;
  }
  switch (role) {
    case kRoleUp:
      MoveHighlight(-1);
      break;
    case kRoleDown:
      MoveHighlight(1);
      break;
    case kRoleRight:
      Choose();
      break;
    case kRoleLeft:
      Hide();
      break;
    default:
      break;
  }
}

void Countdown::MoveHighlight(int step) {
  // Adding 3 keeps the sum non-negative before the modulo: Up from kAction gives (0 - 1 + 3) % 3 =
  // 2, which is kCancel.
  const int line = (static_cast<int>(highlighted_) + step + 3) % 3;
  highlighted_ = static_cast<CountdownLine>(line);
}

void Countdown::Choose() {
  switch (highlighted_) {
    case CountdownLine::kAction:
      seconds_ = 0;  // performed at the next tick
      break;
    case CountdownLine::kTimer:
      StartEditing();
      break;
    case CountdownLine::kCancel:
      Hide();
      break;
  }
}

void Countdown::StartEditing() {
  // saved_seconds_ is what Left, or Right with nothing typed, goes back to; ticking stops so the
  // pause does not count down.
  saved_seconds_ = seconds_;
  typed_.clear();
  editing_ = true;
  ticking_ = false;
}

void Countdown::TypeDigit(wchar_t digit) {
  typed_.push_back(digit);
  // Typing 0, 0, 7 ends at the third digit with "007", which resumes the countdown at 7 seconds.
  if (typed_.size() == kMaxTypedDigits) StopEditing(SecondsFromText(typed_));
}

void Countdown::StopEditing(int seconds) {
  seconds_ = seconds;
  typed_.clear();
  editing_ = false;
  ticking_ = true;
}

std::wstring Countdown::SecondsText() const {
  return editing_ ? typed_ + L"_" : std::to_wstring(seconds_);
}

}  // namespace zorvik
