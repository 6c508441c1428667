// The open-file dialog on the Wine display, driven from a second thread while the test thread
// runs it: the chosen file's full path, a cancel, a start in a folder that is gone, the filter.
#include "common/ui/file_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "common/ui/testing/dialog_controls.h"
#include "common/ui/testing/file_chooser.h"

namespace zorvik {
namespace {

constexpr wchar_t kFilter[] = L"Программы (*.exe)\0*.exe\0Все файлы\0*.*\0";

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"zorvik_file_dialogs_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    file_ = folder_ + L"\\Плеер.exe";
    HANDLE file = CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  void TearDown() override {
    DestroyWindow(owner_);
    DeleteFileW(file_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  // Runs the dialog from `start` on this thread while `script` drives it from another; a script
  // that leaves the dialog open fails and cancels it.
  std::optional<std::wstring> AskWhile(const std::wstring& start,
                                       const std::function<void(HWND)>& script) {
    std::thread driver([&] {
      const HWND chooser = WaitForFileChooser(owner_);
      if (!chooser) {
        ADD_FAILURE() << "no file dialog";
        return;
      }
      script(chooser);
      if (IsWindow(chooser)) {
        ADD_FAILURE() << "the script left the file dialog open";
        PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
      }
    });
    auto chosen = AskForExistingFile(owner_, kFilter, start);
    driver.join();
    return chosen;
  }

  std::wstring folder_, file_;
  HWND owner_ = nullptr;
};

TEST_F(FileDialogsTest, GivesTheChosenFilesFullPathAndShowsTheFirstFilter) {
  const auto chosen = AskWhile(L"", [&](HWND chooser) {
    EXPECT_EQ(TextOf(chooser, kFileFilterList), L"Программы (*.exe)");
    EXPECT_TRUE(ChooseFile(chooser, file_));
  });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(_wcsicmp(chosen->c_str(), file_.c_str()), 0) << "a full path";
}

TEST_F(FileDialogsTest, CancelGivesNothing) {
  const auto chosen = AskWhile(file_, [&](HWND chooser) {
    PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(chooser); }));
  });
  EXPECT_FALSE(chosen.has_value());
}

// Wine opens such a start itself (Windows refuses it, and the dialog then opens without one):
// either way the user gets to choose.
TEST_F(FileDialogsTest, AStartInAFolderThatIsGoneStillLetsTheUserChoose) {
  const std::wstring gone = folder_ + L"\\gone\\Плеер.exe";
  const auto chosen =
      AskWhile(gone, [&](HWND chooser) { EXPECT_TRUE(ChooseFile(chooser, file_)); });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(_wcsicmp(chosen->c_str(), file_.c_str()), 0);
}

TEST(FileFilterFromBarsTest, SplitsDescriptionsAndPatternsAndEndsWithAnEmptyPair) {
  const std::wstring filter = FileFilterFromBars(L"Звуки (*.wav)|*.wav|Все|*.*");
  EXPECT_EQ(filter, std::wstring(L"Звуки (*.wav)\0*.wav\0Все\0*.*\0", 28));
  // The string's own null after the last one makes the empty pair.
  EXPECT_EQ(filter.c_str()[filter.size()], L'\0');
}

}  // namespace
}  // namespace zorvik
