// The controller's notices on the desktop: message boxes over the main window, the information
// window, the shutdown countdown, and what the help page and the presses open or play: the
// help pages, mails to the author, the site and the confirmation sounds.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "common/ui/win32_notices.h"
#include "controller/core/platform/user_notices.h"
#include "controller/ui/indicators/indicators.h"
#include "controller/ui/main/help_page.h"

namespace zorvik {

class ControllerNotices : public UserNotices {
 public:
  // Opens the shutdown countdown at `seconds` for the action word.
  using CountdownStart = std::function<void(int seconds, std::wstring_view action)>;

  // `main_window` owns the message boxes; the help pages are topicN.html in `help_folder`
  // (with a trailing backslash).
  ControllerNotices(std::function<HWND()> main_window, Indicators& indicators,
                    CountdownStart start_countdown, std::wstring help_folder);

  NoticeAnswer Present(const Notice& notice, NoticeButtons buttons) override {
    return boxes_.Present(notice, buttons);
  }
  void ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                int seconds) override {
    indicators_.ShowInfo(title, text, unless_quiet, seconds);
  }
  void StartCountdown(int seconds, std::wstring_view action) override {
    start_countdown_(seconds, action);
  }

  void OpenHelp(HelpAction action);
  // Plays a .wav file without waiting; nothing when the file is not there.
  void PlaySoundFile(const std::wstring& path);

 private:
  Win32Notices boxes_;
  Indicators& indicators_;
  CountdownStart start_countdown_;
  std::wstring help_folder_;
};

}  // namespace zorvik
