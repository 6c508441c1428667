/*
 * Tests the two-column table of device numbers and names. AssignDeviceName fills or renames a row
 * by its number, DeleteDeviceNameRows removes the chosen rows, and DeviceName falls back to a
 * default name for numbers the table lacks. Tables are built with Table and compared as lists of
 * row pairs; an empty table is one row of two empty cells.
 */
#include "common/data/device_names.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zorvik {
namespace {

using Rows = std::vector<std::pair<std::wstring, std::wstring>>;

TextGrid Table(const Rows& rows) {
  // A table with no rows still gets one row, the form an empty table takes.
  TextGrid grid(2, rows.empty() ? 1 : static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    grid.SetCell(0, row, rows[row].first);
    grid.SetCell(1, row, rows[row].second);
  }
  return grid;
}

Rows RowsOf(const TextGrid& grid) {
  Rows rows;
  for (int row = 0; row < grid.RowCount(); ++row) rows.emplace_back(grid.Cell(0, row), grid.Cell(1, row));
  return rows;
}

const Rows kEmpty = {{L"", L""}};

TEST(DeviceNamesTest, AssignReplacesTheRowOfTheNumberOrAppends) {
  TextGrid names = Table({});
  // Assign returns the index of the row it used.
  EXPECT_EQ(AssignDeviceName(names, 3, L"Лампа"), 0);  // the empty table's row is used
  EXPECT_EQ(RowsOf(names), (Rows{{L"3", L"Лампа"}}));
  EXPECT_EQ(AssignDeviceName(names, 7, L"Чайник"), 1);
  EXPECT_EQ(AssignDeviceName(names, 3, L"Торшер"), 0);  // renamed in place
  EXPECT_EQ(AssignDeviceName(names, 12, L""), 2);       // an empty name is a name
  EXPECT_EQ(RowsOf(names), (Rows{{L"3", L"Торшер"}, {L"7", L"Чайник"}, {L"12", L""}}));
  // A number found in column 0 gives its column-1 text, even an empty one; an unknown number gives
  // the default "Выключатель".
  EXPECT_EQ(DeviceName(L"10/1", L"3", names), L"Торшер");
  EXPECT_EQ(DeviceName(L"10/1", L"12", names), L"");
  EXPECT_EQ(DeviceName(L"10/1", L"5", names), L"Выключатель");
}

TEST(DeviceNamesTest, AssignRepairsADamagedTable) {
  TextGrid no_rows(1, 0);
  // A grid of one column and no rows is widened to two columns and gets one row for the name.
  AssignDeviceName(no_rows, 255, L"Насос");
  EXPECT_EQ(no_rows.ColCount(), 2);
  EXPECT_EQ(RowsOf(no_rows), (Rows{{L"255", L"Насос"}}));
  // A table whose first cell is empty names nothing, so its first row is the one to fill.
  TextGrid first_cell_empty = Table({{L"", L"старое"}, {L"7", L"Чайник"}});
  AssignDeviceName(first_cell_empty, 7, L"Новое");
  EXPECT_EQ(RowsOf(first_cell_empty), (Rows{{L"7", L"Новое"}, {L"7", L"Чайник"}}));
}

TEST(DeviceNamesTest, DeleteRemovesTheChosenRowsAndEmptiesTheLast) {
  const Rows three = {{L"3", L"Лампа"}, {L"7", L"Чайник"}, {L"9", L"Насос"}};
  struct Case {
    const char* name;
    Rows before;
    std::vector<int> rows;
    Rows after;
    bool changed;
  } cases[] = {
      {"middle row", three, {1}, {{L"3", L"Лампа"}, {L"9", L"Насос"}}, true},
      {"rows in any order, repeated", three, {2, 0, 2}, {{L"7", L"Чайник"}}, true},
      {"every row", three, {0, 1, 2}, kEmpty, true},
      {"the only row", {{L"3", L"Лампа"}}, {0}, kEmpty, true},
      {"rows outside the table", three, {-1, 3, 100}, three, false},
      {"nothing chosen", three, {}, three, false},
      {"empty table", kEmpty, {0}, kEmpty, false},
  };
  // Each case also checks that the table keeps its two columns.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextGrid names = Table(c.before);
    EXPECT_EQ(DeleteDeviceNameRows(names, c.rows), c.changed);
    EXPECT_EQ(RowsOf(names), c.after);
    EXPECT_EQ(names.ColCount(), 2);
  }
}

TEST(DeviceNamesTest, AfterDeletingEveryNameTheDefaultsComeBack) {
  TextGrid names = Table({{L"3", L"Лампа"}});
  // Once the last row is gone the table counts as empty again, so the default name comes back and
  // the next assignment reuses row 0 instead of adding a row.
  DeleteDeviceNameRows(names, {0});
  EXPECT_TRUE(IsDeviceNameTableEmpty(names));
  EXPECT_EQ(DeviceName(L"10/1", L"3", names), L"Выключатель");
  EXPECT_EQ(AssignDeviceName(names, 3, L"Снова"), 0);
  EXPECT_EQ(names.RowCount(), 1);
}

}  // namespace
}  // namespace zorvik
