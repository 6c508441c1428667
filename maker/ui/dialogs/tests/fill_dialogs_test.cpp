// The maker's dialogs that fill the command table, on the Wine display: a number fill
// (TKV_Param), a row count (TKV_ADD1), lines (TKV_STRINGS) and the new project's kind (TKV_NEW).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1251.h"
#include "common/ui/testing/file_chooser.h"
#include "maker/core/module_project.h"
#include "maker/ui/dialogs/add_rows_dialog.h"
#include "maker/ui/dialogs/fill_dialogs_res.h"
#include "maker/ui/dialogs/lines_dialog.h"
#include "maker/ui/dialogs/new_project_dialog.h"
#include "maker/ui/dialogs/number_fill_dialog.h"
#include "maker/ui/dialogs/tests/maker_dialogs_driver.h"

namespace zorvik {
namespace {

// ---- TKV_Param

TEST(NumberFillDialogTest, CaptionedByTheCallerAndResetBeforeEachShow) {
  // One dialog object is used for all three shows, so the second and third shows can check what
  // Ask resets and what it keeps from the earlier answer.
  NumberFillDialog dialog;
  // DriveModal runs Ask's modal loop on this thread while the lambda drives the shown window from
  // a second thread. Its result is what Ask returns: an optional fill, which the last show in this
  // test finds empty after Cancel.
  const auto fill = DriveModal(
      NumberFillDialog::kClassName,
      [&] { return dialog.Ask(L"Заполнение iParam", L"iParam"); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Заполнение iParam");
        EXPECT_EQ(TextOf(shown, IDC_VALUE_LABEL), L"iParam");
        EXPECT_EQ(TextOf(shown, IDC_VALUE_GROUP), L"Заданное значение");
        EXPECT_EQ(TextOf(shown, IDC_METHOD_GROUP), L"Метод заполнения");
        EXPECT_EQ(TextOf(shown, IDC_STEP_SAME), L"Обычным образом");
        EXPECT_EQ(TextOf(shown, IDC_STEP_INCREASE), L"Каждое следуещее увеличивается на");
        EXPECT_EQ(TextOf(shown, IDC_STEP_DECREASE), L"Каждое следуещее уменшается на");
        EXPECT_EQ(TextOf(shown, IDC_INCREASE_TAIL), L"значений от заданного");
        // On the first show the "same" method is ticked, the start value is 0 and both steps are
        // 1.
        EXPECT_TRUE(Ticked(shown, IDC_STEP_SAME));
        EXPECT_EQ(TextOf(shown, IDC_START_VALUE), L"0");
        EXPECT_EQ(TextOf(shown, IDC_INCREASE), L"1");
        EXPECT_EQ(TextOf(shown, IDC_DECREASE), L"1");
        ExpectTextsFit(shown);
        // Both values are typed before the method is clicked, so OK reads them together with the
        // decrease method.
        Type(shown, IDC_START_VALUE, L"100");
        Type(shown, IDC_DECREASE, L"5");
        Click(shown, IDC_STEP_DECREASE);
        // The tick may land only after Click returns, so it is polled with WaitFor before the
        // group is checked.
        ASSERT_TRUE(WaitFor([&] { return Ticked(shown, IDC_STEP_DECREASE); }));
        EXPECT_FALSE(Ticked(shown, IDC_STEP_SAME)) << "one group of radio buttons";
        Shot(shown, L"maker_TKV_Param");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  // OK gives start 100 and the decrease method with step 5. The increase step keeps its default of
  // 1 because its field was never typed into.
  ASSERT_TRUE(fill.has_value());
  EXPECT_EQ(fill->start, 100);
  EXPECT_EQ(fill->step, FillStep::kDecrease);
  EXPECT_EQ(fill->decrease, 5);
  EXPECT_EQ(fill->increase, 1);

  // The values go back to 0 and 1, the method stays; a value that is no whole number is refused.
  const auto next = DriveModal(
      NumberFillDialog::kClassName, [&] { return dialog.Ask(L"Заполнение wParam", L"wParam"); },
      [&](HWND shown) {
        // The caption and label follow the new arguments, and the fields are back to 0 and 1. The
        // decrease method picked last time is still ticked.
        EXPECT_EQ(WindowTextOf(shown), L"Заполнение wParam");
        EXPECT_EQ(TextOf(shown, IDC_VALUE_LABEL), L"wParam");
        EXPECT_EQ(TextOf(shown, IDC_START_VALUE), L"0");
        EXPECT_EQ(TextOf(shown, IDC_DECREASE), L"1");
        EXPECT_TRUE(Ticked(shown, IDC_STEP_DECREASE));
        Click(shown, IDC_STEP_INCREASE);
        // "2,5" is not a whole number, so OK brings up the "ERROR  " box, whose text names the
        // increase field. The dialog stays open until 3 is typed.
        Type(shown, IDC_INCREASE, L"2,5");
        Click(shown, IDOK);
        const std::wstring refusal = AnswerMessageBox(L"ERROR  ");
        EXPECT_NE(refusal.find(L"увеличивается на"), std::wstring::npos);
        EXPECT_TRUE(IsWindowVisible(shown));
        Type(shown, IDC_INCREASE, L"3");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(next.has_value());
  // The start comes back as 0 because the reset value was not typed over.
  EXPECT_EQ(next->start, 0);
  EXPECT_EQ(next->step, FillStep::kIncrease);
  EXPECT_EQ(next->increase, 3);
  // A show closed with Cancel gives an empty optional.
  EXPECT_FALSE(DriveModal(
                   NumberFillDialog::kClassName,
                   [&] { return dialog.Ask(L"Заполнение wParam", L"wParam"); },
                   [&](HWND shown) { EXPECT_TRUE(Press(shown, IDCANCEL)); })
                   .has_value());
}

// ---- TKV_ADD1

TEST(AddRowsDialogTest, TakesOneToAThousandRows) {
  AddRowsDialog dialog;
  const auto count = DriveModal(
      AddRowsDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Добавление строк");
        EXPECT_EQ(TextOf(shown, IDC_ROW_COUNT_LABEL), L"Количество добавляемых строк");
        // On the first show the count is 1.
        EXPECT_EQ(TextOf(shown, IDC_ROW_COUNT), L"1");
        ExpectTextsFit(shown);
        Shot(shown, L"maker_TKV_ADD1");
        // 0 and 1001 sit just outside the range 1 to 1000, the empty text is no number, and
        // 99999999999 is too large for a 32-bit integer. Each one gets the same message and leaves
        // the dialog open.
        for (const wchar_t* refused : {L"0", L"1001", L"", L"99999999999"}) {
          Type(shown, IDC_ROW_COUNT, refused);
          Click(shown, IDOK);
          EXPECT_EQ(AnswerMessageBox(L"ERROR  "),
                    L"Количество добавляемых строк должно быть от 1 до 1000")
              << refused;
          EXPECT_TRUE(IsWindowVisible(shown));
        }
        // The up arrow steps the count.
        Type(shown, IDC_ROW_COUNT, L"999");
        // The edit needs the keyboard focus for the up arrow to reach it. 999 stepped once gives
        // 1000, the top of the range.
        ASSERT_TRUE(FocusOn(shown, IDC_ROW_COUNT));
        StrokeKey(VK_UP);
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_ROW_COUNT) == L"1000"; }));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  // The accepted count comes back as an optional holding 1000.
  EXPECT_EQ(count, 1000);
  // The next show starts from the 1000 accepted last time rather than 1. The 7 typed before Cancel
  // is dropped.
  const auto kept = DriveModal(
      AddRowsDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(TextOf(shown, IDC_ROW_COUNT), L"1000");
        Type(shown, IDC_ROW_COUNT, L"7");
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });
  EXPECT_FALSE(kept.has_value());
}

// ---- TKV_STRINGS

void PutOnClipboard(HWND owner, const std::wstring& text) {
  // The clipboard is opened for `owner` and emptied before the text is put on it.
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  // The byte count includes the terminating null. For "Громче\r\nТише" that is (12 + 1) × 2 = 26
  // bytes, since wchar_t is 2 bytes on Windows.
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  // Once SetClipboardData succeeds the system owns the memory, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

TEST(LinesDialogTest, CleansUpTheLinesAndGivesThemWithTheFit) {
  LinesDialog dialog;
  const auto fill = DriveModal(
      LinesDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Добавление строк");
        EXPECT_EQ(TextOf(shown, IDC_OPEN_FILE), L"Открыть из файла");
        EXPECT_EQ(TextOf(shown, IDC_PASTE), L"Вставить из буфера");
        EXPECT_EQ(TextOf(shown, IDC_REMOVE_EMPTY), L"Удалить пустые строки");
        EXPECT_EQ(TextOf(shown, IDC_TRIM_BLANKS), L"Удалить пробелы вначале и в конце слов (если есть)");
        EXPECT_EQ(TextOf(shown, IDC_FIT_GROUP), L"Что делать если число строк добавляемых данных ");
        EXPECT_EQ(TextOf(shown, IDC_FIT_GROUP_MORE), L"и число строк команд в окне не равны");
        EXPECT_EQ(TextOf(shown, IDC_FIT_AS_IS), L"Добавить \"как есть\"");
        EXPECT_EQ(TextOf(shown, IDC_AS_IS_NOTE1), L"(лишние не усекутся,при недостающем усекутся");
        EXPECT_EQ(TextOf(shown, IDC_AS_IS_NOTE2), L"добавляемые данные)");
        EXPECT_EQ(TextOf(shown, IDC_FIT_ROWS), L"Подгонять число команд под число данных.");
        EXPECT_EQ(TextOf(shown, IDC_FIT_ROWS_NOTE), L"(лишние усекутся, а недостоющие добавяться)");
        // "As is" is the default fit on the first show.
        EXPECT_TRUE(Ticked(shown, IDC_FIT_AS_IS));
        ExpectTextsFit(shown);
        // The input has blanks around "Пауза", a line of three spaces, an empty line, and a tab
        // after "Стоп".
        Type(shown, IDC_LINES_TEXT, L"  Пауза \r\n   \r\n\r\nСтоп\t\r\n");
        Click(shown, IDC_REMOVE_EMPTY);
        // The line of spaces counts as empty and goes along with the truly empty line. The blanks
        // and the tab around the words stay.
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_LINES_TEXT) == L"  Пауза \r\nСтоп\t\r\n"; }));
        Click(shown, IDC_TRIM_BLANKS);
        // Trimming strips the spaces and the tab at both ends of each line and keeps the line
        // breaks.
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_LINES_TEXT) == L"Пауза\r\nСтоп\r\n"; }));
        // Pasted at the caret: the end of the text.
        PutOnClipboard(shown, L"Громче\r\nТише");
        ASSERT_TRUE(FocusOn(shown, IDC_LINES_TEXT));
        SendDlgItemMessageW(shown, IDC_LINES_TEXT, EM_SETSEL, 14, 14);
        Click(shown, IDC_PASTE);
        // The pasted text is added after the last break and brings no break of its own.
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_LINES_TEXT) == L"Пауза\r\nСтоп\r\nГромче\r\nТише"; }));
        Click(shown, IDC_FIT_ROWS);
        ASSERT_TRUE(WaitFor([&] { return Ticked(shown, IDC_FIT_ROWS); }));
        EXPECT_FALSE(Ticked(shown, IDC_FIT_AS_IS)) << "one group of radio buttons";
        Shot(shown, L"maker_TKV_STRINGS");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(fill.has_value());
  // The result is split at the line breaks into four lines, in the order shown, without the break
  // characters.
  EXPECT_EQ(fill->lines, (std::vector<std::wstring>{L"Пауза", L"Стоп", L"Громче", L"Тише"}));
  EXPECT_EQ(fill->fit, LinesFit::kFitRows);

  // Emptied at each show; the fit is kept.
  const auto empty = DriveModal(
      LinesDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // The text is emptied but the fit is kept. OK on an empty text still gives a fill, only
        // with no lines.
        EXPECT_EQ(TextOf(shown, IDC_LINES_TEXT), L"");
        EXPECT_TRUE(Ticked(shown, IDC_FIT_ROWS));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->lines.empty());
}

TEST(LinesDialogTest, OpensAWindows1251TextFileInPlaceOfTheText) {
  const ScratchFolder folder;
  // The file holds Windows-1251 bytes, with one CRLF break, one bare LF break and no final break.
  const std::wstring path = folder.Write(L"команды.txt", ToCp1251(L"Пауза\r\nСтоп\nЁлка"));
  LinesDialog dialog;
  const auto fill = DriveModal(
      LinesDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // This typed text is replaced by the file's contents, not added to.
        Type(shown, IDC_LINES_TEXT, L"прежний текст");
        Click(shown, IDC_OPEN_FILE);
        const HWND chooser = WaitForFileChooser(shown);
        ASSERT_NE(chooser, nullptr);
        const std::vector<std::wstring> filters = Rows(chooser, kFileFilterList);
        ASSERT_FALSE(filters.empty());
        // The first entry of the file type list is the text-file filter.
        EXPECT_EQ(filters[0], L"Текстовый файл");
        ASSERT_TRUE(ChooseFile(chooser, path));
        // After loading, every line ends in CRLF, the last one and the LF-only one included, and
        // "Ёлка" is read back correctly from its 1251 bytes.
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_LINES_TEXT) == L"Пауза\r\nСтоп\r\nЁлка\r\n"; }));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(fill.has_value());
  // The trailing break does not make an empty fourth line.
  EXPECT_EQ(fill->lines, (std::vector<std::wstring>{L"Пауза", L"Стоп", L"Ёлка"}));
}

// ---- TKV_NEW

TEST(NewProjectDialogTest, GivesTheKindChosen) {
  NewProjectDialog dialog;
  const auto first = DriveModal(
      NewProjectDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Новый проект");
        EXPECT_EQ(TextOf(shown, IDC_FORMAT_GROUP),
                  L"В каком формате будут посылаться команды приложению");
        EXPECT_EQ(TextOf(shown, IDC_KEY_PROJECT), L"При помощи эмуляции горячих клавиш");
        EXPECT_EQ(TextOf(shown, IDC_MESSAGE_PROJECT), L"При помощи отправки WM-сообщении");
        EXPECT_EQ(TextOf(shown, IDOK), L"Ок");
        // The hot-key kind is ticked by default.
        EXPECT_TRUE(Ticked(shown, IDC_KEY_PROJECT));
        ExpectTextsFit(shown);
        Shot(shown, L"maker_TKV_NEW");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  // OK without any click gives kKeyProject.
  EXPECT_EQ(first, kKeyProject);
  const auto second = DriveModal(
      NewProjectDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        Click(shown, IDC_MESSAGE_PROJECT);
        ASSERT_TRUE(WaitFor([&] { return Ticked(shown, IDC_MESSAGE_PROJECT); }));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  EXPECT_EQ(second, kMessageProject);
  EXPECT_FALSE(DriveModal(
                   NewProjectDialog::kClassName, [&] { return dialog.Ask(); },
                   [&](HWND shown) {
                     // The third show still has the message kind ticked from the second. Cancel
                     // gives an empty result.
                     EXPECT_TRUE(Ticked(shown, IDC_MESSAGE_PROJECT));
                     EXPECT_TRUE(Press(shown, IDCANCEL));
                   })
                   .has_value());
}

}  // namespace
}  // namespace zorvik
