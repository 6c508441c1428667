/*
 * Presents notices and opens things through the shell: help topics as topicN.html pages in the
 * help folder, mailto links to the author with a prepared subject and body, and the site address.
 * Sounds play without waiting, and only when the path names an existing regular file.
 */
#include "controller/app/controller_notices.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <filesystem>
#include <utility>

#include "common/site_address.h"

namespace zorvik {
namespace {

bool FileExists(const std::wstring& path) {
  // The error_code form turns a missing or unreachable path into false instead of an exception.
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

void OpenWithShell(const std::wstring& target, int show) {
  ShellExecuteW(nullptr, L"Open", target.c_str(), nullptr, nullptr, show);
}

void MailAuthor(const wchar_t* query) {
  OpenWithShell(std::wstring(L"mailto:") + kAuthorMail + query, SW_RESTORE);
}

}  // namespace

ControllerNotices::ControllerNotices(std::function<HWND()> main_window, Indicators& indicators,
                                     CountdownStart start_countdown, std::wstring help_folder)
    : boxes_(std::move(main_window)),
      indicators_(indicators),
      start_countdown_(std::move(start_countdown)),
      help_folder_(std::move(help_folder)) {}

void ControllerNotices::OpenHelp(HelpAction action) {
  // Topic n opens help_folder_ + "topicN.html"; for example, kInterfaceHelp opens topic3.html.
  const auto topic = [this](int n) {
    OpenWithShell(help_folder_ + L"topic" + std::to_wstring(n) + L".html", SW_SHOWNORMAL);
  };
  switch (action) {
    case HelpAction::kMainMenuHelp:
      return topic(1);
    case HelpAction::kHowItWorksHelp:
      return topic(2);
    case HelpAction::kInterfaceHelp:
      return topic(3);
    case HelpAction::kModulesHelp:
      return topic(4);
    case HelpAction::kAskQuestion:
      return MailAuthor(L"?subject=Помощь&Body=Описание%20вопроса:%0D%0A");
    case HelpAction::kWishes:
      return MailAuthor(L"?subject=Пожелания&Body=Описание%20пожелания:%0D%0A");
    case HelpAction::kModule:
      return MailAuthor(L"?subject=ZULМодуль&Body=Прекрепите%20фаил%20*.ZUL%0D%0AОписание:");
    case HelpAction::kSite:
      return OpenWithShell(kSiteAddress, SW_SHOWNORMAL);
  }
}

void ControllerNotices::PlaySoundFile(const std::wstring& path) {
  // SND_NODEFAULT keeps the system's default sound from playing when the file cannot be played,
  // and SND_ASYNC returns at once.
  if (FileExists(path)) PlaySoundW(path.c_str(), nullptr, SND_ASYNC | SND_FILENAME | SND_NODEFAULT);
}

}  // namespace zorvik
