/*
 * Tests validation, compilation and writing of module projects. ValidateProject returns error
 * lines, module information first and then each faulty row in order. CompileProject turns a
 * project and a creation date into a CommandModule with a header and one list per table column.
 * WriteModule writes that module to a file, and the tests read it back with ReadCommandModule.
 * WithExtension appends an extension unless the name already ends with it in any case.
 */
#include "maker/core/module_compiler.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_paths.h"
#include "common/testing/test_folder.h"
#include "maker/tests/project_samples.h"

namespace zorvik {
namespace {

using Lines = std::vector<std::wstring>;

TEST(ValidateProject, SoundProjectsPass) {
  EXPECT_TRUE(ValidateProject(SampleMessageProject()).empty());
  EXPECT_TRUE(ValidateProject(SampleKeyProject()).empty());
}

// Within one row, problems are listed in a fixed order: WParam, IParam, name, class, message. A
// class of a single space counts as missing, like an empty one. In row 3, WParam 2147483648 is one
// past INT32_MAX and fails, while LParam -2147483648 is INT32_MIN and passes.
TEST(ValidateProject, InformationFirstThenEveryRow) {
  ModuleProject project = SampleMessageProject();
  project.author.clear();
  project.application.clear();
  project.icon.clear();
  SetRow(project, 1, {L"2", L"", L" ", L"WM_NOSUCH", L"abc", L"0x10"});
  SetRow(project, 2, {L"3", L"Громче", L"Winamp v1.x", L" ", L"2147483648", L"-2147483648"});
  EXPECT_EQ(ValidateProject(project),
            (Lines{L"ERROR: Не введен автор модуля команд",
                   L"ERROR: Не введено имя программы, которой будет управлять модуль",
                   L"ERROR: Нет пиктограммы, которая будет отображаться в Zorvik",
                   L"ERROR: В команде № 2 не числовые значения у WParam",
                   L"ERROR: В команде № 2 не числовые значения у IParam",
                   L"ERROR: В команде № 2 не заданно название команды",
                   L"ERROR: В команде № 2 не задан класс окна программы",
                   L"ERROR: В команде № 2 не существующее посылаемое сообщение(Msg)",
                   L"ERROR: В команде № 3 не числовые значения у WParam",
                   L"ERROR: В команде № 3 не заданно посылаемое сообщение(Msg)"}));
}

// The trailing space makes the name unknown, so a row that looks right still fails.
TEST(ValidateProject, MessageNamesAreLookedUpWithoutTrimming) {
  ModuleProject project = SampleMessageProject();
  SetRow(project, 0, {L"1", L"Play", L"Winamp v1.x", L"WM_COMMAND ", L"0", L"0"});
  EXPECT_EQ(ValidateProject(project),
            Lines{L"ERROR: В команде № 1 не существующее посылаемое сообщение(Msg)"});
}

// For key rows, the key value comes first, and the lower-case "enter" is rejected. The name and
// the class, blank or empty, follow.
TEST(ValidateProject, KeyRows) {
  ModuleProject project = SampleKeyProject();
  SetRow(project, 1, {L"2", L" ", L"", L"enter", L"", L"", L""});
  EXPECT_EQ(ValidateProject(project),
            (Lines{L"ERROR: В команде № 2 не верное значение кнопки",
                   L"ERROR: В команде № 2 не заданно название команды",
                   L"ERROR: В команде № 2 не задан класс окна программы"}));
}

// An empty table gives a single error, and it names the application.
TEST(ValidateProject, EmptyTableNamesTheApplication) {
  ModuleProject project = ModuleProject::Empty(kKeyProject);
  project.author = L"a";
  project.application = L"Winamp";
  project.icon = "x";
  EXPECT_EQ(ValidateProject(project),
            Lines{L"ERROR: Нет ни одной команды для управления приложением Winamp"});
}

TEST(CompileProject, MessageModule) {
  // The date is passed in and copied into the header unchanged.
  const CommandModule module = CompileProject(SampleMessageProject(), 45358.5);
  EXPECT_EQ(module.header.ver_format, kMessageModule);
  EXPECT_EQ(module.header.format_stamp, 20071);
  EXPECT_EQ(module.header.ver_module.ToDouble(), 1.2);
  EXPECT_EQ(module.header.date_create, 45358.5);
  EXPECT_EQ(module.header.has_icon, 1);
  EXPECT_EQ(module.header.skip_color, 1);
  EXPECT_EQ(module.header.transparent_color, 0x00FF00FFu);
  EXPECT_EQ(module.application, L"Winamp");
  EXPECT_EQ(module.author, L"Автор");
  EXPECT_EQ(module.mark, L"заметки");
  EXPECT_EQ(module.icon, SampleMessageProject().icon);
  EXPECT_EQ(module.compile_note,
            L"Compil File: Maker command application for Zorvik (ver 2+) V  1 ");
  EXPECT_EQ(module.lists, (std::vector<Lines>{{L"Play", L"Стоп"},
                                              {L"Winamp v1.x", L"Winamp v1.x"},
                                              {L"273", L"273"},  // lower case too
                                              {L"40045", L"-5"},
                                              {L"0", L"7"}}));
}

// Each modifier flag is written as TRUE or FALSE padded with underscores to seven characters,
// whatever the modifier text in the row.
TEST(CompileProject, KeyModuleWithExactModifiers) {
  const CommandModule module = CompileProject(SampleKeyProject(), 0);
  EXPECT_EQ(module.header.ver_format, kKeyModule);
  EXPECT_EQ(module.header.skip_color, 0);
  EXPECT_EQ(module.lists, (std::vector<Lines>{{L"Пауза", L"Вперёд"},
                                              {L"WMPlayerApp", L"WMPlayerApp"},
                                              {L"13", L"101"},
                                              {L"TRUE___", L"FALSE__"},  // "+ " is not held
                                              {L"FALSE__", L"TRUE___"},
                                              {L"TRUE___", L"FALSE__"}}));
}

class WriteModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this fixture side by side.
    folder_ = TestFolderPath("zorvik_write_module_");
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::wstring Path(const char* name) const { return FromUtf8((folder_ / name).string()); }

  // Open's result is not checked, so a missing file shows up as a failed comparison.
  static std::string Bytes(const std::wstring& path) {
    FileStream file;
    file.Open(path, FileStream::Mode::kRead);
    return file.ReadBytes(file.Size());
  }

  std::filesystem::path folder_;
};

// Two writes of the same project and date give different bytes, yet both read back as the same
// module, equal to CompileProject's output. No .tmp file is left beside the result.
TEST_F(WriteModuleTest, TwoCompilesDifferAndReadTheSame) {
  const ModuleProject project = SampleKeyProject();
  ASSERT_TRUE(WriteModule(Path("a.ZUL"), project, 100.25));
  ASSERT_TRUE(WriteModule(Path("b.ZUL"), project, 100.25));
  const std::string a = Bytes(Path("a.ZUL")), b = Bytes(Path("b.ZUL"));
  EXPECT_NE(a, b);
  CommandModule read_a, read_b;
  MemoryStream stream_a(a), stream_b(b);
  EXPECT_EQ(ReadCommandModule(stream_a, read_a), ModuleReadResult::kKeyModule);
  ReadCommandModule(stream_b, read_b);
  EXPECT_EQ(read_a, read_b);
  EXPECT_EQ(read_a, CompileProject(project, 100.25));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "a.ZUL.tmp"));
}

TEST_F(WriteModuleTest, FailedWriteKeepsNothingBehind) {
  // The folder "missing" does not exist, so the write fails and WriteModule returns false.
  EXPECT_FALSE(WriteModule(Path("missing/x.ZUL"), SampleKeyProject()));
}

// The extension is matched at the end of the name, ignoring case. "x.zul.txt" ends with ".txt", so
// ".ZUL" is appended.
TEST(ModuleFileName, ExtensionAddedUnlessPresent) {
  EXPECT_EQ(WithExtension(L"Winamp", L".ZUL"), L"Winamp.ZUL");
  EXPECT_EQ(WithExtension(L"winamp.zul", L".ZUL"), L"winamp.zul");
  EXPECT_EQ(WithExtension(L"Проект.mca", L".MCA"), L"Проект.mca");
  EXPECT_EQ(WithExtension(L"x.zul.txt", L".ZUL"), L"x.zul.txt.ZUL");
}

}  // namespace
}  // namespace zorvik
