// Building scenarios by hand in the real controller: a button chosen in the list, a command in
// the tree, its dialog filled in and confirmed with the mouse; the saved PULT.PUL must then hold
// exactly the command strings.
#include "common/command_fields.h"
#include "controller/ui/command_dialogs/general_dialogs_res.h"
#include "controller/ui/command_dialogs/key_dialogs_res.h"
#include "controller/ui/command_dialogs/parameter_dialog_res.h"
#include "tests/wine/authoring_fixture.h"
#include "tests/wine/running_programs.h"

namespace zorvik {
namespace {

// Every command here goes to the second button (row 1), and SavedScenarios(1) reads that same
// button back once all on-screen checks are done.
TEST_F(AuthoringEndToEnd, EachGeneralDialogWritesItsCommandString) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ChooseButton(1);
  Shoot(L"authoring_page0_tree");

  // Confirmed with its defaults, this gives the first saved string, RULLER_.1. The saved data
  // shows that string in all three scenarios of the button, while the later commands land only in
  // the scenario of the current tab.
  HWND dialog = OpenDialogFor(L"Включить второй сценарий", L"TKV_ON");
  ASSERT_NE(dialog, nullptr);
  Shoot(L"dialog_TKV_ON");
  PressIn(dialog, L"Ок");

  dialog = OpenDialogFor(L"Выключение компьютера", L"TKV_WINDOWS");
  ASSERT_NE(dialog, nullptr);
  Shoot(L"dialog_TKV_WINDOWS");
  PressIn(dialog, L"Ок");

  dialog = OpenDialogFor(L"Одинарное нажатие мыши", L"TKV_MOUSE");
  ASSERT_NE(dialog, nullptr);
  // Choose sets the combo row and then sends CBN_SELCHANGE, so the dialog reacts as to a user's
  // choice. Rows 2 and 30 come back as 0000002 and 0000030 in the MOUSE__.1CL____ string.
  Choose(dialog, IDC_CHOICE, 2);
  Choose(dialog, IDC_DELAY, 30);
  Shoot(L"dialog_TKV_MOUSE");
  PressIn(dialog, L"Ок");

  // The same dialog for another command shows what was chosen last.
  dialog = OpenDialogFor(L"Двойное нажатие мыши", L"TKV_MOUSE");
  ASSERT_NE(dialog, nullptr);
  // Cancelled here, so the double click adds no string; only the kept choices are checked.
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_CHOICE, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_DELAY, CB_GETCURSEL, 0, 0), 30);
  PressIn(dialog, L"Отмена");

  // Cancelled too, so no scroll string appears among the saved eight.
  dialog = OpenDialogFor(L"Движение скрола", L"TKV_SM");
  ASSERT_NE(dialog, nullptr);
  Shoot(L"dialog_TKV_SM");
  PressIn(dialog, L"Отмена");  // nothing added

  // The same dialog class serves two tree nodes; its label tells them apart. Only the
  // louder-volume case is confirmed, giving the VOLUME_.+ string.
  dialog = OpenDialogFor(L"Громче звук", L"TKV_MULTIMEDIA");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_AMOUNT_LABEL)), L"Регулировать с шагом");
  Shoot(L"dialog_TKV_MULTIMEDIA");
  PressIn(dialog, L"Ок");

  // The same dialog asks for a level to set.
  dialog = OpenDialogFor(L"Установить конкретное значение громкости звука", L"TKV_MULTIMEDIA");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_AMOUNT_LABEL)), L"Установить конкретное значение =");
  PressIn(dialog, L"Отмена");

  dialog = OpenDialogFor(L"Движение курсора", L"TKV_DCUR");
  ASSERT_NE(dialog, nullptr);
  // The step typed as 150 is saved as the field 0000150 of MOUSE__.MUVE___.
  SetWindowTextW(GetDlgItem(dialog, IDC_STEP), L"150");
  Shoot(L"dialog_TKV_DCUR");
  PressIn(dialog, L"Ок");

  dialog = OpenDialogFor(L"Показать нформационное меню", L"TKV_INFOMENU");
  ASSERT_NE(dialog, nullptr);
  // The text "Кино." has five characters, and the field before it in the INFORM_ string is
  // 0000005, its length. The program path in the next test is prefixed the same way.
  SetWindowTextW(GetDlgItem(dialog, IDC_UPPER_TEXT), L"Кино.");
  Shoot(L"dialog_TKV_INFOMENU");
  PressIn(dialog, L"Ок");

  dialog = OpenDialogFor(L"Отключение/включение монитора", L"TKV_Monitor");
  ASSERT_NE(dialog, nullptr);
  Shoot(L"dialog_TKV_Monitor");
  PressIn(dialog, L"Ок");

  dialog = OpenDialogFor(L"Выключение монитора по таймеру", L"TKV_TIMER_OFF");
  ASSERT_NE(dialog, nullptr);
  Shoot(L"dialog_TKV_TIMER_OFF");
  PressIn(dialog, L"Ок");

  // On the tab "3 сценарий " an ordinary command goes to scenario 3 only.
  ClickAt(Centre(TabOnScreen(FindControl(main_, kScenarioTabs), 2)));
  dialog = OpenDialogFor(L"Переключение м/у приложениями по типу Alt+Tab", L"TKV_ON");
  ASSERT_NE(dialog, nullptr);
  PressIn(dialog, L"Ок");
  ClickAt(Centre(TabOnScreen(FindControl(main_, kScenarioTabs), 0)));

  // Eight strings, in the order their dialogs were confirmed. The double click, the scroll and the
  // volume-level dialogs were cancelled and add nothing.
  const std::vector<std::wstring> first = {
      L"RULLER_.1______.0000000.FALSE__",
      L"WINDOWS.OFF____.0000030.0000000.FALSE__",
      L"MOUSE__.1CL____.0000002.0000030.FALSE__",
      L"VOLUME_.+______.0000000.0000000.0000001.0000000.TRUE___",
      L"MOUSE__.MUVE___.0000150.0000000.TRUE___.0000000.TRUE___",
      L"INFORM_.SYSINFO.0000005.Кино..0000000..0000000.FALSE__",
      L"WINDOWS.MONITOR.0000002.0000000.FALSE__",
      L"TIMER__.OFF_WNS.MOFF___.0000000.FALSE__",
  };
  EXPECT_EQ(ListRowCount(ScenarioList(0)), static_cast<int>(first.size()));
  // Row 0 of the first scenario list describes the first command in words rather than as its saved
  // string.
  EXPECT_EQ(ListRowText(ScenarioList(0), 0),
            L"Управление Zorvik. Активац. 2 сценария. Задержка = 0 импульсам. без повтора");
  // The button's row tells which scenarios hold commands.
  EXPECT_EQ(ListRowText(FindControl(main_, kButtonList), 1, 1), L"1 2 3 сценарии ");
  Shoot(L"authoring_page0_scenario_list");
  // SavedScenarios closes the program, so every on-screen check must come before it.
  const auto saved = SavedScenarios(1);
  EXPECT_EQ(saved[0], first);
  EXPECT_EQ(saved[1], std::vector<std::wstring>{L"RULLER_.1______.0000000.FALSE__"});
  EXPECT_EQ(saved[2], (std::vector<std::wstring>{L"RULLER_.1______.0000000.FALSE__",
                                                 L"APPLICA.CIRCAL_.0000000.FALSE__"}));
}

// The first button's scenario 1 starts with three commands, so the remove steps have rows to tick.
TEST_F(AuthoringEndToEnd, RefusalsAndRemovingTickedCommands) {
  const std::vector<std::wstring> commands = {L"ACTWIND.CLOSE__.0000000.FALSE__",
                                              L"ACTWIND.MAX____.0000000.FALSE__",
                                              L"ACTWIND.SVERNUT.0000000.FALSE__"};
  ASSERT_NO_FATAL_FAILURE(StartWith(commands));

  // No button chosen yet.
  ChooseNode(L"Закрыть окно");
  PressAdd();
  EXPECT_EQ(Answer(kWarningCaption, IDOK),
            L"Ни одна кнопка не выделена, чтоб ей назначить команду. Выделите кнопку и "
            L"повторите операцию!");
  // A section hides the add button.
  ChooseNode(L"Управление мышью");
  // Choosing a section hides the add button; the test waits because the hiding may not be
  // immediate.
  EXPECT_TRUE(PumpUntil([&] { return !ChildWithText(main_, L"     Добавить"); }, 5000));
  // A command that was never made.
  ChooseButton(0);
  ChooseNode(L"Перевод в спящий режим");
  PressAdd();
  EXPECT_EQ(Answer(kWarningCaption, IDOK),
            L"Извините, но данная команда не разработана. В ближайших версиях будет добавлена.");

  // Nothing ticked: the list stays; then the middle row; then the rest. Each answer is acted on
  // before the list is read.
  const HWND list = ScenarioList(0);
  const HWND buttons = FindControl(main_, kButtonList);
  const HWND remove = ChildWithText(main_, L"Удалить отмеч ");
  ASSERT_EQ(ListRowCount(list), 3);
  // With nothing ticked, the confirmation is still asked, and answering Yes leaves all three rows.
  ASSERT_TRUE(ClickWhenReady(remove));
  EXPECT_EQ(Answer(L"Удаление  ", IDYES), L"Удалить отмеченные команды  ?  ");
  // The answer is acted on before the list is read; otherwise the count could be read before any
  // removal.
  ASSERT_TRUE(SettleProgram(main_));
  EXPECT_EQ(ListRowCount(list), 3) << "nothing ticked";
  // Gives the rows whose check state reads 1, which is ticked.
  const auto ticked = [&] {
    std::vector<int> rows;
    for (int row = 0; row < ListRowCount(list); ++row) {
      if (ListView_GetCheckState(list, row) == 1) rows.push_back(row);
    }
    return rows;
  };
  const auto rows = [&] {
    std::vector<std::wstring> texts;
    for (int row = 0; row < ListRowCount(list); ++row) texts.push_back(ListRowText(list, row));
    return texts;
  };
  const std::vector<std::wstring> shown = rows();
  const auto tick = [&](int row) {
    const RECT line = ListRowOnScreen(list, row);
    // The click lands 8 pixels in from the row's left edge, at its middle height.
    ClickAt({line.left + 8, (line.top + line.bottom) / 2});  // the row's check box
  };
  tick(1);
  ASSERT_TRUE(Reads(ticked, std::vector<int>{1}));
  Shoot(L"authoring_ticked_row");
  ASSERT_TRUE(ClickWhenReady(remove));
  // Answering No keeps both the rows and the tick.
  Answer(L"Удаление  ", IDNO);
  ASSERT_TRUE(SettleProgram(main_));
  EXPECT_EQ(rows(), shown) << "answered No";
  EXPECT_EQ(ticked(), std::vector<int>{1});
  ASSERT_TRUE(ClickWhenReady(remove));
  Answer(L"Удаление  ", IDYES);
  // Removing the ticked middle row leaves shown[0] and shown[2]. The button's column then names
  // scenario 1 only.
  ASSERT_TRUE(Reads(rows, std::vector<std::wstring>{shown[0], shown[2]}));
  EXPECT_TRUE(Reads([&] { return ListRowText(buttons, 0, 1); }, std::wstring(L"1 сценарии ")));
  // After the removal the two remaining rows are rows 0 and 1.
  tick(0);
  tick(1);
  ASSERT_TRUE(Reads(ticked, std::vector<int>{0, 1}));
  ASSERT_TRUE(ClickWhenReady(remove));
  Answer(L"Удаление  ", IDYES);
  EXPECT_TRUE(Reads([&] { return ListRowCount(list); }, 0));
  // With no commands left, the button's column is empty.
  EXPECT_TRUE(Reads([&] { return ListRowText(buttons, 0, 1); }, std::wstring()));
  ASSERT_TRUE(ClickWhenReady(remove));
  // With an empty list, a plain warning is shown instead of the Yes/No question.
  EXPECT_EQ(Answer(kWarningCaption, IDOK), L"Нет команд для удаления");

  const auto saved = SavedScenarios(0);
  // Scenario 1 of the first button is saved empty.
  EXPECT_TRUE(saved[0].empty());
}

// The key for the active window goes to the second button; the rest go to the first button, whose
// scenario 1 a remote press then runs.
TEST_F(AuthoringEndToEnd, KeysWindowsTheCursorAndAProgramAndAPressRunsThem) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  const HWND target = MakeTargetWindow();
  ChooseButton(1);

  // A key for the active window: Ziva ticked, then C pressed in the key field.
  HWND dialog = OpenDialogFor(L"Эмуляция нажатия клавиши в Windows/Активном окне", L"TKV_EMULKEY");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog), L"Эмуляция нажатия клавиши в Windows/активное приложение");
  ClickControl(GetDlgItem(dialog, IDC_ZIVA));
  // The key field must hold the focus before the key events; otherwise they would reach another
  // window.
  ASSERT_TRUE(ClickWhenReady(GetDlgItem(dialog, IDC_KEY_FIELD)));
  ASSERT_TRUE(Reads([&] { return FocusIn(dialog); }, GetDlgItem(dialog, IDC_KEY_FIELD)));
  // The key 'C' is 67, which both saved key strings hold as 0000067.
  keybd_event('C', 0, 0, 0);
  keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(PumpUntil([&] { return Text(GetDlgItem(dialog, IDC_KEY_FIELD)) == L"C"; }, 3000));
  Shoot(L"dialog_TKV_EMULKEY_active_window");
  PressIn(dialog, L"Ок");

  // The same key for the test window, whose class the dialog picks up when it is in front.
  ChooseButton(0);
  dialog = OpenDialogFor(L"Эмулировать нажатие клавиши для приложения", L"TKV_EMULKEY");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog), L"Эмуляция нажатия клавиши в конкретном окне приложения");
  // The dialog takes the class of the window in front. The class name ZorvikTestTarget has 16
  // characters, saved as the field 0000016 before it.
  ASSERT_TRUE(ClickToFront(dialog, target));
  EXPECT_TRUE(
      PumpUntil([&] { return Text(GetDlgItem(dialog, IDC_WINDOW_CLASS)) == kTargetClass; }, 3000))
      << "the window picker";
  // The field is clicked first, as a user would click it, and only then is its text set.
  ClickControl(GetDlgItem(dialog, IDC_WINDOW_UPPER_TEXT));
  SetWindowTextW(GetDlgItem(dialog, IDC_WINDOW_UPPER_TEXT), L"Копия");
  Shoot(L"dialog_TKV_EMULKEY_window");
  PressIn(dialog, L"Ок");

  // The application window command picks the same window.
  dialog = OpenDialogFor(L"Минимизировать окно приложение", L"TKV_APPRAB");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ClickToFront(dialog, target));
  EXPECT_TRUE(
      PumpUntil([&] { return Text(GetDlgItem(dialog, IDC_WINDOW_CLASS)) == kTargetClass; }, 3000));
  SetWindowTextW(GetDlgItem(dialog, IDC_WINDOW_UPPER_TEXT), L"Окно");
  Shoot(L"dialog_TKV_APPRAB");
  PressIn(dialog, L"Ок");

  // The cursor position: Y from the mouse marker, X typed as -5.
  dialog = OpenDialogFor(L"Установка курсора в нужное положение", L"TKV_SETCUR");
  ASSERT_NE(dialog, nullptr);
  ClickControl(GetDlgItem(dialog, IDC_FOLLOW_MOUSE));
  // The marker follows the cursor to (600, 120). Clicking on it hides it and takes Y as 120.
  SetCursorPos(600, 120);
  HWND marker = WaitForWindow(L"TMouse_w");
  ASSERT_NE(marker, nullptr);
  Pause(300);
  Shoot(L"dialog_TKV_SETCUR_marker");
  ClickAt({600, 120});  // on the marker under the cursor
  EXPECT_FALSE(IsWindowVisible(marker));
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_Y_VALUE)), L"120");
  // This opens the TSetINT number window. The -5 typed there is saved as -000005, the sign taking
  // one of the seven places.
  ClickControl(GetDlgItem(dialog, IDC_CHANGE_X));
  const HWND number = WaitForWindow(L"TSetINT");
  ASSERT_NE(number, nullptr);
  SetWindowTextW(GetDlgItem(number, IDC_NUMBER), L"-5");
  Shoot(L"dialog_TSetINT");
  PressIn(number, L"Ок");
  EXPECT_TRUE(PumpUntil([&] { return Text(GetDlgItem(dialog, IDC_X_VALUE)) == L"-5"; }, 5000));
  PressIn(dialog, L"Ок");

  // A program chosen in the file dialog.
  const fs::path player = folder_ / "player.exe";
  // The fake program is copied into the test folder, so the file dialog has a real file to choose.
  fs::copy_file(FAKE_WINLIRC_EXE, player);
  dialog = OpenDialogFor(L"Открыть приложение", L"TP_prg");
  ASSERT_NE(dialog, nullptr);
  ClickControl(ChildWithText(dialog, L"Обзор"));
  HWND chooser = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        chooser = GetLastActivePopup(dialog);
        return chooser && chooser != dialog && IsWindowVisible(chooser);
      },
      5000))
      << "no file dialog";
  Shoot(L"dialog_TP_prg_file_dialog");
  // The file-name box has one of two ids, and whichever the dialog has is used.
  HWND name = GetDlgItem(chooser, 0x47c);  // the file-name box
  if (!name) name = GetDlgItem(chooser, 0x480);
  SetWindowTextW(name, player.wstring().c_str());
  // Posting IDOK confirms the file dialog without a click.
  PostMessageW(chooser, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(chooser); }, 5000));
  const std::wstring chosen = Text(GetDlgItem(dialog, IDC_EXE_PATH));
  // The path is compared without regard to case.
  EXPECT_EQ(lstrcmpiW(chosen.c_str(), player.wstring().c_str()), 0) << ToUtf8(chosen);
  PressIn(dialog, L"Ок");

  // A press of the first button on the remote sends Ziva+C to the test window.
  Press("POWER", "\xCF\xF3\xEB\xFC\xF2");
  // The first button's scenario 1 holds the key command for the test window, so the target records
  // a single 'C'.
  EXPECT_TRUE(PumpUntil([] { return !target_keys.empty(); }, 5000)) << "no key reached it";
  EXPECT_EQ(target_keys, std::vector<WPARAM>{'C'});
  // The target is destroyed before the started program is looked for and ended.
  DestroyWindow(target);
  // The same press started the chosen program; it is ended here so that it holds no file of
  // the test folder.
  EXPECT_TRUE(PumpUntil([] { return EndRunningProgram(L"player.exe"); }, 5000))
      << "the chosen program was not started";

  // This closes the program. The program path is saved after its length, made by NumberField from
  // the text the dialog showed.
  const auto first = SavedScenarios(0);
  EXPECT_EQ(first[0],
            (std::vector<std::wstring>{
                L"APPLICA.EMUL___.0000016.ZorvikTestTarget.FALSE__.TRUE___.FALSE__.0000067."
                L"0000000.TRUE___.0000006.Копия|",
                L"APPLICA.MINIMAZ.0000016.ZorvikTestTarget.0000000.FALSE__.0000004.Окно",
                L"MOUSE__.SETPOS_.-000005.0000120.0000000.FALSE__",
                L"APPLICA.OPEN___." + NumberField(static_cast<int64_t>(chosen.size())) + L"." +
                    chosen + L".0000000.FALSE__"}));
  // The database is loaded again to read the second button's scenario 1. Its key command has the
  // same flags and key, but no window class or text.
  RemoteDatabase saved;
  ASSERT_TRUE(LoadDatabaseFile(DatabasePath(), saved));
  EXPECT_EQ(saved.Scenario(0, 1, 0),
            std::vector<std::wstring>{L"WINDOWS.EMUL___.FALSE__.TRUE___.FALSE__.0000067."
                                      L"0000000.TRUE___"});
}

}  // namespace
}  // namespace zorvik
