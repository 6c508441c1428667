/*
 * Tests SafeSave, which runs a writer callback on a ByteStream and replaces the target file only
 * when that writer returns true. The fixture's SetUp first stores "old contents", so each test can
 * check that a refused write, a throwing writer, a temporary file that cannot be made or a move
 * that fails leaves that content and removes the temporary file.
 */
#include "common/safe_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "common/data/tests/database_fixtures.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), {});
}

// Builds a writer that stores `bytes` and then reports `result`, so a test can simulate a write
// that fails after producing output.
auto Writing(std::string bytes, bool result = true) {
  return [bytes, result](ByteStream& stream) {
    stream.WriteBytes(bytes);
    return result;
  };
}

class SafeSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SafeSave(path_, Writing("old contents"))); }
  void ExpectOldFileKept() {
    EXPECT_EQ(Contents(path_), "old contents");
    // The temporary file is removed again when the old file is kept.
    EXPECT_FALSE(fs::exists(SafeSaveTempPath(path_)));
  }

  ScratchFolder folder_;
  std::wstring path_ = folder_.File(L"DATA.BIN");
};

TEST_F(SafeSaveTest, ReplacesTheFileWhenTheWriteCompletes) {
  EXPECT_EQ(Contents(path_), "old contents");
  EXPECT_TRUE(SafeSave(path_, Writing("new")));
  EXPECT_EQ(Contents(path_), "new");
  EXPECT_FALSE(fs::exists(SafeSaveTempPath(path_)));
  // The temporary file lies in the same folder as the target.
  EXPECT_EQ(fs::path(SafeSaveTempPath(path_)).parent_path(), folder_.path());
}

TEST_F(SafeSaveTest, AFailedWriteKeepsTheOldFile) {
  EXPECT_FALSE(SafeSave(path_, Writing("half of the new", false)));
  ExpectOldFileKept();

  // The writer's exception passes out of SafeSave, and the old file still survives.
  EXPECT_THROW(SafeSave(path_,
                        [](ByteStream& stream) -> bool {
                          stream.WriteBytes("partial");
                          throw std::length_error("too long");
                        }),
               std::length_error);
  ExpectOldFileKept();
}

TEST_F(SafeSaveTest, AFileThatCannotBeCreatedOrMovedKeepsTheOldOne) {
  // The temporary file cannot be made where the folder is missing.
  EXPECT_FALSE(SafeSave(folder_.File(L"missing/DATA.BIN"), Writing("x")));
  // SafeSave does not create missing folders.
  EXPECT_FALSE(fs::exists(folder_.path() / "missing"));

  // The temporary file's name is taken by a folder.
  fs::create_directory(SafeSaveTempPath(path_));
  // The folder is made non-empty so it cannot be removed or overwritten as if it were a file.
  fs::create_directory(fs::path(SafeSaveTempPath(path_)) / "inside");
  EXPECT_FALSE(SafeSave(path_, Writing("new")));
  EXPECT_EQ(Contents(path_), "old contents");
  // Cleared so the next case starts without the blocking folder.
  fs::remove_all(SafeSaveTempPath(path_));

  // A folder stands where the file should go: the move fails, the temporary file goes.
  const std::wstring occupied = folder_.File(L"OCCUPIED");
  fs::create_directory(occupied);
  fs::create_directory(fs::path(occupied) / "inside");
  EXPECT_FALSE(SafeSave(occupied, Writing("new")));
  // The failed move neither replaced nor emptied the folder standing at the target path.
  EXPECT_TRUE(fs::is_directory(fs::path(occupied) / "inside"));
  EXPECT_FALSE(fs::exists(SafeSaveTempPath(occupied)));
}

}  // namespace
}  // namespace zorvik
