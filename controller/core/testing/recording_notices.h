// What the core asked the user to see or answer, recorded in order for tests; questions get
// `answer`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "controller/core/platform/user_notices.h"

namespace zorvik {

struct InfoShown {
  std::wstring title, text;
  bool unless_quiet;
  int seconds;
  bool operator==(const InfoShown&) const = default;
};

class RecordingNotices : public UserNotices {
 public:
  std::vector<InfoShown> infos;
  std::vector<std::pair<std::wstring, std::wstring>> messages;   // text, caption
  std::vector<std::pair<std::wstring, std::wstring>> errors;     // text, caption
  std::vector<std::pair<std::wstring, std::wstring>> questions;  // text, caption
  std::vector<std::pair<int, std::wstring>> countdowns;
  bool answer = true;

  void ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                int seconds) override {
    infos.push_back({title, text, unless_quiet, seconds});
  }
  void ShowMessage(const std::wstring& text, const std::wstring& caption) override {
    messages.emplace_back(text, caption);
  }
  void ShowError(const std::wstring& text, const std::wstring& caption) override {
    errors.emplace_back(text, caption);
  }
  bool Ask(const std::wstring& text, const std::wstring& caption) override {
    questions.emplace_back(text, caption);
    return answer;
  }
  void StartCountdown(int seconds, std::wstring_view action) override {
    countdowns.emplace_back(seconds, std::wstring(action));
  }
};

}  // namespace zorvik
