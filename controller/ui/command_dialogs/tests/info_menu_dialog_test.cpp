// The information-window text dialog and its preview, on the Wine display.
#include "controller/ui/command_dialogs/info_menu_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controller/ui/command_dialogs/tests/general_dialogs_driver.h"

namespace zorvik {
namespace {

using namespace dialog_driver;
using Texts = std::pair<std::wstring, std::wstring>;

class InfoMenuDialogTest : public ::testing::Test {
 protected:
  std::vector<Texts> previews_;
  InfoMenuDialog dialog_{[this](const std::wstring& upper, const std::wstring& lower) {
    previews_.emplace_back(upper, lower);
  }};
  OwnerWindow owner_;
};

// Shows the labels and starting values, then makes two preview clicks with different texts, and
// checks that each preview and the final OK see the texts as they stood at that moment.
TEST_F(InfoMenuDialogTest, PreviewShowsTheTypedTextsAndOkGivesThem) {
  // Create with the owner's handle must succeed before Ask is called; every test here does it
  // once, up front.
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  // DriveModal runs Ask as the modal call and runs the script against the window of kClassName;
  // its result is what Ask returned, which holds values only when the dialog was closed with OK.
  const auto values = DriveModal(
      InfoMenuDialog::kClassName, [&] { return dialog_.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Информационное меню");
        EXPECT_EQ(TextOf(shown, IDC_UPPER_TEXT_LABEL),
                  L"Текст верхней строки информационного меню");
        EXPECT_EQ(TextOf(shown, IDC_LOWER_TEXT_LABEL), L"Текст нижний строки информационного меню");
        EXPECT_EQ(TextOf(shown, IDC_PREVIEW_INFO), L"Проверить как будетсмотреться");
        EXPECT_EQ(TextOf(shown, IDC_UPPER_TEXT), L"");
        // Here the repeat box starts unticked, while the key and sound dialogs start with it
        // ticked.
        EXPECT_FALSE(Ticked(shown, IDC_REPEAT));
        ExpectTextsFit(shown);
        Type(shown, IDC_UPPER_TEXT, L"Громкость.|1");
        Type(shown, IDC_LOWER_TEXT, L"Winamp");
        PauseForScreenshot("TKV_INFOMENU");
        // The first preview hands the two typed texts to the callback, which adds the first pair
        // to previews_.
        Click(shown, IDC_PREVIEW_INFO);
        EXPECT_TRUE(IsWindowVisible(shown)) << "the preview keeps the dialog open";
        // The lower text is emptied and previewed again, so the second recorded pair has an empty
        // lower line rather than being skipped.
        Type(shown, IDC_LOWER_TEXT, L"");
        Click(shown, IDC_PREVIEW_INFO);
        Press(shown, IDOK);
      });
  // Two clicks give two entries, in click order, each with the texts present at that click.
  EXPECT_EQ(previews_, (std::vector<Texts>{{L"Громкость.|1", L"Winamp"}, {L"Громкость.|1", L""}}));
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->upper_text, L"Громкость.|1");
  EXPECT_EQ(values->lower_text, L"");
}

// The same dialog object is asked three times: OK keeps the texts, Cancel drops the edit, and the
// third opening shows what the first OK kept.
TEST_F(InfoMenuDialogTest, CancelledTextsAreNotKept) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  auto ask = [&] { return dialog_.Ask(); };
  DriveModal(InfoMenuDialog::kClassName, ask, [&](HWND shown) {
    Type(shown, IDC_UPPER_TEXT, L"Верх");
    Type(shown, IDC_LOWER_TEXT, L"Низ");
    Press(shown, IDOK);
  });
  const auto cancelled = DriveModal(InfoMenuDialog::kClassName, ask, [&](HWND shown) {
    Type(shown, IDC_UPPER_TEXT, L"другое");
    Press(shown, IDCANCEL);
  });
  EXPECT_FALSE(cancelled.has_value());
  const auto kept = DriveModal(InfoMenuDialog::kClassName, ask, [&](HWND shown) {
    // The upper field reopens with "Верх" from the first OK, not with "другое" from the cancelled
    // opening.
    EXPECT_EQ(TextOf(shown, IDC_UPPER_TEXT), L"Верх");
    Press(shown, IDOK);
  });
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->upper_text, L"Верх");
  EXPECT_EQ(kept->lower_text, L"Низ");
}

}  // namespace
}  // namespace zorvik
