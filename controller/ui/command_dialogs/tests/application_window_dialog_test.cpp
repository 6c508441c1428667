// TKV_APPRAB on the Wine display: its texts, the window picker and its refusal without a class.
#include "controller/ui/command_dialogs/application_window_dialog.h"

#include <gtest/gtest.h>

#include "common/ui/testing/dialog_driver.h"
#include "common/ui/testing/foreground_capture_checks.h"
#include "controller/ui/command_dialogs/key_dialogs_res.h"
#include "controller/ui/command_dialogs/parameter_dialog_res.h"

namespace zorvik {
namespace {

// The window class that DriveModal waits for before it hands the shown dialog to the script.
constexpr wchar_t kClass[] = L"TKV_APPRAB";

// Checks the static texts and the defaults. Then checks that OK with an empty class field is
// refused and the dialog stays open, so only Cancel closes it and Ask gives nothing.
TEST(ApplicationWindowDialogTest, ShowsItsTextsAndRefusesOkWithoutAWindowClass) {
  ApplicationWindowDialog dialog;
  const auto values = DriveModal(
      kClass, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Работа с приложениями");
        EXPECT_EQ(TextOf(shown, IDC_PICK_HINT1),
                  L"Запустите необходимое приложение  нажмите мышкой по окну, в которое будет "
                  L"посылаться  команда");
        EXPECT_EQ(TextOf(shown, IDC_PICK_HINT3),
                  L"включить стандартный скин) В дальнейшем поиск окна осуществляется по классу, а "
                  L"не по заголовку");
        EXPECT_EQ(TextOf(shown, IDC_SEARCH_HINT2),
                  L"что класс окна был найден неверно, это обычно бывает с окнами имеющие скины. "
                  L"Попробуйти переключить ");
        EXPECT_EQ(TextOf(shown, IDC_COMMAND_NAME_LABEL), L"Имя команды");
        EXPECT_EQ(TextOf(shown, IDC_PLAIN_SEARCH), L"Обычный метод поиска класса окна");
        EXPECT_EQ(TextOf(shown, IDC_SKIN_SEARCH), L"Метод поиска окна имеющий скин (шкуру)");
        EXPECT_TRUE(Ticked(shown, IDC_PLAIN_SEARCH));
        EXPECT_EQ(TextOf(shown, IDC_REPEAT), L"Повтор нажатия");
        EXPECT_FALSE(Ticked(shown, IDC_REPEAT));
        // The caption field is read-only but the class field is not, so a class can also be typed
        // or corrected by hand.
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(shown, IDC_WINDOW_CAPTION), GWL_STYLE) & ES_READONLY);
        EXPECT_FALSE(GetWindowLongW(GetDlgItem(shown, IDC_WINDOW_CLASS), GWL_STYLE) & ES_READONLY);
        PauseForScreenshot("apprab");

        // Stops the script at once if the helper hit a fatal failure, instead of going on to press
        // Cancel.
        ASSERT_NO_FATAL_FAILURE(ExpectOkRefusedWithoutAWindowClass(shown));
        EXPECT_TRUE(IsWindowVisible(shown));
        // The refused OK leaves the class field as empty as it was.
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CLASS), L"");
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });
  EXPECT_FALSE(values.has_value());
}

// The test window stays in the foreground while the dialog opens, and the picker has to take its
// class and caption from it.
TEST(ApplicationWindowDialogTest, TakesAnyForegroundWindowAndGivesItsClassAndTheName) {
  // A window of the test's own, as the program's main window would be: this dialog takes it.
  HWND window = MakeTestWindow(L"ZorvikAppWindow", L"Приложение", 600, 200);
  ApplicationWindowDialog dialog;
  const auto values = DriveModal(
      kClass, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // The script goes on only once the class field reflects the test window; the caption is
        // then checked against it.
        ASSERT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, window, L"ZorvikAppWindow"));
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CAPTION), L"Приложение");
        // With the dialog itself in the foreground again, OK must still return the class picked
        // from the test window, as the checks after the loop show.
        SetForegroundWindow(shown);
        Type(shown, IDC_WINDOW_UPPER_TEXT, L"Следующий трек");
        // Row 2 of the delay list comes back as delay 2.
        Choose(shown, IDC_DELAY, 2);
        EXPECT_TRUE(Press(shown, IDOK));
      });
  // Destroyed only after the modal loop has ended, since the window belongs to this thread.
  DestroyWindow(window);
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->window_class, L"ZorvikAppWindow");
  EXPECT_EQ(values->command_name, L"Следующий трек");
  EXPECT_EQ(values->timing.delay, 2);
  // Repeat is never clicked, so it comes back false.
  EXPECT_FALSE(values->timing.repeat);
}

}  // namespace
}  // namespace zorvik
