/*
 * Blank means only spaces and tabs, so a line holding other control characters counts as text.
 * TrimLines empties a blank line where RemoveBlankLines erases it.
 */
#include "maker/core/text_lines.h"

#include <algorithm>

namespace zorvik {
namespace {

constexpr std::wstring_view kBlanks = L" \t";

}  // namespace

bool IsBlankLine(std::wstring_view line) {
  return line.find_first_not_of(kBlanks) == std::wstring_view::npos;
}

void RemoveBlankLines(std::vector<std::wstring>& lines) {
  std::erase_if(lines, [](const std::wstring& line) { return IsBlankLine(line); });
}

void TrimLines(std::vector<std::wstring>& lines) {
  for (std::wstring& line : lines) {
    const size_t first = line.find_first_not_of(kBlanks);
    if (first == std::wstring::npos) {
      line.clear();
      continue;
    }
    line = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
  }
}

}  // namespace zorvik
