/*
 * Edits a maker project's command table held in a TextGrid, in which kNumberColumn numbers the
 * rows 1..n. A table with no commands is kept as a single row whose number cell is empty.
 * TableHasCommands tells the two apart by that cell, and most edits check it first. Edits that
 * change rows finish with RenumberRows, so the numbers always follow row order. Rows are also
 * converted to and from MessageCommand and KeyCommand, with wparam and lparam kept as number text.
 */
#include "maker/core/command_table.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/command_fields.h"
#include "common/letter_case.h"
#include "maker/core/module_project.h"

namespace zorvik {
namespace {

// Modifier cells hold "+" when held and are empty otherwise; KeyRow reads them back by exact
// match.
constexpr wchar_t kHeld[] = L"+";

std::wstring Held(bool held) { return held ? kHeld : L""; }

// Clamps a range to existing rows, so {3, 9} on 5 rows gives {3, 4}; first > last afterwards means
// there is nothing to touch.
RowRange Clipped(const TextGrid& table, RowRange range) {
  return {std::max(range.first, 0), std::min(range.last, table.RowCount() - 1)};
}

// Moves the cells of every row below `row` up by `count` rows and drops the last `count` rows.
void RemoveRows(TextGrid& table, int row, int count) {
  // Copies top-down, so each source row is read before it is overwritten. For row 1 and count 2 on
  // 5 rows, row 3 goes to 1 and row 4 to 2, then the size becomes 3.
  for (int below = row + count; below < table.RowCount(); ++below) {
    for (int column = 0; column < table.ColCount(); ++column) {
      table.SetCell(column, below - count, table.Cell(column, below));
    }
  }
  table.SetSize(table.ColCount(), table.RowCount() - count);
}

// One row with the kind's column count: the shape TableHasCommands reads as empty.
void MakeEmpty(TextGrid& table, int kind) { table = EmptyTable(kind); }

void FillNewRow(TextGrid& table, int kind, int row) {
  for (int column = 0; column < table.ColCount(); ++column) table.SetCell(column, row, L"");
  // New message rows start with 0 in both number columns, so MessageRow can parse them.
  if (kind == kMessageProject) {
    table.SetCell(kWParamColumn, row, L"0");
    table.SetCell(kLParamColumn, row, L"0");
  }
}

// Sets the row count to `rows` (at least one), new rows as AddRows makes them.
void ResizeRows(TextGrid& table, int kind, int rows) {
  // The single row of an empty table counts as zero rows, so it is refilled like a new row.
  const int old_rows = TableHasCommands(table) ? table.RowCount() : 0;
  if (rows <= 0) return MakeEmpty(table, kind);
  table.SetSize(table.ColCount(), rows);
  for (int row = old_rows; row < rows; ++row) FillNewRow(table, kind, row);
}

// Adds step but keeps value when the sum would overflow int64, so a long fill stays at the last
// value that fit.
int64_t Stepped(int64_t value, int64_t step) {
  int64_t result;
  if (__builtin_add_overflow(value, step, &result)) return value;
  return result;
}

}  // namespace

TextGrid EmptyTable(int kind) { return TextGrid(ProjectColumnCount(kind), 1); }

bool TableHasCommands(const TextGrid& table) {
  return table.RowCount() > 0 && !table.Cell(kNumberColumn, 0).empty();
}

void RenumberRows(TextGrid& table) {
  for (int row = 0; row < table.RowCount(); ++row) {
    table.SetCell(kNumberColumn, row, std::to_wstring(row + 1));
  }
}

// On a grid with no rows, last is -1, giving an empty range.
RowRange AllRows(const TextGrid& table) { return {0, table.RowCount() - 1}; }

std::vector<std::wstring> MessageRowCells(const MessageCommand& command) {
  return {command.name, command.window_class, command.message, std::to_wstring(command.wparam),
          std::to_wstring(command.lparam)};
}

std::vector<std::wstring> KeyRowCells(const KeyCommand& command) {
  return {command.name,      command.window_class, command.key,
          Held(command.alt), Held(command.ziva),   Held(command.shift)};
}

// The first cell goes to column 1 and the rest follow in order; the number cell is left as it is.
void ReplaceRowCells(TextGrid& table, int row, const std::vector<std::wstring>& cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    table.SetCell(static_cast<int>(i) + 1, row, cells[i]);
  }
}

void AppendCommandRow(TextGrid& table, const std::vector<std::wstring>& cells) {
  // An empty table's single row is reused as row 0; the grid grows only when commands already
  // exist or it has no rows at all.
  const int row = TableHasCommands(table) ? table.RowCount() : 0;
  if (row > 0 || table.RowCount() == 0) table.SetSize(table.ColCount(), row + 1);
  ReplaceRowCells(table, row, cells);
  table.SetCell(kNumberColumn, row, std::to_wstring(row + 1));
}

std::optional<MessageCommand> MessageRow(const TextGrid& table, int row,
                                         std::wstring* bad_number) {
  MessageCommand command;
  command.name = table.Cell(kNameColumn, row);
  command.window_class = table.Cell(kClassColumn, row);
  command.message = table.Cell(kMessageColumn, row);
  // Both number columns must parse. The first that fails is copied to bad_number, when one is
  // given, and the whole row is rejected.
  for (auto [column, value] : {std::pair{kWParamColumn, &command.wparam},
                               std::pair{kLParamColumn, &command.lparam}}) {
    const std::optional<int32_t> number = ParseNumberField(table.Cell(column, row));
    if (!number) {
      if (bad_number) *bad_number = table.Cell(column, row);
      return std::nullopt;
    }
    *value = *number;
  }
  return command;
}

KeyCommand KeyRow(const TextGrid& table, int row) {
  return {table.Cell(kNameColumn, row),          table.Cell(kClassColumn, row),
          table.Cell(kKeyColumn, row),           table.Cell(kAltColumn, row) == kHeld,
          table.Cell(kZivaColumn, row) == kHeld, table.Cell(kShiftColumn, row) == kHeld};
}

void ZeroEmptyNumbers(TextGrid& table, int row) {
  for (int column : {kWParamColumn, kLParamColumn}) {
    if (table.Cell(column, row).empty()) table.SetCell(column, row, L"0");
  }
}

void DeleteRows(TextGrid& table, int kind, RowRange range) {
  range = Clipped(table, range);
  // Does nothing when the table is empty or the clipped range is empty.
  if (!TableHasCommands(table) || range.first > range.last) return;
  const int count = range.last - range.first + 1;
  // Deleting every row gives the empty table, never a grid of zero rows.
  if (count >= table.RowCount()) return MakeEmpty(table, kind);
  RemoveRows(table, range.first, count);
  RenumberRows(table);
}

// New rows go after the existing commands. An empty table's single row is replaced, so adding 3
// gives rows numbered 1..3.
void AddRows(TextGrid& table, int kind, int count) {
  if (count <= 0) return;
  const int rows = TableHasCommands(table) ? table.RowCount() : 0;
  ResizeRows(table, kind, rows + count);
  RenumberRows(table);
}

void FillColumnFromLines(TextGrid& table, int kind, int column, const LinesFill& fill) {
  const int lines = static_cast<int>(fill.lines.size());
  // kFitRows first sizes the table to the line count; zero lines leaves the empty table.
  if (fill.fit == LinesFit::kFitRows) {
    ResizeRows(table, kind, lines);
    if (lines > 0) RenumberRows(table);
  }
  // The one row of a table with no commands is no row to fill: numbered, it would be a
  // half-filled command that the first command added comes after.
  if (!TableHasCommands(table)) return;
  // Lines beyond the rows are dropped, and rows beyond the lines keep their cells.
  const int rows = std::min(lines, table.RowCount());
  for (int row = 0; row < rows; ++row) table.SetCell(column, row, fill.lines[row]);
  RenumberRows(table);
}

void FillColumnText(TextGrid& table, int column, const std::wstring& text, RowRange range) {
  if (!TableHasCommands(table)) return;  // no row to fill, as above
  range = Clipped(table, range);
  for (int row = range.first; row <= range.last; ++row) table.SetCell(column, row, text);
  if (range.first <= range.last) RenumberRows(table);
}

void FillColumnNumbers(TextGrid& table, int column, const NumberFill& fill, RowRange range) {
  if (!TableHasCommands(table)) return;  // no row to fill, as above
  range = Clipped(table, range);
  // Start 10 with increase 5 over 3 rows gives 10, 15, 20; any other step kind repeats the start
  // in every row.
  const int64_t step = fill.step == FillStep::kIncrease   ? fill.increase
                       : fill.step == FillStep::kDecrease ? -fill.decrease
                                                          : 0;
  int64_t value = fill.start;
  for (int row = range.first; row <= range.last; ++row) {
    table.SetCell(column, row, std::to_wstring(value));
    value = Stepped(value, step);
  }
  if (range.first <= range.last) RenumberRows(table);
}

void SortRows(TextGrid& table, int column) {
  // A number cell holding a single space also leaves the table unsorted.
  if (!TableHasCommands(table) || table.Cell(kNumberColumn, 0) == L" ") return;
  std::vector<std::wstring> keys(table.RowCount());
  // Keys are compared in upper case. The stable sort keeps rows with equal keys in their current
  // order.
  for (int row = 0; row < table.RowCount(); ++row) keys[row] = UpperCase(table.Cell(column, row));
  std::vector<int> order(table.RowCount());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  // Rows are copied into a new grid in sorted order, then renumbered.
  TextGrid sorted(table.ColCount(), table.RowCount());
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int c = 0; c < table.ColCount(); ++c) sorted.SetCell(c, row, table.Cell(c, order[row]));
  }
  table = std::move(sorted);
  RenumberRows(table);
}

}  // namespace zorvik
