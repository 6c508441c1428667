/*
 * Tests the lists file: the magic "BKV", then the program table and the device-name table, each
 * stored as a four-int grid header followed by its cells in codec mode 4. Read starts from tables
 * holding a stale cell, so each test also shows that reading replaces what the tables held.
 */
#include "common/data/lists_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/data/tests/database_fixtures.h"
#include "common/stored_fields.h"

namespace zorvik {
namespace {

using testing::ScratchFolder;

ProgramAndDeviceLists SampleTables() {
  ProgramAndDeviceLists tables;
  // Two columns and three rows, with row 1 left empty so that empty cells are carried too.
  tables.programs.SetSize(2, 3);
  tables.programs.SetCell(0, 0, L"C:\\Program Files\\Total Commander\\TOTALCMD.EXE");
  tables.programs.SetCell(1, 0, L"Тотал");
  tables.programs.SetCell(0, 2, L"C:\\WINDOWS\\explorer.exe");  // row 1 left empty
  tables.device_names.SetCell(0, 0, L"3");
  tables.device_names.SetCell(1, 0, L"Лампа в коридоре");
  return tables;
}

std::string Write(const ProgramAndDeviceLists& tables) {
  MemoryStream stream;
  WriteListsFile(stream, tables);
  return stream.Bytes();
}

ProgramAndDeviceLists Read(const std::string& bytes) {
  ProgramAndDeviceLists tables;
  tables.programs.SetCell(0, 0, L"stale");
  MemoryStream stream(bytes);
  ReadListsFile(stream, tables);
  return tables;
}

TEST(ListsFile, EmptyTablesAreTheDistributed59Bytes) {
  const std::string bytes = Write(ProgramAndDeviceLists());
  // 3 magic bytes, plus for each table 16 header bytes and two empty cells of 6 bytes (codec byte,
  // then key and length): 3 + 2 * 28 = 59.
  ASSERT_EQ(bytes.size(), 59u);
  EXPECT_EQ(bytes.substr(0, 3), "BKV");
  MemoryStream stream(bytes.substr(3));
  for (int table = 0; table < 2; ++table) {
    int32_t mode, columns, rows, reserved;
    ASSERT_TRUE(stream.ReadInt32(mode) && stream.ReadInt32(columns) && stream.ReadInt32(rows) &&
                stream.ReadInt32(reserved));
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(reserved, 0);
    for (int cell = 0; cell < 2; ++cell) {
      uint8_t codec;
      ASSERT_TRUE(stream.ReadByte(codec));
      EXPECT_EQ(codec, 4);
      stream.ReadBytes(5);  // key and zero length
    }
  }
  EXPECT_EQ(Read(bytes), ProgramAndDeviceLists());
}

TEST(ListsFile, TablesRoundTripAndTheMagicIsNotChecked) {
  const ProgramAndDeviceLists tables = SampleTables();
  const std::string bytes = Write(tables);
  EXPECT_NE(bytes, Write(tables));  // fresh keys on every save
  EXPECT_EQ(Read(bytes), tables);
  // A different magic still reads, so the magic is not checked.
  EXPECT_EQ(Read("XYZ" + bytes.substr(3)), tables);
}

TEST(ListsFile, DamagedTablesKeepTwoColumnsAndARow) {
  // Nothing after the magic, and a first table of no rows.
  EXPECT_EQ(Read("BKV"), ProgramAndDeviceLists());
  MemoryStream stream;
  stream.WriteBytes("BKV");
  // A stored grid of one column and no rows reads back as two columns and one blank row, and the
  // table after it is still read.
  WriteStoredGrid(stream, 4, TextGrid(1, 0));
  WriteStoredGrid(stream, 4, SampleTables().device_names);
  const ProgramAndDeviceLists tables = Read(stream.Bytes());
  EXPECT_EQ(tables.programs, TextGrid(2, 1));
  EXPECT_EQ(tables.device_names, SampleTables().device_names);
}

TEST(ListsFile, FileIsReadOnlyWhenItExistsAndReplacedWhole) {
  ScratchFolder folder;
  const std::wstring path = folder.File(L"PREPEAR.BKV");
  ProgramAndDeviceLists tables = SampleTables();
  // A missing file fails and leaves the tables as they were.
  EXPECT_FALSE(LoadListsFile(path, tables));
  EXPECT_EQ(tables, SampleTables());

  ASSERT_TRUE(SaveListsFile(path, ProgramAndDeviceLists()));
  // An empty pair of tables saves as the same 59 bytes.
  EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(path)), 59u);
  ASSERT_TRUE(SaveListsFile(path, SampleTables()));
  ProgramAndDeviceLists loaded;
  EXPECT_TRUE(LoadListsFile(path, loaded));
  EXPECT_EQ(loaded, SampleTables());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PREPEAR.BKV.tmp"));

  // Saving into a folder that does not exist fails.
  EXPECT_FALSE(SaveListsFile(folder.File(L"no such folder/PREPEAR.BKV"), tables));
}

}  // namespace
}  // namespace zorvik
