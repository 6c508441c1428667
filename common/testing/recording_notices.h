// Notices for tests: every message box is recorded in order, and questions are answered from
// `answers`, then with `answer` (or, with `only_scripted`, a test failure and Cancel). RecordingNoticesOf records for an interface that extends
// Notices (the controller's UserNotices).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/notices.h"

namespace zorvik {

struct ShownNotice {
  Notice notice;
  NoticeButtons buttons = NoticeButtons::kOk;

  bool operator==(const ShownNotice&) const = default;
};

template <typename Interface>
class RecordingNoticesOf : public Interface {
 public:
  using Texts = std::vector<std::pair<std::wstring, std::wstring>>;  // text, caption

  std::vector<ShownNotice> shown;  // every box, in full
  // The text and caption of each kind: boxes with OK alone and the error icon, with OK alone
  // and another icon, and questions (every box with more than OK).
  Texts errors, messages, questions;
  std::deque<NoticeAnswer> answers;
  bool answer = true;  // once `answers` is used up: Yes or No
  bool only_scripted = false;

  NoticeAnswer Present(const Notice& notice, NoticeButtons buttons) override {
    shown.push_back({notice, buttons});
    if (buttons == NoticeButtons::kOk) {
      (notice.icon == NoticeIcon::kError ? errors : messages)
          .emplace_back(notice.text, notice.caption);
      return NoticeAnswer::kYes;
    }
    questions.emplace_back(notice.text, notice.caption);
    if (answers.empty() && only_scripted) {
      ADD_FAILURE() << "unexpected question";
      return NoticeAnswer::kCancel;
    }
    if (answers.empty()) return answer ? NoticeAnswer::kYes : NoticeAnswer::kNo;
    const NoticeAnswer next = answers.front();
    answers.pop_front();
    return next;
  }

  // The boxes with OK alone, and the questions with their buttons, in full.
  std::vector<Notice> Told() const {
    std::vector<Notice> told;
    for (const ShownNotice& box : shown) {
      if (box.buttons == NoticeButtons::kOk) told.push_back(box.notice);
    }
    return told;
  }
  std::vector<ShownNotice> Asked() const {
    std::vector<ShownNotice> asked;
    for (const ShownNotice& box : shown) {
      if (box.buttons != NoticeButtons::kOk) asked.push_back(box);
    }
    return asked;
  }
};

using RecordingNotices = RecordingNoticesOf<Notices>;

}  // namespace zorvik
