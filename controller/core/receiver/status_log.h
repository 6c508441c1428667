// The receiver's hidden log (`Memo1`): status changes and received lines, one line each. Nothing
// shows it; only the latest lines are kept so that it cannot grow without end.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace zorvik {

class StatusLog {
 public:
  static constexpr size_t kMaxLines = 1000;

  void Append(std::wstring line) {
    if (lines_.size() == kMaxLines) lines_.pop_front();
    lines_.push_back(std::move(line));
  }
  const std::deque<std::wstring>& Lines() const { return lines_; }

 private:
  std::deque<std::wstring> lines_;
};

}  // namespace zorvik
