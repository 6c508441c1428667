/*
 * Tests of the program list edits on a TextGrid. ListOf builds a table by calling AddProgram on
 * the two-column, one-row empty shape, and Rows reads every row back as entries, so most tests
 * compare the whole table in row order.
 */
#include "controller/core/menu_programs/program_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik {
namespace {

TextGrid ListOf(const std::vector<ProgramEntry>& entries) {
  // Starting from the one-row placeholder shape makes the first AddProgram fill row 0 instead of
  // appending after it.
  TextGrid grid(2, 1);
  for (const auto& entry : entries) AddProgram(grid, entry);
  return grid;
}

std::vector<ProgramEntry> Rows(const TextGrid& grid) {
  std::vector<ProgramEntry> rows;
  // Every row is read, so a placeholder row would show up here as an entry of two empty strings.
  for (int row = 0; row < grid.RowCount(); ++row) rows.push_back(ProgramAt(grid, row));
  return rows;
}

const ProgramEntry kTotal{L"C:\\TC\\TOTALCMD.EXE", L"Тотал"};
const ProgramEntry kExplorer{L"C:\\WINDOWS\\explorer.exe", L"Проводник"};
const ProgramEntry kFar{L"C:\\Far\\Far.exe", L"Фар"};

TEST(ProgramList, FirstProgramFillsThePlaceholderRowThenRowsAppendInOrder) {
  TextGrid grid(2, 1);
  EXPECT_TRUE(IsProgramListEmpty(grid));
  EXPECT_EQ(AddProgram(grid, kTotal), 0);
  // Still one row: the first program went into the placeholder row.
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(AddProgram(grid, kExplorer), 1);
  EXPECT_EQ(AddProgram(grid, kFar), 2);
  EXPECT_EQ(Rows(grid), (std::vector<ProgramEntry>{kTotal, kExplorer, kFar}));
}

// Empty paths and names are accepted; a program added with an empty path is a real row and
// the next addition must not overwrite it.
TEST(ProgramList, ProgramWithEmptyPathIsKeptByTheNextAddition) {
  const ProgramEntry unnamed_path{L"", L"Без пути"};
  // Row 0 counts as the placeholder only when both of its cells are empty, so the non-empty name
  // keeps it and kTotal goes to row 1.
  TextGrid grid = ListOf({unnamed_path, kTotal});
  EXPECT_EQ(Rows(grid), (std::vector<ProgramEntry>{unnamed_path, kTotal}));
  EXPECT_FALSE(IsProgramListEmpty(grid));
}

TEST(ProgramList, AddingToAMisshapenTableGivesItTwoColumns) {
  // EnsureShape widens this 0x0 table to two columns and one row; that row is empty, so AddProgram
  // fills it and returns 0.
  TextGrid no_rows(0, 0);
  EXPECT_EQ(AddProgram(no_rows, kTotal), 0);
  EXPECT_EQ(Rows(no_rows), std::vector<ProgramEntry>{kTotal});
  EXPECT_EQ(no_rows.ColCount(), 2);
}

TEST(ProgramList, ReplaceChangesOnlyTheGivenRow) {
  TextGrid grid = ListOf({kTotal, kExplorer});
  EXPECT_TRUE(ReplaceProgram(grid, 1, kFar));
  EXPECT_EQ(Rows(grid), (std::vector<ProgramEntry>{kTotal, kFar}));
  // -1 and 2 are one before the first and one past the last of the two rows.
  for (int outside : {-1, 2}) {
    EXPECT_FALSE(ReplaceProgram(grid, outside, kExplorer)) << outside;
  }
  EXPECT_EQ(Rows(grid), (std::vector<ProgramEntry>{kTotal, kFar}));
}

TEST(ProgramList, DeleteMovesTheRowsBelowUp) {
  struct Case {
    int row;
    std::vector<ProgramEntry> left;
  };
  for (const Case& c :
       {Case{0, {kExplorer, kFar}}, Case{1, {kTotal, kFar}}, Case{2, {kTotal, kExplorer}}}) {
    TextGrid grid = ListOf({kTotal, kExplorer, kFar});
    EXPECT_TRUE(DeleteProgram(grid, c.row));
    EXPECT_EQ(Rows(grid), c.left) << "row " << c.row;
  }
}

TEST(ProgramList, DeletingTheOnlyRowLeavesTheEmptyListWhichTheNextAddFills) {
  TextGrid grid = ListOf({kTotal});
  EXPECT_TRUE(DeleteProgram(grid, 0));
  // The only row is emptied rather than removed, so the table equals a fresh two-column, one-row
  // grid.
  EXPECT_EQ(grid, TextGrid(2, 1));
  EXPECT_TRUE(IsProgramListEmpty(grid));
  EXPECT_EQ(AddProgram(grid, kFar), 0);
  EXPECT_EQ(Rows(grid), std::vector<ProgramEntry>{kFar});
}

TEST(ProgramList, DeleteOutsideTheTableChangesNothing) {
  TextGrid grid = ListOf({kTotal, kExplorer});
  // The same two out-of-range rows as in the replace test.
  for (int outside : {-1, 2}) EXPECT_FALSE(DeleteProgram(grid, outside)) << outside;
  EXPECT_EQ(Rows(grid), (std::vector<ProgramEntry>{kTotal, kExplorer}));
}

}  // namespace
}  // namespace zorvik
