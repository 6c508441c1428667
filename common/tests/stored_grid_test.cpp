/*
 * Checks how a text grid is written to and read from a byte stream. A header of four int32 values
 * comes first: mode, columns, rows and a zero. Mode 4 then stores every cell as its own stored
 * string, column by column. Mode 10 stores each column as one mode-0 stored string of CRLF-ended
 * lines. The reader must take back every written mode, stop right after the grid, replace whatever
 * the target held, and keep damaged sizes within what the remaining bytes could hold.
 */
#include <gtest/gtest.h>

#include "common/byte_stream.h"
#include "common/stored_fields.h"
#include "common/testing/scripted_random.h"

namespace zorvik {
namespace {

// The Cyrillic cell makes the code page conversion part of every round trip.
TextGrid SampleGrid() {
  TextGrid grid(2, 3);
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 3; ++r) grid.SetCell(c, r, std::to_wstring(c) + L"," + std::to_wstring(r));
  }
  grid.SetCell(1, 2, L"Блок");
  return grid;
}

// Builds the header bytes the writer is expected to produce, using the stream's own int32 layout.
std::string Header(int mode, int columns, int rows) {
  MemoryStream stream;
  for (int v : {mode, columns, rows, 0}) stream.WriteInt32(v);
  return stream.Bytes();
}

TEST(StoredGrid, CellModeStoresColumnByColumn) {
  MemoryStream stream;
  WriteStoredGrid(stream, 4, SampleGrid());
  stream.Seek(0);
  int32_t header[4];
  for (auto& v : header) ASSERT_TRUE(stream.ReadInt32(v));
  EXPECT_EQ(header[0], 4);
  EXPECT_EQ(header[1], 2);
  EXPECT_EQ(header[2], 3);
  EXPECT_EQ(header[3], 0);
  for (const wchar_t* cell : {L"0,0", L"0,1", L"0,2", L"1,0", L"1,1", L"Блок"}) {
    // Every cell starts with mode byte 4, the same mode as the grid header.
    EXPECT_EQ(stream.Bytes()[stream.Position()], 4);
    EXPECT_EQ(ReadStoredString(stream), cell);
  }
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(StoredGrid, ColumnModeStoresOneTextPerColumn) {
  MemoryStream stream;
  WriteStoredGrid(stream, 10, SampleGrid());
  // Each column length counts the CRLF after every line: 5 + 5 + 5 = 15 bytes for column 0, and 5
  // + 5 + 6 = 16 for column 1, whose last cell is four single-byte letters.
  EXPECT_EQ(stream.Bytes(), Header(10, 2, 3) + Bytes({0, 15, 0, 0, 0}) + "0,0\r\n0,1\r\n0,2\r\n" +
                                Bytes({0, 16, 0, 0, 0}) + "1,0\r\n1,1\r\n\xC1\xEB\xEE\xEA\r\n");
}

TEST(StoredGrid, EveryModeReadsBack) {
  // Grids with zero columns or zero rows must still read back with their other size intact.
  for (int mode : {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 19}) {
    for (const TextGrid& grid :
         {SampleGrid(), TextGrid(), TextGrid(3, 0), TextGrid(0, 5), TextGrid(1, 1)}) {
      MemoryStream stream;
      WriteStoredGrid(stream, mode, grid);
      WriteStoredString(stream, L"after", 0);
      stream.Seek(0);
      // The target starts at 7 by 7 with a stale cell, so reading has to resize and overwrite
      // rather than merge.
      TextGrid read(7, 7);
      read.SetCell(6, 6, L"stale");
      ReadStoredGrid(stream, read);
      EXPECT_EQ(read, grid) << "mode " << mode;
      EXPECT_EQ(ReadStoredString(stream), L"after") << "mode " << mode;
    }
  }
}

TEST(StoredGrid, ColumnTextWithMoreOrFewerLinesThanRows) {
  const std::string bytes = Header(10, 2, 2) + Bytes({0, 9, 0, 0, 0}) + "a\r\nb\r\nc\r\n" +
                            Bytes({0, 3, 0, 0, 0}) + "d\r\n";
  MemoryStream stream(bytes);
  TextGrid grid;
  ReadStoredGrid(stream, grid);
  // Extra lines beyond the row count are dropped, and a column with too few lines is padded with
  // empty cells.
  EXPECT_EQ(grid.Column(0), (std::vector<std::wstring>{L"a", L"b"}));
  EXPECT_EQ(grid.Column(1), (std::vector<std::wstring>{L"d", L""}));
}

TEST(StoredGrid, UnknownModeKeepsTheSizeAndPutsTheErrorInColumnZero) {
  MemoryStream stream(Header(20, 2, 3) + "more bytes after the header");
  TextGrid grid;
  ReadStoredGrid(stream, grid);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 3);
  // An unknown mode keeps the header's sizes, puts the fixed error text in row 0 of column 0, and
  // leaves the other cells empty.
  EXPECT_EQ(grid.Column(0),
            (std::vector<std::wstring>{L"Неизвестный метод хранения данных GDMS ERROR 003", L"",
                                       L""}));
}

// In these cases each remaining byte allows at most one cell. Six bytes after a one-column header
// give 6 rows, and 100 bytes give 100 columns of one row. Negative sizes give 0 by 0, while a
// header with nothing after it still gives 1 by 1.
TEST(StoredGrid, DamagedSizesAreCutToWhatTheStreamCanHold) {
  struct Case {
    const char* what;
    std::string bytes;
    int columns, rows;
  } cases[] = {
      {"huge rows", Header(0, 1, 0x7FFFFFFF) + Bytes({0, 1, 0, 0, 0, 'x'}), 1, 6},
      {"huge both", Header(4, 0x7FFFFFFF, 0x7FFFFFFF) + std::string(100, '\0'), 100, 1},
      {"negative", Header(0, -5, -1), 0, 0},
      {"header cut short", Bytes({0, 0, 0, 0, 2, 0}), 0, 0},
      {"columns of text", Header(14, 0x40000000, 0x40000000) + std::string(64, '\0'), 64, 1},
      {"no columns, rows kept", Header(0, 0, 5) + "12345", 0, 5},
      {"no rows, columns kept", Header(10, 4, 0) + "1234", 4, 0},
      {"nothing left", Header(4, 2, 3), 1, 1},
      {"no columns, huge rows", Header(0, 0, 0x7F000000) + "ab", 0, 2},
  };
  for (const auto& c : cases) {
    MemoryStream stream(c.bytes);
    TextGrid grid;
    ReadStoredGrid(stream, grid);
    EXPECT_EQ(grid.ColCount(), c.columns) << c.what;
    EXPECT_EQ(grid.RowCount(), c.rows) << c.what;
  }
}

TEST(StoredGrid, UnknownModeWithHugeRowsStaysSmall) {
  // With an unknown mode, negative columns and huge rows, the two remaining bytes still bound the
  // result to 1 by 2.
  MemoryStream stream(Header(2058, -1, 0x7EFFFFFF) + "ab");
  TextGrid grid;
  ReadStoredGrid(stream, grid);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 2);
}

TEST(StoredGrid, WriterRefusesUndefinedModes) {
  MemoryStream stream;
  // Modes 5, 9, 15 and 20 have no grid layout, so the writer throws invalid_argument for them.
  for (int mode : {5, 9, 15, 20}) {
    EXPECT_THROW(WriteStoredGrid(stream, mode, SampleGrid()), std::invalid_argument) << mode;
  }
}

}  // namespace
}  // namespace zorvik
