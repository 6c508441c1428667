// The maker's module-information dialogs on the Wine display: the module information
// (TKV_Autor) with its icon, the transparent colour picked from the enlarged icon (TKV_Color),
// and the error list (TKV_ERROR).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/testing/file_chooser.h"
#include "maker/ui/dialogs/colour_dialog.h"
#include "maker/ui/dialogs/error_dialog.h"
#include "maker/ui/dialogs/module_info_dialog.h"
#include "maker/ui/dialogs/module_info_res.h"
#include "maker/ui/dialogs/tests/maker_dialogs_driver.h"

namespace zorvik {
namespace {

// A 16 x 16 BMP file image (24 bits, bottom-up) whose pixel (x, y) has the colour
// `colour(x, y)` (0x00BBGGRR).
template <class Colour>
std::string PatternBitmap(Colour colour) {
  // The image is built in memory: 54 header bytes (a 14-byte file header and a 40-byte info
  // header), then 16 rows of pixels. `put` appends a value in little-endian order over `bytes`
  // bytes.
  std::string bmp = "BM";
  auto put = [&bmp](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bmp += static_cast<char>(value >> (8 * i));
  };
  // A row of 48 bytes is already a multiple of 4, so no row padding is needed.
  constexpr int kRow = 16 * 3;
  // The file size is 54 + 48 × 16 = 822 bytes, and the pixel data starts at offset 54.
  put(54 + kRow * 16, 4);
  put(0, 4);
  put(54, 4);
  // The info header is 40 bytes. The width and height are both 16, and the positive height makes
  // the image bottom-up.
  put(40, 4);
  put(16, 4);
  put(16, 4);
  // One plane, 24 bits per pixel, no compression, 768 image bytes, 2835 pixels per metre (72 dpi)
  // on both axes, and no palette.
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(kRow * 16, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  // The first stored row is the bottom one, y = 15.
  for (int y = 15; y >= 0; --y) {
    for (int x = 0; x < 16; ++x) {
      const uint32_t c = colour(x, y);
      // A COLORREF keeps red in its low byte, but a BMP pixel is stored as blue, green, red.
      bmp += static_cast<char>((c >> 16) & 0xFF);  // blue
      bmp += static_cast<char>((c >> 8) & 0xFF);   // green
      bmp += static_cast<char>(c & 0xFF);          // red
    }
  }
  return bmp;
}

// Every pixel its own colour: red from x, green from y.
COLORREF PixelColour(int x, int y) { return RGB(x * 16 + 8, y * 16 + 8, 0x40); }
// Red goes up by 16 with each x and green with each y, so each of the 256 pixels is a different
// colour. For example, (3, 5) is RGB(56, 88, 64).
std::string GradientIcon() { return PatternBitmap(PixelColour); }
std::string PlainIcon(COLORREF colour) {
  return PatternBitmap([colour](int, int) { return colour; });
}
std::string LargeBitmap() {
  // Starts from a plain 16 × 16 image and patches its header.
  std::string bmp = PlainIcon(RGB(1, 2, 3));
  // The same header but 32 x 32: width and height, and pixels enough for them.
  bmp[18] = 32;
  bmp[22] = 32;
  // 32 rows of 96 bytes make 3072 pixel bytes, 3126 bytes in all. The added bytes are zero.
  bmp.resize(54 + 32 * 3 * 32, '\0');
  return bmp;
}

COLORREF ScreenPixel(POINT at) {
  // The pixel is read through the whole screen's device context, which is released again
  // afterwards.
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// The colour the swatch `control` is painted in.
COLORREF SwatchColour(HWND dialog, int control) {
  RECT box;
  GetWindowRect(GetDlgItem(dialog, control), &box);
  // The centre of the swatch is sampled so that its border cannot affect the colour read.
  return ScreenPixel({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

// Whether the swatch shows `colour` (once painted).
::testing::AssertionResult ShowsColour(HWND dialog, int control, COLORREF colour) {
  COLORREF shown = CLR_INVALID;
  // The swatch may not be painted yet, so it is polled for up to 2000 ms. `shown` keeps the last
  // colour read for the failure message.
  if (WaitFor([&] { return (shown = SwatchColour(dialog, control)) == colour; }, 2000)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the swatch shows 0x" << std::hex << shown;
}

bool IsEnabled(HWND dialog, int control) {
  return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE;
}

// The size of the picture a static control shows; 0 x 0 for none.
SIZE PictureSize(HWND dialog, int control) {
  // STM_GETIMAGE gives the bitmap set on the static control, and GetObjectW reads its size.
  const auto bitmap = reinterpret_cast<HBITMAP>(
      SendDlgItemMessageW(dialog, control, STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP info = {};
  if (!bitmap || !GetObjectW(bitmap, sizeof info, &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

// Chooses `path` in the open dialog the button `button` opens.
void LoadThroughChooser(HWND dialog, int button, const std::wstring& path,
                        const std::wstring& filter) {
  Click(dialog, button);
  const HWND chooser = WaitForFileChooser(dialog);
  // A failed ASSERT here returns only from this helper, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_NE(chooser, nullptr);
  const std::vector<std::wstring> filters = Rows(chooser, kFileFilterList);
  ASSERT_FALSE(filters.empty());
  EXPECT_EQ(filters[0], filter);
  ASSERT_TRUE(ChooseFile(chooser, path));
}

class ModuleInfoDialogTest : public ::testing::Test {
 protected:
  // Gives what ModuleInfoDialog::Edit returns. The tests expect false when the information was
  // only looked at, and true when it was changed.
  bool Edit(ModuleInfo& info, const std::function<void(HWND)>& script) {
    return DriveModal(
        ModuleInfoDialog::kClassName, [&] { return dialog_.Edit(info); }, script);
  }

  ScratchFolder folder_;
  ColourDialog colours_;
  // dialog_ is built from colours_, so colours_ must be declared above it: members are initialised
  // in declaration order.
  ModuleInfoDialog dialog_{colours_};
};

TEST_F(ModuleInfoDialogTest, ShowsAndEditsTheInformation) {
  ModuleInfo info;
  info.author = L"Иван";
  info.application = L"Winamp";
  info.version = 1.5;
  info.mark = L"черновик";
  // A copy to compare against once the look-only show is closed.
  const ModuleInfo unchanged = info;
  // Looked at and closed: nothing changed.
  EXPECT_FALSE(Edit(info, [&](HWND shown) {
    EXPECT_EQ(WindowTextOf(shown), L"Сведения о модуле *.Zul");
    EXPECT_EQ(TextOf(shown, IDC_AUTHOR_GROUP), L"Авторские сведения");
    EXPECT_EQ(TextOf(shown, IDC_AUTHOR_LABEL),
              L"Имя/псевдоним автора модуля (будет отображаться в Zorvik)");
    EXPECT_EQ(TextOf(shown, IDC_OTHER_GROUP), L"Другие сведения");
    EXPECT_EQ(TextOf(shown, IDC_APPLICATION_LABEL1),
              L"Какой программой будет управлять модуль(это значение будет отображаться");
    EXPECT_EQ(TextOf(shown, IDC_APPLICATION_LABEL2), L"в списке команд Zorvik)");
    EXPECT_EQ(TextOf(shown, IDC_VERSION_LABEL), L"Версия Вашего модуля");
    EXPECT_EQ(TextOf(shown, IDC_NOTES_LABEL), L"Заметки файла (не будет отображаться в Zorvik)");
    EXPECT_EQ(TextOf(shown, IDC_ICON_GROUP), L"Пиктограмма");
    EXPECT_EQ(TextOf(shown, IDC_ICON_LABEL),
              L"Пиктограмма BMP (будет отображаться в списках команд Zorvik))");
    EXPECT_EQ(TextOf(shown, IDC_TRANSPARENT), L"Прозрачный цвет");
    EXPECT_EQ(TextOf(shown, IDCANCEL), L"Закрыть");
    // Close is the only button. The later tests show that closing with it still keeps the edits.
    EXPECT_EQ(GetDlgItem(shown, IDOK), nullptr) << "the only button";
    EXPECT_EQ(TextOf(shown, IDC_AUTHOR), L"Иван");
    EXPECT_EQ(TextOf(shown, IDC_APPLICATION), L"Winamp");
    // The version 1.5 is shown with two decimals and the "ver" suffix.
    EXPECT_EQ(TextOf(shown, IDC_VERSION), L"1,50ver") << "the Russian locale's separator";
    EXPECT_EQ(TextOf(shown, IDC_NOTES), L"черновик");
    // No icon: the switch is off and disabled, and so is "Выбрать"; the swatch is black.
    EXPECT_FALSE(IsEnabled(shown, IDC_TRANSPARENT));
    EXPECT_FALSE(IsEnabled(shown, IDC_CHOOSE_COLOUR));
    EXPECT_TRUE(ShowsColour(shown, IDC_COLOUR_SWATCH, RGB(0, 0, 0)));
    ExpectTextsFit(shown);
    Shot(shown, L"maker_TKV_Autor");
    EXPECT_TRUE(Press(shown, IDCANCEL));
  }));
  EXPECT_EQ(info, unchanged);

  // Typing counts, and the version is read back from its field.
  EXPECT_TRUE(Edit(info, [&](HWND shown) {
    Type(shown, IDC_APPLICATION, L"AIMP");
    // The text is read back with a dot as the separator and the suffix dropped, giving 2.25.
    Type(shown, IDC_VERSION, L"2.25ver");
    EXPECT_TRUE(Press(shown, IDCANCEL));
  }));
  EXPECT_EQ(info.application, L"AIMP");
  EXPECT_DOUBLE_EQ(info.version, 2.25);
  EXPECT_EQ(info.author, L"Иван");
  // A key typed into the author or the notes field (a multi-line edit, whose text set from
  // outside would not tell) counts as well.
  for (int field : {IDC_AUTHOR, IDC_NOTES}) {
    EXPECT_TRUE(Edit(info, [&](HWND shown) {
      // The field's length is taken before the key is typed, to place the caret at the end and to
      // check that the text grows by one.
      const size_t before = TextOf(shown, field).size();
      ASSERT_TRUE(FocusOn(shown, field));
      // After the dialog has selected the whole text for the focus: the caret to the end.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      SendDlgItemMessageW(shown, field, EM_SETSEL, before, before);
      StrokeKey(VK_SPACE);
      EXPECT_TRUE(WaitFor([&] { return TextOf(shown, field).size() == before + 1; }));
      EXPECT_TRUE(Press(shown, IDCANCEL));
    })) << field;
  }
  // The space ends up at the end of both fields.
  EXPECT_EQ(info.author, L"Иван ");
  EXPECT_EQ(info.mark, L"черновик ");
}

TEST_F(ModuleInfoDialogTest, LoadsA16x16IconAndRefusesAnyOtherSize) {
  const std::wstring icon_path = folder_.Write(L"icon.bmp", GradientIcon());
  const std::wstring large_path = folder_.Write(L"large.bmp", LargeBitmap());
  ModuleInfo info;
  EXPECT_TRUE(Edit(info, [&](HWND shown) {
    // Wrapped so that a failed ASSERT inside the helper stops this script too.
    ASSERT_NO_FATAL_FAILURE(LoadThroughChooser(shown, IDC_LOAD_ICON, icon_path, L"Bitmaps 16x16 (*.bmp)"));
    EXPECT_TRUE(WaitFor([&] { return IsEnabled(shown, IDC_TRANSPARENT); }));
    EXPECT_EQ(PictureSize(shown, IDC_ICON_PICTURE).cx, 16);
    // Loading an icon enables the switch but leaves it unticked, so the colour button stays
    // disabled.
    EXPECT_FALSE(IsEnabled(shown, IDC_CHOOSE_COLOUR)) << "the switch is still clear";
    Shot(shown, L"maker_TKV_Autor_icon");
    EXPECT_TRUE(Press(shown, IDCANCEL));
  }));
  // The stored icon is the file's bytes, unchanged.
  EXPECT_EQ(info.icon, GradientIcon());
  EXPECT_FALSE(info.skip_color);

  EXPECT_TRUE(Edit(info, [&](HWND shown) {
    EXPECT_TRUE(IsEnabled(shown, IDC_TRANSPARENT));
    Click(shown, IDC_LOAD_ICON);
    const HWND chooser = WaitForFileChooser(shown);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(ChooseFile(chooser, large_path));
    // After the 32 × 32 file is chosen, the refusal box is found by its "Несоответствие" caption.
    const HWND box = WaitForVisible(L"#32770", L"Несоответствие");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, 0xFFFF), L"Рисунок не в разрешении 16х16 пикселей");
    EXPECT_TRUE(ShowsErrorIcon(box));
    Shot(box, L"maker_TKV_Autor_refused_icon");
    EXPECT_TRUE(Press(box, IDOK));
    // After the refusal the switch is disabled and the picture is gone.
    EXPECT_FALSE(IsEnabled(shown, IDC_TRANSPARENT));
    EXPECT_EQ(PictureSize(shown, IDC_ICON_PICTURE).cx, 0);
    EXPECT_TRUE(Press(shown, IDCANCEL));
  }));
  EXPECT_EQ(info.icon, "") << "the refused picture clears the icon";
}

TEST_F(ModuleInfoDialogTest, TheSwitchGuardsTheColourChoiceAndClearingTheIconTurnsItOff) {
  ModuleInfo info;
  info.icon = GradientIcon();
  // The icon is present and skip_color keeps its default false, so the switch starts enabled but
  // clear.
  info.color = static_cast<int32_t>(RGB(10, 20, 30));
  EXPECT_TRUE(Edit(info, [&](HWND shown) {
    EXPECT_TRUE(IsEnabled(shown, IDC_TRANSPARENT));
    EXPECT_FALSE(IsEnabled(shown, IDC_CHOOSE_COLOUR));
    EXPECT_TRUE(ShowsColour(shown, IDC_COLOUR_SWATCH, RGB(10, 20, 30)));
    // Three clicks leave the switch ticked, and that state is stored as skip_color.
    Click(shown, IDC_TRANSPARENT);
    EXPECT_TRUE(WaitFor([&] { return IsEnabled(shown, IDC_CHOOSE_COLOUR); }));
    Click(shown, IDC_TRANSPARENT);
    EXPECT_TRUE(WaitFor([&] { return !IsEnabled(shown, IDC_CHOOSE_COLOUR); }));
    Click(shown, IDC_TRANSPARENT);
    EXPECT_TRUE(WaitFor([&] { return IsEnabled(shown, IDC_CHOOSE_COLOUR); }));
    EXPECT_TRUE(Press(shown, IDCANCEL));
  })) << "toggling the switch";
  EXPECT_TRUE(info.skip_color);

  EXPECT_TRUE(Edit(info, [&](HWND shown) {
    EXPECT_TRUE(Ticked(shown, IDC_TRANSPARENT));
    EXPECT_TRUE(IsEnabled(shown, IDC_CHOOSE_COLOUR));
    // Clearing the icon both unticks and disables the switch.
    Click(shown, IDC_CLEAR_ICON);
    EXPECT_TRUE(WaitFor([&] { return !IsEnabled(shown, IDC_TRANSPARENT); }));
    EXPECT_FALSE(Ticked(shown, IDC_TRANSPARENT));
    EXPECT_FALSE(IsEnabled(shown, IDC_CHOOSE_COLOUR));
    EXPECT_TRUE(Press(shown, IDCANCEL));
  }));
  EXPECT_EQ(info.icon, "");
  // The cleared icon also sets skip_color back to false.
  EXPECT_FALSE(info.skip_color);
}

// Clicks the screen at `at` (screen coordinates) with the left button.
void ClickAt(POINT at) {
  // The cursor move is awaited before the click. mouse_event without a move flag presses at the
  // current cursor position.
  SetCursorPos(at.x, at.y);
  EXPECT_TRUE(WaitFor([&] {
    POINT now = {};
    GetCursorPos(&now);
    return now.x == at.x && now.y == at.y;
  }));
  // The pause gives the move time to reach the window under the cursor before the button goes
  // down.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

// The screen point (x, y) of the enlarged icon's client area.
POINT OnPicture(HWND dialog, int x, int y) {
  POINT at = {x, y};
  // Turns a point in the enlarged icon's client coordinates into screen coordinates.
  ClientToScreen(GetDlgItem(dialog, IDC_ZOOMED_ICON), &at);
  return at;
}

TEST_F(ModuleInfoDialogTest, TheColourIsPickedFromThePixelUnderTheClick) {
  ModuleInfo info;
  info.icon = GradientIcon();
  info.skip_color = true;
  EXPECT_TRUE(Edit(info, [&](HWND shown) {
    Click(shown, IDC_CHOOSE_COLOUR);
    const HWND picker = WaitForVisible(ColourDialog::kClassName);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(WindowTextOf(picker), L"Выбор цвета прозрачности");
    EXPECT_EQ(TextOf(picker, IDC_CLICK_HINT), L"Кликните мышкой в нужный цвет");
    EXPECT_EQ(TextOf(picker, IDOK), L"OK");
    EXPECT_EQ(TextOf(picker, IDCANCEL), L"Отмена");
    RECT client;
    GetClientRect(GetDlgItem(picker, IDC_ZOOMED_ICON), &client);
    // 384 = 16 × 24, so each icon pixel is drawn as a 24 × 24 block.
    EXPECT_EQ(client.right, 384);
    EXPECT_EQ(client.bottom, 384);
    EXPECT_EQ(PictureSize(picker, IDC_ZOOMED_ICON).cx, 384);
    // info.color was never set, so the picker starts with a black swatch.
    EXPECT_TRUE(ShowsColour(picker, IDC_PICKED_SWATCH, RGB(0, 0, 0))) << "the current colour";
    ExpectTextsFit(picker);
    SetForegroundWindow(picker);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == picker; }));
    // The enlarged picture is crisp: both ends of one icon pixel show its colour.
    for (POINT at : {OnPicture(picker, 24 * 3, 24 * 5), OnPicture(picker, 24 * 3 + 23, 24 * 5 + 23)}) {
      EXPECT_TRUE(WaitFor([&] { return ScreenPixel(at) == PixelColour(3, 5); }, 2000));
    }
    // (x div 24, y div 24): the last screen pixel of icon pixel (2, 9), then the first of (15, 0).
    ClickAt(OnPicture(picker, 71, 239));
    EXPECT_TRUE(ShowsColour(picker, IDC_PICKED_SWATCH, PixelColour(2, 9)));
    Shot(picker, L"maker_TKV_Color");
    ClickAt(OnPicture(picker, 360, 0));
    EXPECT_TRUE(ShowsColour(picker, IDC_PICKED_SWATCH, PixelColour(15, 0)));
    EXPECT_TRUE(Press(picker, IDOK));
    // OK carries the picked colour back to the module dialog's swatch, and Close then stores it in
    // info.color.
    EXPECT_TRUE(ShowsColour(shown, IDC_COLOUR_SWATCH, PixelColour(15, 0)));
    EXPECT_TRUE(Press(shown, IDCANCEL));
  }));
  EXPECT_EQ(info.color, static_cast<int32_t>(PixelColour(15, 0)));

  // A colour picked but cancelled changes nothing.
  EXPECT_FALSE(Edit(info, [&](HWND shown) {
    Click(shown, IDC_CHOOSE_COLOUR);
    const HWND picker = WaitForVisible(ColourDialog::kClassName);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(ShowsColour(picker, IDC_PICKED_SWATCH, PixelColour(15, 0)));
    SetForegroundWindow(picker);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == picker; }));
    // Point (0, 0) falls in icon pixel (0, 0).
    ClickAt(OnPicture(picker, 0, 0));
    EXPECT_TRUE(ShowsColour(picker, IDC_PICKED_SWATCH, PixelColour(0, 0)));
    EXPECT_TRUE(Press(picker, IDCANCEL));
    EXPECT_TRUE(Press(shown, IDCANCEL));
  }));
  // The colour from the earlier show is kept.
  EXPECT_EQ(info.color, static_cast<int32_t>(PixelColour(15, 0)));
}

TEST(ErrorDialogTest, ShowsTheLinesUnderTheCallersCaption) {
  ErrorDialog dialog;
  // The third line has 120 extra characters so that it is wider than the list.
  const std::vector<std::wstring> lines = {
      L"FATAL ERROR: В проекте нет ни одной команды",
      L"ERROR: Строка 3: неизвестное сообщение WM_FOO",
      L"WARNING: Строка 5: пустое название команды " + std::wstring(120, L'ж')};
  // Show returns nothing, so the lambda returns 0 to give DriveModal a value.
  DriveModal(
      ErrorDialog::kClassName, [&] { dialog.Show(L"Ошибки проекта", lines); return 0; },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Ошибки проекта");
        EXPECT_EQ(TextOf(shown, IDCANCEL), L"Закрыть");
        HWND list = GetDlgItem(shown, IDC_ERROR_LINES);
        ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
        // LB_GETTEXT takes no buffer size, so 256 characters must hold lines[1].
        wchar_t line[256] = {};
        SendMessageW(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(line));
        EXPECT_EQ(std::wstring(line), lines[1]);
        RECT box;
        GetClientRect(list, &box);
        // A horizontal extent wider than the client area makes the long line reachable by
        // horizontal scrolling.
        EXPECT_GT(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0), box.right)
            << "the long line can be scrolled to";
        Shot(shown, L"maker_TKV_ERROR");
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });
  // Shown again with other lines: only those.
  DriveModal(
      ErrorDialog::kClassName, [&] { dialog.Show(L"Другое", {L"ERROR: одна"}); return 0; },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Другое");
        // Only the one new line is listed; the three from the earlier show are gone.
        EXPECT_EQ(SendDlgItemMessageW(shown, IDC_ERROR_LINES, LB_GETCOUNT, 0, 0), 1);
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });
}

}  // namespace
}  // namespace zorvik
