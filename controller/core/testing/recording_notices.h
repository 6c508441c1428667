// What the core asked the user to see or answer, recorded in order for tests: the message
// boxes as RecordingUserNotices records them, the information window and the countdowns.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/testing/recording_notices.h"
#include "controller/core/platform/user_notices.h"

namespace zorvik {

struct InfoShown {
  std::wstring title, text;
  bool unless_quiet;
  int seconds;
  bool operator==(const InfoShown&) const = default;
};

class RecordingUserNotices : public RecordingNoticesOf<UserNotices> {
 public:
  std::vector<InfoShown> infos;
  std::vector<std::pair<int, std::wstring>> countdowns;

  void ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                int seconds) override {
    infos.push_back({title, text, unless_quiet, seconds});
  }
  void StartCountdown(int seconds, std::wstring_view action) override {
    countdowns.emplace_back(seconds, std::wstring(action));
  }
};

}  // namespace zorvik
