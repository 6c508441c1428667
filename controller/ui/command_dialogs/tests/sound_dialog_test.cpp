// The sound command's dialog with a mixer of two destinations, on the Wine display.
#include "controller/ui/command_dialogs/sound_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/ui/command_dialogs/tests/general_dialogs_driver.h"

namespace zorvik {
namespace {

using namespace dialog_driver;

// Two destinations, so index 0 gets the playback controls and index 1 the recording ones.
const std::vector<std::wstring> kDestinations = {L"Общая громкость", L"Запись"};
// As the mixer lists them: the destination line first, a line without controls as "".
const std::vector<std::wstring> kPlaybackControls = {L"Общая громкость", L"Wave", L"", L"CD"};
const std::vector<std::wstring> kRecordingControls = {L"Запись", L"Микрофон"};

// The dialog gets the destination names and a function that returns the controls of a destination
// index. Each call is logged in asked_, which shows when the dialog asks for controls.
class SoundDialogTest : public ::testing::Test {
 protected:
  SoundDialog dialog_{kDestinations, [this](int destination) {
                        asked_.push_back(destination);
                        return destination == 0 ? kPlaybackControls : kRecordingControls;
                      }};
  std::vector<int> asked_;  // the destinations whose controls the dialog asked for
  OwnerWindow owner_;
};

// Inclusive at both ends, so Numbers(0, 255) gives 256 rows.
std::vector<std::wstring> Numbers(int first, int last) {
  std::vector<std::wstring> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(std::to_wstring(n));
  return numbers;
}

TEST_F(SoundDialogTest, FirstOpeningListsTheFirstDestinationsControlsAndStepOne) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  // Create has already asked for destination 0's controls, before any Ask.
  EXPECT_EQ(asked_, std::vector<int>{0});
  const auto values = DriveModal(
      SoundDialog::kClassName, [&] { return dialog_.AskStep(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Параметры команды управления звуком");
        EXPECT_EQ(TextOf(shown, IDC_DESTINATION_LABEL), L"Режим регулирования");
        EXPECT_EQ(Rows(shown, IDC_DESTINATION), kDestinations);
        EXPECT_EQ(Chosen(shown, IDC_DESTINATION), 0);
        EXPECT_EQ(TextOf(shown, IDC_VOLUME_CONTROL_LABEL), L"Регуляторы громкости");
        EXPECT_EQ(Rows(shown, IDC_VOLUME_CONTROL), kPlaybackControls);
        EXPECT_EQ(Chosen(shown, IDC_VOLUME_CONTROL), 0);
        EXPECT_EQ(TextOf(shown, IDC_AMOUNT_LABEL), L"Регулировать с шагом");
        EXPECT_EQ(Rows(shown, IDC_AMOUNT), Numbers(0, 255));
        // The amount list runs from 0 to 255 with the row equal to the value; step mode starts at
        // row 1.
        EXPECT_EQ(Chosen(shown, IDC_AMOUNT), 1);
        EXPECT_EQ(TextOf(shown, IDC_GENERAL_GROUP), L"Общие");
        EXPECT_TRUE(Ticked(shown, IDC_REPEAT));
        ExpectTextsFit(shown);
        PauseForScreenshot("TKV_MULTIMEDIA-5");
        Press(shown, IDOK);
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->mixer_destination, 0);
  EXPECT_EQ(values->mixer_control, 0);
  EXPECT_EQ(values->step, 1);
  EXPECT_EQ(values->timing.delay, 0);
  EXPECT_TRUE(values->timing.repeat);
}

TEST_F(SoundDialogTest, AnotherDestinationRefillsTheControlsAndTheKindNamesTheAmount) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  const auto level = DriveModal(
      SoundDialog::kClassName, [&] { return dialog_.AskLevel(); },
      [&](HWND shown) {
        // Level mode uses a different label for the same amount list.
        EXPECT_EQ(TextOf(shown, IDC_AMOUNT_LABEL), L"Установить конкретное значение =");
        ExpectTextsFit(shown);
        Choose(shown, IDC_VOLUME_CONTROL, 3);
        // Control 3 is chosen first, then switching the destination refills the control list and
        // resets the choice to row 0.
        Choose(shown, IDC_DESTINATION, 1);
        EXPECT_EQ(Rows(shown, IDC_VOLUME_CONTROL), kRecordingControls);
        EXPECT_EQ(Chosen(shown, IDC_VOLUME_CONTROL), 0);
        Choose(shown, IDC_VOLUME_CONTROL, 1);
        Choose(shown, IDC_AMOUNT, 200);
        Choose(shown, IDC_DELAY, 30);
        PauseForScreenshot("TKV_MULTIMEDIA-15");
        Press(shown, IDOK);
      });
  // Only one more query, for destination 1 and only when it was chosen.
  EXPECT_EQ(asked_, (std::vector<int>{0, 1}));
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->mixer_destination, 1);
  EXPECT_EQ(level->mixer_control, 1);
  // Level 200 is the value of amount row 200.
  EXPECT_EQ(level->level, 200);
  EXPECT_EQ(level->timing.delay, 30);

  // Cancel after choosing the first destination again brings back the second one's list.
  const auto cancelled = DriveModal(
      SoundDialog::kClassName, [&] { return dialog_.AskStep(); },
      [&](HWND shown) {
        EXPECT_EQ(TextOf(shown, IDC_AMOUNT_LABEL), L"Регулировать с шагом");
        Choose(shown, IDC_DESTINATION, 0);
        EXPECT_EQ(Rows(shown, IDC_VOLUME_CONTROL), kPlaybackControls);
        Choose(shown, IDC_AMOUNT, 5);
        Press(shown, IDCANCEL);
      });
  EXPECT_FALSE(cancelled.has_value());
  const auto kept = DriveModal(
      SoundDialog::kClassName, [&] { return dialog_.AskStep(); },
      [&](HWND shown) {
        // The destination switch made before Cancel is undone: destination 1, its list and control
        // 1 come back.
        EXPECT_EQ(Chosen(shown, IDC_DESTINATION), 1);
        EXPECT_EQ(Rows(shown, IDC_VOLUME_CONTROL), kRecordingControls);
        EXPECT_EQ(Chosen(shown, IDC_VOLUME_CONTROL), 1);
        Press(shown, IDOK);
      });
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->mixer_destination, 1);
  EXPECT_EQ(kept->mixer_control, 1);
  // Step is 200, the amount that AskLevel kept, so both modes share one kept amount.
  EXPECT_EQ(kept->step, 200);
}

// With no destinations and no controls, both lists are empty and OK still returns index 0 for
// each, with the default step of 1.
TEST(SoundDialogWithoutMixerTest, EmptyListsGiveTheFirstLine) {
  OwnerWindow owner;
  SoundDialog dialog({}, [](int) { return std::vector<std::wstring>{}; });
  ASSERT_TRUE(dialog.Create(owner.hwnd()));
  const auto values = DriveModal(
      SoundDialog::kClassName, [&] { return dialog.AskStep(); },
      [&](HWND shown) {
        EXPECT_TRUE(Rows(shown, IDC_DESTINATION).empty());
        EXPECT_TRUE(Rows(shown, IDC_VOLUME_CONTROL).empty());
        Press(shown, IDOK);
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->mixer_destination, 0);
  EXPECT_EQ(values->mixer_control, 0);
  EXPECT_EQ(values->step, 1);
}

}  // namespace
}  // namespace zorvik
