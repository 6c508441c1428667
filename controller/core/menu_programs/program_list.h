// Edits of the menu program list: a table of two columns (the program's full path, the name
// the on-screen menu shows) that always keeps at least one row; an empty list is one row of
// empty cells. Rows stay in the order they were added.
#pragma once

#include <string>

#include "common/text_grid.h"

namespace zorvik {

inline constexpr int kProgramPathColumn = 0;
inline constexpr int kProgramNameColumn = 1;

struct ProgramEntry {
  std::wstring path;
  std::wstring name;

  bool operator==(const ProgramEntry&) const = default;
};

// True for the one-row table of empty cells that stands for "no programs".
bool IsProgramListEmpty(const TextGrid& programs);

// Fills the placeholder row of an empty list, else appends a row; returns the row written.
int AddProgram(TextGrid& programs, const ProgramEntry& entry);

// Replaces both cells of `row`; false (nothing changed) outside the table.
bool ReplaceProgram(TextGrid& programs, int row, const ProgramEntry& entry);

// Removes `row`, moving the rows below it up; the only row is emptied instead.
// False (nothing changed) outside the table.
bool DeleteProgram(TextGrid& programs, int row);

ProgramEntry ProgramAt(const TextGrid& programs, int row);

}  // namespace zorvik
