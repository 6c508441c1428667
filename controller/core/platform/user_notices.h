// What the core asks the user to see or answer: message boxes over the main window (Notices),
// the information window and the shutdown countdown. The program shows them in its windows;
// tests record them.
#pragma once

#include <string>
#include <string_view>

#include "common/notices.h"

namespace zorvik {

class UserNotices : public Notices {
 public:
  // The information window: `title` and `text` across the top of the screen for `seconds`;
  // with `unless_quiet` nothing when the user asked for indication only where indispensable.
  virtual void ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                        int seconds) = 0;
  // Opens the shutdown countdown at `seconds` for the action word (OFF____, ...).
  virtual void StartCountdown(int seconds, std::wstring_view action) = 0;
};

}  // namespace zorvik
