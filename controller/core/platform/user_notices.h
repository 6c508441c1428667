// What the core asks the user to see or answer: the information window, a message, an error
// message, a Yes/No question and the shutdown countdown. The program shows them in its
// windows; tests record them.
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

class UserNotices {
 public:
  virtual ~UserNotices() = default;
  // The information window: `title` and `text` across the top of the screen for `seconds`;
  // with `unless_quiet` nothing when the user asked for indication only where indispensable.
  virtual void ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                        int seconds) = 0;
  // A message box over the main window with the information icon (the caption keeps its
  // blanks).
  virtual void ShowMessage(const std::wstring& text, const std::wstring& caption) = 0;
  // A message box over the main window with the error icon (the caption keeps its blanks).
  virtual void ShowError(const std::wstring& text, const std::wstring& caption) = 0;
  // A Yes/No question with the question icon; true for Yes.
  virtual bool Ask(const std::wstring& text, const std::wstring& caption) = 0;
  // The same question with the information icon.
  virtual bool AskWithInformationIcon(const std::wstring& text, const std::wstring& caption) {
    return Ask(text, caption);
  }
  // Opens the shutdown countdown at `seconds` for the action word (OFF____, ...).
  virtual void StartCountdown(int seconds, std::wstring_view action) = 0;
};

}  // namespace zorvik
