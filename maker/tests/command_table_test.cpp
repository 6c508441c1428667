/*
 * Tests the command table operations on TextGrid tables: appending, deleting and adding rows,
 * filling a column from lines, numbers or text, sorting, and reading message rows. Most cases
 * start from MessageTable and check the names and the number column, which every operation
 * renumbers "1" to "n". A table with no commands keeps one empty row, and the operations must
 * leave it without commands.
 */
#include "maker/core/command_table.h"

#include <gtest/gtest.h>

#include "maker/core/module_project.h"
#include "maker/tests/project_samples.h"

namespace zorvik {
namespace {

// A message table of `rows` commands named "c1", "c2", ... with wParam 10, 20, ...
TextGrid MessageTable(int rows) {
  // MessageTable(0) is the empty table itself: one row with an empty number cell.
  TextGrid table = EmptyTable(kMessageProject);
  for (int i = 1; i <= rows; ++i) {
    AppendCommandRow(table, MessageRowCells({L"c" + std::to_wstring(i), L"Cls", L"WM_COMMAND",
                                             10 * i, 0}));
  }
  return table;
}

std::vector<std::wstring> Names(const TextGrid& table) { return table.Column(kNameColumn); }
std::vector<std::wstring> Numbers(const TextGrid& table) { return table.Column(kNumberColumn); }

// The empty key table already holds one row, so two appends give two rows, not three; the three
// modifier flags go to Alt, Ziva and Shift in that order.
TEST(CommandTable, TheFirstCommandFillsTheEmptyRowAndLaterOnesAreAddedNumbered) {
  TextGrid table = EmptyTable(kKeyProject);
  ASSERT_FALSE(TableHasCommands(table));
  AppendCommandRow(table, KeyRowCells({L"Пауза", L"WMPlayerApp", L"ENTER", true, false, true}));
  AppendCommandRow(table, KeyRowCells({L"Стоп", L"WMPlayerApp", L"S", false, true, false}));
  ASSERT_EQ(table.RowCount(), 2);
  EXPECT_EQ(Numbers(table), (std::vector<std::wstring>{L"1", L"2"}));
  EXPECT_EQ(table.Cell(kAltColumn, 0), L"+");
  EXPECT_EQ(table.Cell(kZivaColumn, 0), L"");
  EXPECT_EQ(table.Cell(kShiftColumn, 0), L"+");
  EXPECT_EQ(KeyRow(table, 1), (KeyCommand{L"Стоп", L"WMPlayerApp", L"S", false, true, false}));
}

TEST(CommandTable, DeletingRowsMovesTheRestUpAndRenumbers) {
  struct Case {
    int rows;
    RowRange range;
    std::vector<std::wstring> names;
  };
  // Ranges are zero-based and inclusive, {first, last}: {1, 2} of five rows removes c2 and c3.
  // Deleting every row leaves the single empty row with its parameters cleared.
  const Case cases[] = {
      {5, {1, 2}, {L"c1", L"c4", L"c5"}},  // rows 2 to 3 of 5
      {3, {0, 0}, {L"c2", L"c3"}},
      {3, {2, 7}, {L"c1", L"c2"}},          // clipped to the table
      {1, {0, 0}, {L""}},                   // the only row is emptied
      {4, {0, 3}, {L""}},
  };
  for (const Case& c : cases) {
    TextGrid table = MessageTable(c.rows);
    DeleteRows(table, kMessageProject, c.range);
    EXPECT_EQ(Names(table), c.names) << c.rows << " rows, " << c.range.first;
    if (c.names == std::vector<std::wstring>{L""}) {
      EXPECT_FALSE(TableHasCommands(table));
      EXPECT_EQ(table.Cell(kWParamColumn, 0), L"");
    } else {
      EXPECT_EQ(Numbers(table).back(), std::to_wstring(c.names.size()));
    }
  }
}

TEST(CommandTable, AddedRowsAreNumberedWithZeroParametersInMessageTables) {
  TextGrid messages = EmptyTable(kMessageProject);
  // Adding three rows to an empty table gives three rows, its empty row among them, each with
  // wParam and lParam "0".
  AddRows(messages, kMessageProject, 3);
  EXPECT_EQ(Numbers(messages), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  EXPECT_EQ(messages.Column(kWParamColumn), (std::vector<std::wstring>{L"0", L"0", L"0"}));
  EXPECT_EQ(messages.Column(kLParamColumn), (std::vector<std::wstring>{L"0", L"0", L"0"}));

  TextGrid keys = EmptyTable(kKeyProject);
  AppendCommandRow(keys, KeyRowCells({L"a", L"b", L"A", true, true, true}));
  AddRows(keys, kKeyProject, 2);
  ASSERT_EQ(keys.RowCount(), 3);
  EXPECT_EQ(keys.Cell(kNameColumn, 0), L"a");
  // Added key rows get empty names, keys and modifiers, while the row already there keeps its
  // cells.
  for (int column : {kNameColumn, kKeyColumn, kAltColumn, kShiftColumn}) {
    EXPECT_EQ(keys.Cell(column, 2), L"") << column;
  }
  EXPECT_EQ(keys.Cell(kNumberColumn, 2), L"3");
}

TEST(CommandTable, LinesFillAColumnAsIsOrFittingTheRows) {
  struct Case {
    LinesFit fit;
    int rows;
    std::vector<std::wstring> lines;
    std::vector<std::wstring> names;
  };
  // kFitRows resizes the table to the number of lines; kAsIs fills only the existing rows,
  // dropping extra lines and keeping the cells of rows without a line, as "c2" and "c3" show.
  const Case cases[] = {
      {LinesFit::kFitRows, 3, {L"a", L"b", L"c", L"d", L"e"}, {L"a", L"b", L"c", L"d", L"e"}},
      {LinesFit::kFitRows, 3, {L"a", L"b"}, {L"a", L"b"}},
      {LinesFit::kAsIs, 3, {L"a", L"b", L"c", L"d", L"e"}, {L"a", L"b", L"c"}},
      {LinesFit::kAsIs, 3, {L"a"}, {L"a", L"c2", L"c3"}},
      {LinesFit::kAsIs, 0, {L"a", L"b"}, {L""}},  // no row to fill: still no commands
      {LinesFit::kFitRows, 0, {L"a", L"b"}, {L"a", L"b"}},
  };
  for (const Case& c : cases) {
    TextGrid table = MessageTable(c.rows);
    FillColumnFromLines(table, kMessageProject, kNameColumn, {c.lines, c.fit});
    EXPECT_EQ(Names(table), c.names) << c.rows << " rows, " << c.lines.size() << " lines";
    const bool no_commands = c.names == std::vector<std::wstring>{L""};
    EXPECT_EQ(Numbers(table).back(), no_commands ? L"" : std::to_wstring(c.names.size()));
  }
  // Rows added to fit get the parameters of added rows; the rows kept keep theirs.
  TextGrid table = MessageTable(3);
  FillColumnFromLines(table, kMessageProject, kNameColumn,
                      {{L"a", L"b", L"c", L"d", L"e"}, LinesFit::kFitRows});
  EXPECT_EQ(table.Column(kWParamColumn),
            (std::vector<std::wstring>{L"10", L"20", L"30", L"0", L"0"}));
}

TEST(CommandTable, NumberFillsStepFromTheStartValueOverTheRowsConcerned) {
  struct Case {
    NumberFill fill;
    RowRange range;
    std::vector<std::wstring> wparams;
  };
  // The third value is the step when increasing and the fourth when decreasing: 100 rises by 5 but
  // falls by 3. The last case fills only rows 1 and 2 from -1 by 2, leaving 10 and 40.
  const Case cases[] = {
      {{7, FillStep::kSame, 5, 5}, {0, 3}, {L"7", L"7", L"7", L"7"}},
      {{100, FillStep::kIncrease, 5, 3}, {0, 3}, {L"100", L"105", L"110", L"115"}},
      {{100, FillStep::kDecrease, 5, 3}, {0, 3}, {L"100", L"97", L"94", L"91"}},
      {{-1, FillStep::kIncrease, 2, 1}, {1, 2}, {L"10", L"-1", L"1", L"40"}},  // selection only
  };
  for (const Case& c : cases) {
    TextGrid table = MessageTable(4);
    FillColumnNumbers(table, kWParamColumn, c.fill, c.range);
    EXPECT_EQ(table.Column(kWParamColumn), c.wparams);
  }
  // The one row of a table with no commands is no row to fill.
  TextGrid empty = EmptyTable(kMessageProject);
  FillColumnNumbers(empty, kWParamColumn, {7, FillStep::kSame, 0, 0}, AllRows(empty));
  FillColumnText(empty, kClassColumn, L"Winamp v1.x", AllRows(empty));
  EXPECT_EQ(empty, EmptyTable(kMessageProject));

  TextGrid table = MessageTable(3);
  FillColumnText(table, kClassColumn, L"Winamp v1.x", {1, 2});
  EXPECT_EQ(table.Column(kClassColumn),
            (std::vector<std::wstring>{L"Cls", L"Winamp v1.x", L"Winamp v1.x"}));
}

TEST(CommandTable, SortingComparesTextWithoutLetterCaseAndRenumbers) {
  TextGrid table = EmptyTable(kMessageProject);
  // Sorting compares cells as text: by wParam "100" precedes "20" and "9"; by name, Latin "alpha"
  // precedes the Cyrillic names, and "Альфа" precedes "бета" without regard to letter case.
  for (auto [name, wparam] : {std::pair{L"бета", 20}, {L"Альфа", 100}, {L"alpha", 9}}) {
    AppendCommandRow(table, MessageRowCells({name, L"C", L"WM_COMMAND", wparam, 0}));
  }
  SortRows(table, kWParamColumn);
  EXPECT_EQ(table.Column(kWParamColumn), (std::vector<std::wstring>{L"100", L"20", L"9"}));
  EXPECT_EQ(Names(table), (std::vector<std::wstring>{L"Альфа", L"бета", L"alpha"}));
  EXPECT_EQ(Numbers(table), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  SortRows(table, kNameColumn);
  EXPECT_EQ(Names(table), (std::vector<std::wstring>{L"alpha", L"Альфа", L"бета"}));

  TextGrid empty = EmptyTable(kMessageProject);
  // A name without a number does not make a command, and sorting must not renumber the table into
  // one.
  empty.SetCell(kNameColumn, 0, L"x");
  SortRows(empty, kNameColumn);
  EXPECT_FALSE(TableHasCommands(empty));
}

TEST(CommandTable, EditingAMessageRowNeedsWholeNumbers) {
  TextGrid table = MessageTable(2);
  table.SetCell(kLParamColumn, 1, L"");
  // The empty lParam of row 1 becomes "0", after which MessageRow reads the row.
  ZeroEmptyNumbers(table, 1);
  EXPECT_EQ(table.Cell(kLParamColumn, 1), L"0");
  EXPECT_EQ(MessageRow(table, 1), (MessageCommand{L"c2", L"Cls", L"WM_COMMAND", 20, 0}));

  table.SetCell(kWParamColumn, 0, L"abc");
  std::wstring bad;
  // MessageRow fails on a cell that is not a whole number and hands back the offending text
  // through its third argument.
  EXPECT_FALSE(MessageRow(table, 0, &bad));
  EXPECT_EQ(bad, L"abc");
  ReplaceRowCells(table, 0, MessageRowCells({L"n", L"k", L"WM_USER", -3, 4}));
  EXPECT_EQ(MessageRow(table, 0), (MessageCommand{L"n", L"k", L"WM_USER", -3, 4}));
  // The row still shows the number "1" after its cells are replaced.
  EXPECT_EQ(table.Cell(kNumberColumn, 0), L"1");
}

}  // namespace
}  // namespace zorvik
