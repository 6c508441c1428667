/*
 * Splits each chunk at line feeds and appends the pieces to the unfinished tail; each line feed
 * moves the tail into the queue of complete lines, and a bare "\n" queues an empty line.
 */
#include "controller/core/receiver/line_assembler.h"

#include <utility>

namespace zorvik {

void LineAssembler::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t feed = bytes.find('\n');
    const bool ends_line = feed != std::string_view::npos;
    const std::string_view piece = bytes.substr(0, ends_line ? feed : bytes.size());
    bytes.remove_prefix(ends_line ? feed + 1 : bytes.size());

    // Example: a 1000-byte tail plus a 30-byte piece makes 1030 > 1024, so the tail is cleared and
    // the rest of that line is skipped up to its line feed.
    if (!dropping_ && tail_.size() + piece.size() > kMaxLineBytes) {
      tail_.clear();
      dropping_ = true;
    }
    if (!dropping_) tail_.append(piece);
    if (!ends_line) continue;
    if (!dropping_) lines_.push_back(std::exchange(tail_, {}));
    // The line feed ends the dropped line, so the next byte starts a new line.
    dropping_ = false;
  }
}

bool LineAssembler::TakeLine(std::string& line) {
  if (lines_.empty()) return false;
  line = std::move(lines_.front());
  lines_.pop_front();
  return true;
}

void LineAssembler::Clear() {
  lines_.clear();
  tail_.clear();
  dropping_ = false;
}

}  // namespace zorvik
