// Cuts the received byte stream into lines. TCP keeps no message boundaries: one notification
// may hold several reports, or part of one.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace zorvik {

class LineAssembler {
 public:
  // Longer lines are no report; they are dropped whole, up to their line feed, so a flood
  // without line feeds cannot grow the buffer.
  static constexpr size_t kMaxLineBytes = 1024;

  void Append(std::string_view bytes);
  // Takes the oldest complete line, without its line feed; false when there is none.
  bool TakeLine(std::string& line);
  // Forgets complete lines and the incomplete tail (a new connection starts a new stream).
  void Clear();

 private:
  std::deque<std::string> lines_;
  std::string tail_;       // the line still being received
  bool dropping_ = false;  // the line being received is already too long
};

}  // namespace zorvik
