/*
 * Tests ScanModuleFolder and HasModuleExtension against a temporary folder that each test fills
 * with module files, raw bytes, directories or dangling links. SetUp empties and recreates the
 * folder, and TearDown removes it, so no test sees another's files. Put writes a whole module
 * through WriteCommandModule. PutBytes writes arbitrary bytes. Module builds a small module with a
 * fixed author so that summaries can be compared.
 */
#include "common/module/module_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/file_paths.h"
#include "common/testing/test_folder.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using Status = ModuleFileEntry::Status;

class ModuleFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = TestFolderPath("zorvik_modules_");
    // Removing first means files left by an earlier aborted run cannot show up in a scan.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::wstring Folder() const { return WidePath(folder_); }

  void Put(const std::wstring& name, const CommandModule& module) {
    FileStream file;
    ASSERT_TRUE(file.Open(Folder() + L"/" + name, FileStream::Mode::kCreate));
    WriteCommandModule(file, module);
    ASSERT_TRUE(file.Close());
  }
  void PutBytes(const std::wstring& name, const std::string& bytes) {
    FileStream file;
    ASSERT_TRUE(file.Open(Folder() + L"/" + name, FileStream::Mode::kCreate));
    file.WriteBytes(bytes);
    ASSERT_TRUE(file.Close());
  }

  static CommandModule Module(const std::wstring& application) {
    CommandModule module;
    module.application = application;
    module.author = L"Автор";
    module.lists.assign(5, {L"x"});
    return module;
  }

  fs::path folder_;
};

// Three entries are expected: notes.txt is skipped for its extension and folder.ZUL because it is
// a directory. The expected order (Broken, winamp, then the Cyrillic name) pins down how entries
// are sorted.
TEST_F(ModuleFolderTest, ListsEveryZulFileByNameWithItsStatus) {
  Put(L"winamp.zul", Module(L"Winamp"));
  Put(L"Плеер.ZUL", Module(L"Плеер"));
  Put(L"notes.txt", Module(L"not listed"));
  // These bytes hold no whole module, so the file must still be listed, as kBadFormat, rather than
  // dropped.
  PutBytes(L"Broken.Zul", "ZUL but nothing more");
  fs::create_directory(folder_ / "folder.ZUL");

  const auto entries = ScanModuleFolder(Folder());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].file_name, L"Broken.Zul");
  EXPECT_EQ(entries[0].status, Status::kBadFormat);
  EXPECT_EQ(entries[1].file_name, L"winamp.zul");
  EXPECT_EQ(entries[1].status, Status::kModule);
  EXPECT_EQ(entries[1].summary.application, L"Winamp");
  EXPECT_EQ(entries[2].file_name, L"Плеер.ZUL");
  EXPECT_EQ(entries[2].summary.author, L"Автор");
}

TEST_F(ModuleFolderTest, EmptyOrMissingFolderHasNoModules) {
  EXPECT_TRUE(ScanModuleFolder(Folder()).empty());
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(ScanModuleFolder(Folder() + L"/missing").empty());
}

#ifndef _WIN32
// A file that cannot be opened is reported and the scan goes on past it.
TEST_F(ModuleFolderTest, UnreadableFileDoesNotEndTheScan) {
  // A link to a target that does not exist still has a module name, so it is listed, but opening
  // it fails; "a" sorts before "b", so it comes first.
  fs::create_symlink(folder_ / "gone", folder_ / "a.ZUL");
  Put(L"b.ZUL", Module(L"B"));
  const auto entries = ScanModuleFolder(Folder());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].status, Status::kUnreadable);
  EXPECT_EQ(entries[1].status, Status::kModule);
}
#endif

TEST(ModuleExtension, IgnoresLetterCase) {
  EXPECT_TRUE(HasModuleExtension(L"a.zul"));
  EXPECT_TRUE(HasModuleExtension(L"a.ZuL"));
  // An extension alone, with nothing before the dot, is not a module name.
  EXPECT_FALSE(HasModuleExtension(L".ZUL"));
  EXPECT_FALSE(HasModuleExtension(L"a.ZULX"));
  EXPECT_FALSE(HasModuleExtension(L"aZUL"));
}

}  // namespace
}  // namespace zorvik
