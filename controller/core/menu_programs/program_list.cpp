#include "controller/core/menu_programs/program_list.h"

#include <algorithm>

namespace zorvik {
namespace {

constexpr int kColumns = 2;

// A table read from a damaged file may be narrower or have no rows; edits need the full shape.
void EnsureShape(TextGrid& programs) {
  if (programs.ColCount() >= kColumns && programs.RowCount() >= 1) return;
  programs.SetSize(std::max(programs.ColCount(), kColumns), std::max(programs.RowCount(), 1));
}

bool IsRow(const TextGrid& programs, int row) { return row >= 0 && row < programs.RowCount(); }

void WriteRow(TextGrid& programs, int row, const ProgramEntry& entry) {
  programs.SetCell(kProgramPathColumn, row, entry.path);
  programs.SetCell(kProgramNameColumn, row, entry.name);
}

}  // namespace

bool IsProgramListEmpty(const TextGrid& programs) {
  if (programs.RowCount() == 0) return true;
  return programs.RowCount() == 1 && programs.Cell(kProgramPathColumn, 0).empty() &&
         programs.Cell(kProgramNameColumn, 0).empty();
}

int AddProgram(TextGrid& programs, const ProgramEntry& entry) {
  EnsureShape(programs);
  // Only the placeholder row is reused: an added program whose path was left empty is a real
  // row and must not be overwritten by the next one.
  if (!IsProgramListEmpty(programs)) programs.SetSize(programs.ColCount(), programs.RowCount() + 1);
  const int row = programs.RowCount() - 1;
  WriteRow(programs, row, entry);
  return row;
}

bool ReplaceProgram(TextGrid& programs, int row, const ProgramEntry& entry) {
  if (!IsRow(programs, row)) return false;
  EnsureShape(programs);
  WriteRow(programs, row, entry);
  return true;
}

bool DeleteProgram(TextGrid& programs, int row) {
  if (!IsRow(programs, row)) return false;
  EnsureShape(programs);
  const int rows = programs.RowCount();
  if (rows == 1) {
    programs.ClearCells();
    return true;
  }
  for (int below = row; below + 1 < rows; ++below) {
    for (int column = 0; column < programs.ColCount(); ++column) {
      programs.SetCell(column, below, programs.Cell(column, below + 1));
    }
  }
  programs.SetSize(programs.ColCount(), rows - 1);
  return true;
}

ProgramEntry ProgramAt(const TextGrid& programs, int row) {
  return {programs.Cell(kProgramPathColumn, row), programs.Cell(kProgramNameColumn, row)};
}

}  // namespace zorvik
