// The program path dialog and its file dialog, on the Wine display.
#include "controller/ui/command_dialogs/program_path_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "common/ui/testing/file_chooser.h"
#include "controller/ui/command_dialogs/tests/general_dialogs_driver.h"

namespace zorvik {
namespace {

using namespace dialog_driver;

class ProgramPathDialogTest : public ::testing::Test {
 protected:
  // Makes a temp folder whose name includes the process id, with an empty "Плеер.exe" inside for
  // the file dialog to pick. If the file cannot be created, the ASSERT stops the test before it
  // runs.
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
  // The file is deleted first, because RemoveDirectoryW fails on a folder that still has files in
  // it.
  void TearDown() override {
    DeleteFileW(program_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  // The paths are filled in SetUp, before any test body runs.
  std::wstring folder_, program_;
  ProgramPathDialog dialog_;
  OwnerWindow owner_;
};

TEST_F(ProgramPathDialogTest, AnEmptyPathIsAcceptedAndThePathCannotBeTyped) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  const auto values = DriveModal(
      ProgramPathDialog::kClassName, [&] { return dialog_.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Путь программы");
        EXPECT_EQ(TextOf(shown, IDC_EXE_PATH_LABEL), L"Путь до приложения");
        EXPECT_EQ(TextOf(shown, IDC_BROWSE_EXE), L"Обзор");
        // The path field is read-only, so only Browse can fill it.
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(shown, IDC_EXE_PATH), GWL_STYLE) & ES_READONLY);
        EXPECT_EQ(TextOf(shown, IDC_EXE_PATH), L"");
        ExpectTextsFit(shown);
        // OK is accepted with an empty path, and the empty path is returned.
        Press(shown, IDOK);
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->program_path, L"");
}

TEST_F(ProgramPathDialogTest, BrowsePutsTheChosenProgramsFullPathIntoTheField) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  auto ask = [&] { return dialog_.Ask(); };
  const auto values = DriveModal(ProgramPathDialog::kClassName, ask, [&](HWND shown) {
    // BM_CLICK is posted, so the modal file dialog opens on the dialog's thread while this script
    // keeps running and can wait for it.
    PostMessageW(GetDlgItem(shown, IDC_BROWSE_EXE), BM_CLICK, 0, 0);
    const HWND chooser = WaitForFileChooser(shown);
    ASSERT_NE(chooser, nullptr) << "no file dialog";
    // The filter's one entry.
    EXPECT_EQ(TextOf(chooser, kFileFilterList), L"Программы *.exe");
    PauseForScreenshot("TP_prg-file-dialog");
    // The comparisons below ignore case, since the returned path may differ from program_ only in
    // letter case.
    ASSERT_TRUE(ChooseFile(chooser, program_));
    EXPECT_EQ(_wcsicmp(TextOf(shown, IDC_EXE_PATH).c_str(), program_.c_str()), 0)
        << "the field shows the full path";
    PauseForScreenshot("TP_prg");
    Press(shown, IDOK);
  });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(_wcsicmp(values->program_path.c_str(), program_.c_str()), 0);

  // The path stays for the next opening; Cancel after browsing elsewhere keeps it.
  const auto cancelled = DriveModal(ProgramPathDialog::kClassName, ask, [&](HWND shown) {
    EXPECT_EQ(_wcsicmp(TextOf(shown, IDC_EXE_PATH).c_str(), program_.c_str()), 0);
    // Type sets the text even though the field is read-only.
    Type(shown, IDC_EXE_PATH, L"C:\\other.exe");  // as a browse would
    Press(shown, IDCANCEL);
  });
  EXPECT_FALSE(cancelled.has_value());
  const auto kept =
      DriveModal(ProgramPathDialog::kClassName, ask, [&](HWND shown) { Press(shown, IDOK); });
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(_wcsicmp(kept->program_path.c_str(), program_.c_str()), 0);
}

}  // namespace
}  // namespace zorvik
