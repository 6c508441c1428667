// The operations of the maker's command table: add, edit, delete, add rows, fill a column from
// lines or with one value or a run of numbers, sort. The table of a project is a TextGrid of
// (column, row) whose first column holds the row numbers; a table with no commands is one row
// of empty cells. Every operation that writes leaves the rows numbered 1, 2, 3, ... or, when no
// row is left, the table with no commands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/text_grid.h"
#include "maker/core/editor_values.h"

namespace zorvik {

// A range of rows, both ends included, 0-based.
struct RowRange {
  int first = 0;
  int last = 0;
};

// An empty table of `kind`: one row of empty cells.
TextGrid EmptyTable(int kind);
bool TableHasCommands(const TextGrid& table);
// Writes 1, 2, 3, ... into the number column of every row.
void RenumberRows(TextGrid& table);

// The cells of a row after its number, as the table shows them.
std::vector<std::wstring> MessageRowCells(const MessageCommand& command);
std::vector<std::wstring> KeyRowCells(const KeyCommand& command);

// The first row takes the command when the table has none; otherwise a row is added at the end.
void AppendCommandRow(TextGrid& table, const std::vector<std::wstring>& cells);
// Replaces the cells of `row` after its number.
void ReplaceRowCells(TextGrid& table, int row, const std::vector<std::wstring>& cells);

// The command of a row, to edit it. A message row whose wParam or lParam is not a whole number
// has none; `bad_number` then names the cell text that is not.
std::optional<MessageCommand> MessageRow(const TextGrid& table, int row,
                                         std::wstring* bad_number = nullptr);
KeyCommand KeyRow(const TextGrid& table, int row);
// Empty wParam and lParam cells of `row` become "0", as the edit dialog shows them.
void ZeroEmptyNumbers(TextGrid& table, int row);

// Deletes the rows of `range` (clipped to the table); the rows below move up. Deleting every
// row leaves the table with no commands.
void DeleteRows(TextGrid& table, int kind, RowRange range);
// Adds `count` numbered rows at the end (the first fills the empty row of a table with no
// commands): wParam and lParam "0" in a message table, every other cell empty.
void AddRows(TextGrid& table, int kind, int count);
// Fills `column` from the lines: line i to row i. kAsIs keeps the rows as they are (lines
// beyond the last row are dropped, rows beyond the last line keep their cells); kFitRows first
// removes rows from the end or adds rows until there are as many rows as lines. A table with
// no commands has no row to fill: only kFitRows gives it rows, those of the lines.
void FillColumnFromLines(TextGrid& table, int kind, int column, const LinesFill& fill);
// Writes `text` into `column` of every row of `range`. This and the number fill leave a table
// with no commands as it is.
void FillColumnText(TextGrid& table, int column, const std::wstring& text, RowRange range);
// Writes a run of whole numbers into `column` of every row of `range`, from the start value on,
// stepping after each row as `fill` says.
void FillColumnNumbers(TextGrid& table, int column, const NumberFill& fill, RowRange range);
// Orders the rows by the text of `column`, letter case ignored (numbers as text: "10" before
// "9"), then renumbers them. Nothing happens to a table with no commands.
void SortRows(TextGrid& table, int column);

// Every row of the table.
RowRange AllRows(const TextGrid& table);

}  // namespace zorvik
