// The module dialog TKV_MODULE on the Wine display: what it shows of a module, the choice it
// gives, and the values it keeps between openings.
#include "controller/ui/command_dialogs/module_dialog.h"

#include <gtest/gtest.h>

#include "common/testing/test_bitmap.h"
#include "controller/ui/command_dialogs/module_dialog_res.h"
#include "controller/ui/command_dialogs/tests/general_dialogs_driver.h"

namespace zorvik {
namespace {

using namespace dialog_driver;

// Builds details with the given application, command names and icon bytes; the author, file name
// and version are fixed. has_icon is 1 only when icon is not empty. lists gets five columns of
// equal length, the first holding the names and the other four a fixed value per row, so three
// names give three rows in each column.
ModuleDetails Module(const std::wstring& application, std::vector<std::wstring> names,
                     std::string icon) {
  ModuleDetails details;
  details.file_name = L"winamp.ZUL";
  CommandModule& module = details.module;
  // Version 1.2 is stored as Extended80 and shown as "1,2" under the Russian locale.
  module.header.ver_module = Extended80::FromDouble(1.2);
  module.header.has_icon = icon.empty() ? 0 : 1;
  module.icon = std::move(icon);
  module.application = application;
  module.author = L"Иван Петров";
  const size_t count = names.size();
  module.lists = {std::move(names), std::vector<std::wstring>(count, L"Winamp v1.x"),
                  std::vector<std::wstring>(count, L"273"), std::vector<std::wstring>(count, L"0"),
                  std::vector<std::wstring>(count, L"0")};
  return details;
}

// The picture the icon control shows: its size and the colour of its middle pixel.
struct Picture {
  // The zero size and CLR_INVALID stay in place when the control holds no bitmap.
  int width = 0, height = 0;
  COLORREF middle = CLR_INVALID;
};

// Gets the bitmap from the icon control with STM_GETIMAGE. With no bitmap, or if GetObjectW fails,
// the empty Picture is returned. Otherwise the bitmap is selected into a memory DC to read its
// middle pixel, and the old object is put back before the DC is deleted.
Picture PictureOf(HWND dialog) {
  const auto bitmap = reinterpret_cast<HBITMAP>(
      SendDlgItemMessageW(dialog, IDC_MODULE_ICON, STM_GETIMAGE, IMAGE_BITMAP, 0));
  Picture picture;
  BITMAP info = {};
  if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return picture;
  picture.width = info.bmWidth;
  picture.height = info.bmHeight;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  picture.middle = GetPixel(dc, info.bmWidth / 2, info.bmHeight / 2);
  SelectObject(dc, old);
  DeleteDC(dc);
  return picture;
}

class ModuleDialogTest : public ::testing::Test {
 protected:
  // Runs one modal Ask on the same dialog_ each time, so the values kept by one call are seen by
  // the next.
  std::optional<ModuleChoice> Ask(const ModuleDetails& details,
                                  const std::function<void(HWND)>& script) {
    return DriveModal(
        ModuleCommandDialog::kClassName, [&] { return dialog_.Ask(details); }, script);
  }

  // owner_ is declared before dialog_, so it is built first and destroyed after the dialog.
  OwnerWindow owner_;
  ModuleCommandDialog dialog_;
};

TEST_F(ModuleDialogTest, ShowsTheModuleAndGivesTheChoice) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  const auto chosen = Ask(
      Module(L"Winamp", {L"Пауза", L"Громче.|звук", L"Стоп"}, TestBitmap(16, 16, 0x0000FF00)),
      [](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Добавление команды из внешнего модуля");
        EXPECT_EQ(TextOf(shown, IDC_APPLICATION_LABEL), L"Имя программы, которой управляет модуль:");
        EXPECT_EQ(TextOf(shown, IDC_APPLICATION), L"Winamp");
        EXPECT_EQ(TextOf(shown, IDC_AUTHOR_LABEL), L"Автор, создавший модуль:");
        EXPECT_EQ(TextOf(shown, IDC_AUTHOR), L"Иван Петров");
        EXPECT_EQ(TextOf(shown, IDC_VERSION_LABEL), L"Версия модуля");
        EXPECT_EQ(TextOf(shown, IDC_VERSION), L"1,2") << "the Russian locale's separator";
        EXPECT_EQ(TextOf(shown, IDC_COMMAND_COUNT_LABEL), L"Кол/во команд");
        EXPECT_EQ(TextOf(shown, IDC_COMMAND_COUNT), L"3");
        EXPECT_EQ(TextOf(shown, IDC_MODULE_FILE_LABEL), L"Физическое имя модуля:");
        EXPECT_EQ(TextOf(shown, IDC_MODULE_FILE), L"winamp.ZUL");
        const Picture picture = PictureOf(shown);
        // The 16 by 16 test icon is shown stretched to 80 by 80.
        EXPECT_EQ(picture.width, 80);
        EXPECT_EQ(picture.height, 80);
        EXPECT_EQ(picture.middle, RGB(0, 255, 0)) << "the icon, stretched";
        EXPECT_EQ(TextOf(shown, IDC_MODULE_COMMAND_LABEL),
                  L"Выберите команду управления приложением");
        EXPECT_EQ(Rows(shown, IDC_MODULE_COMMAND),
                  (std::vector<std::wstring>{L"Пауза", L"Громче.|звук", L"Стоп"}));
        EXPECT_EQ(Chosen(shown, IDC_MODULE_COMMAND), 0);
        const std::vector<std::wstring> delays = Rows(shown, IDC_DELAY);
        // The delay list has 41 rows, 0 to 40, so the row index equals the delay.
        ASSERT_EQ(delays.size(), 41u);
        EXPECT_EQ(delays.front(), L"0");
        EXPECT_EQ(delays.back(), L"40");
        EXPECT_EQ(Chosen(shown, IDC_DELAY), 0);
        EXPECT_EQ(TextOf(shown, IDC_REPEAT), L"Повтор этой команды");
        EXPECT_TRUE(Ticked(shown, IDC_REPEAT));
        EXPECT_EQ(TextOf(shown, IDC_SHOW_COMMAND_INFO),
                  L"Показывать информационное табло с именем команды при выполнении");
        EXPECT_TRUE(Ticked(shown, IDC_SHOW_COMMAND_INFO));
        EXPECT_EQ(TextOf(shown, IDOK), L"Ок");
        EXPECT_EQ(TextOf(shown, IDCANCEL), L"Отмена");
        ExpectTextsFit(shown);
        PauseForScreenshot("TKV_MODULE");
        Choose(shown, IDC_MODULE_COMMAND, 1);
        Choose(shown, IDC_DELAY, 5);
        Click(shown, IDC_REPEAT);
        Click(shown, IDC_SHOW_COMMAND_INFO);
        Press(shown, IDOK);
      });
  ASSERT_TRUE(chosen.has_value());
  // command is the index of the chosen row, here "Громче.|звук".
  EXPECT_EQ(chosen->command, 1);
  EXPECT_EQ(chosen->delay, 5);
  EXPECT_FALSE(chosen->repeat);
  EXPECT_FALSE(chosen->show_info);
}

// The delay, repeat and show-info values carry over to the next module, while the texts, the
// command list and the icon come from each module's details.
TEST_F(ModuleDialogTest, KeepsTheGeneralValuesAndCancelChangesNothing) {
  ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  Ask(Module(L"Winamp", {L"Пауза", L"Стоп"}, TestBitmap(16, 16)), [](HWND shown) {
    Choose(shown, IDC_DELAY, 5);
    Click(shown, IDC_SHOW_COMMAND_INFO);
    Press(shown, IDOK);
  });
  // An empty icon string makes has_icon 0, so the dialog shows no picture.
  const ModuleDetails other = Module(L"Плеер", {L"Вперёд"}, "");
  const auto cancelled = Ask(other, [](HWND shown) {
    EXPECT_EQ(TextOf(shown, IDC_APPLICATION), L"Плеер");
    EXPECT_EQ(Rows(shown, IDC_MODULE_COMMAND), std::vector<std::wstring>{L"Вперёд"});
    // The command choice starts again at row 0 for each module.
    EXPECT_EQ(Chosen(shown, IDC_MODULE_COMMAND), 0);
    EXPECT_EQ(PictureOf(shown).width, 0) << "no icon, no picture";
    EXPECT_EQ(Chosen(shown, IDC_DELAY), 5);
    EXPECT_TRUE(Ticked(shown, IDC_REPEAT));
    EXPECT_FALSE(Ticked(shown, IDC_SHOW_COMMAND_INFO));
    Choose(shown, IDC_DELAY, 9);
    Click(shown, IDC_REPEAT);
    Press(shown, IDCANCEL);
  });
  EXPECT_FALSE(cancelled.has_value());
  // The close box, like Cancel, gives no value and keeps none of the edits.
  const auto closed = Ask(other, [](HWND shown) {
    EXPECT_EQ(Chosen(shown, IDC_DELAY), 5) << "Cancel kept nothing";
    EXPECT_TRUE(Ticked(shown, IDC_REPEAT));
    Click(shown, IDC_SHOW_COMMAND_INFO);
    CloseBox(shown);
  });
  EXPECT_FALSE(closed.has_value());
  // An OK with no edits returns the values kept by the first OK.
  const auto chosen = Ask(other, [](HWND shown) { Press(shown, IDOK); });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->delay, 5);
  EXPECT_TRUE(chosen->repeat);
  EXPECT_FALSE(chosen->show_info) << "the close box kept nothing";
}

}  // namespace
}  // namespace zorvik
