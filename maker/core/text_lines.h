// The two clean-ups of the lines that fill a column of the command table, as the lines dialog
// offers them (the text is split into lines and joined again by SplitLines and JoinLines of
// common/stored_fields.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Blanks are spaces and tabs.
bool IsBlankLine(std::wstring_view line);

// Deletes, from the last line to the first, every line that is empty or holds only blanks.
void RemoveBlankLines(std::vector<std::wstring>& lines);

// Strips the leading and trailing blanks of every line.
void TrimLines(std::vector<std::wstring>& lines);

}  // namespace zorvik
