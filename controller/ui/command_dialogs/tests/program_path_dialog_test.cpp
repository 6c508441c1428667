// The program path dialog and its file dialog, on the Wine display.
#include "controller/ui/command_dialogs/program_path_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "controller/ui/command_dialogs/tests/general_dialogs_driver.h"

namespace zorvik {
namespace {

using namespace dialog_driver;

constexpr int kFileNameBox = 0x47c;   // cmb13 of the explorer-style file dialog
constexpr int kFileNameEdit = 0x480;  // edt1 of older ones
constexpr int kFilterList = 0x470;    // cmb1

class ProgramPathDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"zorvik_program_path_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    program_ = folder_ + L"\\Плеер.exe";
    HANDLE file =
        CreateFileW(program_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  void TearDown() override {
    DeleteFileW(program_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  std::wstring folder_, program_;
  ProgramPathDialog dialog_;
  OwnerWindow owner_;
};

TEST_F(ProgramPathDialogTest, AnEmptyPathIsAcceptedAndThePathCannotBeTyped) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  const auto values = AskWhile(
      ProgramPathDialog::kClassName, [&] { return dialog_.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Путь программы");
        EXPECT_EQ(Text(shown, IDC_EXE_PATH_LABEL), L"Путь до приложения");
        EXPECT_EQ(Text(shown, IDC_BROWSE_EXE), L"Обзор");
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(shown, IDC_EXE_PATH), GWL_STYLE) & ES_READONLY);
        EXPECT_EQ(Text(shown, IDC_EXE_PATH), L"");
        ExpectTextsFit(shown);
        Press(shown, IDOK);
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->program_path, L"");
}

TEST_F(ProgramPathDialogTest, BrowsePutsTheChosenProgramsFullPathIntoTheField) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  auto ask = [&] { return dialog_.Ask(); };
  const auto values = AskWhile(ProgramPathDialog::kClassName, ask, [&](HWND shown) {
    PostMessageW(GetDlgItem(shown, IDC_BROWSE_EXE), BM_CLICK, 0, 0);
    HWND chooser = nullptr;
    WaitFor([&] {
      chooser = GetLastActivePopup(shown);
      return chooser && chooser != shown && IsWindowVisible(chooser);
    });
    ASSERT_TRUE(chooser && chooser != shown) << "no file dialog";
    // The filter's one entry.
    EXPECT_EQ(Text(chooser, kFilterList), L"Программы *.exe");
    PauseForScreenshot("TP_prg-file-dialog");
    HWND name_field = GetDlgItem(chooser, kFileNameBox);
    if (!name_field) name_field = GetDlgItem(chooser, kFileNameEdit);
    ASSERT_NE(name_field, nullptr);
    SetWindowTextW(name_field, program_.c_str());
    PostMessageW(chooser, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(chooser); }));
    EXPECT_EQ(_wcsicmp(Text(shown, IDC_EXE_PATH).c_str(), program_.c_str()), 0)
        << "the field shows the full path";
    PauseForScreenshot("TP_prg");
    Press(shown, IDOK);
  });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(_wcsicmp(values->program_path.c_str(), program_.c_str()), 0);

  // The path stays for the next opening; Cancel after browsing elsewhere keeps it.
  const auto cancelled = AskWhile(ProgramPathDialog::kClassName, ask, [&](HWND shown) {
    EXPECT_EQ(_wcsicmp(Text(shown, IDC_EXE_PATH).c_str(), program_.c_str()), 0);
    Type(shown, IDC_EXE_PATH, L"C:\\other.exe");  // as a browse would
    Press(shown, IDCANCEL);
  });
  EXPECT_FALSE(cancelled.has_value());
  const auto kept =
      AskWhile(ProgramPathDialog::kClassName, ask, [&](HWND shown) { Press(shown, IDOK); });
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(_wcsicmp(kept->program_path.c_str(), program_.c_str()), 0);
}

}  // namespace
}  // namespace zorvik
