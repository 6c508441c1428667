/*
 * Tests how the install folder is proposed and checked: the default field from the registry's
 * ProgramFilesDir, the refusals for folders without a drive letter or that cannot take a test
 * file, the base cut from the field, and creating the empty test file.
 */
#include "setup/core/install_folder.h"

#include <gtest/gtest.h>

#include "common/testing/fake_registry.h"
#include "common/testing/zip_test_support.h"
#include "setup/core/setup_paths.h"

namespace zorvik {
namespace {

using namespace zip_test;

// Without ProgramFilesDir the field falls back to lower-case c:\Zorvik; with it, Zorvik is
// appended to the value.
TEST(InstallFolderTest, DefaultFieldIsProgramFilesWithZorvik) {
  FakeRegistry registry;
  EXPECT_EQ(DefaultFolderField(registry), L"c:\\Zorvik") << "without the value: not c:\\\\Zorvik";
  registry.Put(L"Software\\Microsoft\\Windows\\CurrentVersion", L"ProgramFilesDir",
               L"C:\\Program Files");
  EXPECT_EQ(DefaultFolderField(registry), L"C:\\Program Files\\Zorvik");
}

TEST(InstallFolderTest, ChosenFolderNeedsADriveLetterAndMustTakeTheTestFile) {
  struct Case {
    const wchar_t* chosen;
    bool writable;
    const wchar_t* test_file;  // nullptr: none tried
    std::optional<std::wstring> field;
    const wchar_t* error;
  };
  // Folders without a drive letter (a share, a relative name, an empty string) are refused with
  // 300002 before any test file is tried; a drive folder gets chosen\test.tmp tried, with no
  // doubled separator for C:\, and is refused with 300001 and no field when that write fails.
  const Case cases[] = {
      {L"D:\\Games", true, L"D:\\Games\\test.tmp", L"D:\\Games\\Zorvik", nullptr},
      {L"C:\\", true, L"C:\\test.tmp", L"C:\\Zorvik", nullptr},
      {L"\\\\server\\share", true, nullptr, std::nullopt, L"300002"},
      {L"Games", true, nullptr, std::nullopt, L"300002"},
      {L"", true, nullptr, std::nullopt, L"300002"},
      {L"E:\\ReadOnly", false, L"E:\\ReadOnly\\test.tmp", std::nullopt, L"300001"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(test.chosen)));
    std::vector<std::wstring> tried;
    const FolderCheck check = CheckInstallFolder(test.chosen, [&](const std::wstring& path) {
      tried.push_back(path);
      return test.writable;
    });
    EXPECT_EQ(check.field, test.field);
    EXPECT_EQ(tried, test.test_file ? std::vector<std::wstring>{test.test_file}
                                    : std::vector<std::wstring>{});
    EXPECT_EQ(check.refusal.has_value(), test.error != nullptr);
    if (check.refusal && test.error) {
      EXPECT_NE(check.refusal->text.find(test.error), std::wstring::npos);
    }
  }
  // The refusal notices are compared whole: text, caption and icon, spacing included.
  const auto network = CheckInstallFolder(L"\\\\srv", [](const std::wstring&) { return true; });
  EXPECT_EQ(network.refusal,
            (Notice{L"ДОСТУП  ЗАПРЕЩЕН.ВЫБЕРЕТЕ ДРУГОЕ НАПРАВЛЕНИЕ. ERROR   300002  ",
                          L"УСТАНОВКА  ", NoticeIcon::kError}));
  const auto refused = CheckInstallFolder(L"E:\\", [](const std::wstring&) { return false; });
  EXPECT_EQ(refused.refusal,
            (Notice{L"УСТАНОВКА ПРОГРАММЫ В ЭТОМ НАПРАВЛЕНИИ НЕВОЗМОЖНА. ERROR   300001  ",
                          L"УСТАНОВКА ", NoticeIcon::kError}));
}

// Only the last component is cut, so C:\Zorvik gives the bare drive C:, and appending Zorvik
// restores the field.
TEST(InstallFolderTest, BaseIsTheFieldWithoutItsFinalZorvik) {
  EXPECT_EQ(InstallBase(L"C:\\Program Files\\Zorvik"), L"C:\\Program Files");
  EXPECT_EQ(InstallBase(L"C:\\Zorvik"), L"C:");
  EXPECT_EQ(InstallBase(L"C:\\Zorvik\\Zorvik"), L"C:\\Zorvik");
  EXPECT_EQ(AppendPath(InstallBase(L"C:\\Zorvik"), L"Zorvik"), L"C:\\Zorvik");
}

class WriteTestFileTest : public TempFolderTest {};

TEST_F(WriteTestFileTest, CreatesTheFileOrSaysItCannot) {
  EXPECT_TRUE(CreateEmptyFile(In("test.tmp")));
  EXPECT_EQ(ReadFileBytes(In("test.tmp")), "");
  // Creation fails when the parent folder is missing instead of making it.
  EXPECT_FALSE(CreateEmptyFile(In("missing") + L"\\test.tmp"));
}

}  // namespace
}  // namespace zorvik
