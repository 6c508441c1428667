// The list, cursor and information dialogs on the Wine display, driven as a user would.
#include "controller/ui/command_dialogs/general_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/ui/command_dialogs/tests/general_dialogs_driver.h"

namespace zorvik {
namespace {

using namespace dialog_driver;

// Suffix that the step edit adds after the number, as in "25 пикс.".
const std::wstring kPixels = L" пикс.";

// Both ends inclusive; Numbers(0, 40) gives 41 rows, from "0" to "40".
std::vector<std::wstring> Numbers(int first, int last) {
  std::vector<std::wstring> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(std::to_wstring(n));
  return numbers;
}

// What "Ок" gave in a dialog of the table: the group "Общие" and the value of its own list
// (0 without one).
struct Confirmed {
  CommandTiming timing;
  int choice;
};

// Each overload picks the field that the dialog's own list sets; dialogs without a list give 0.
int ChoiceOf(const DelayOnlyValues&) { return 0; }
int ChoiceOf(const TimerValues&) { return 0; }
// For TKV_WINDOWS, whose rows run from "1", first row 29 gives 30 seconds and row 4 gives 5.
int ChoiceOf(const CountdownValues& values) { return values.seconds; }
int ChoiceOf(const MouseButtonValues& values) { return values.button; }
int ChoiceOf(const WheelValues& values) { return values.direction; }
int ChoiceOf(const CursorMoveValues& values) { return values.direction; }
int ChoiceOf(const MonitorValues& values) { return values.mode; }

// A dialog of the table, and its Ask with the values seen as Confirmed.
struct TableDialog {
  // Owns the dialog, while ask holds only a raw pointer to it. The unique_ptr keeps that address
  // valid when the TableDialog is moved, but ask must not outlive it.
  std::unique_ptr<ParameterDialog> dialog;
  std::function<std::optional<Confirmed>()> ask;
};

// One dialog as the command page has it: made once, owned by the main window.
struct DialogCase {
  const char* name;
  std::function<TableDialog()> make;
  const wchar_t* class_name;
  const wchar_t* caption;
  const wchar_t* list_label;       // nullptr: no list of its own
  std::vector<std::wstring> rows;  // of that list
  int first_row;
  bool repeat_at_first;
  int first_choice;   // Confirmed::choice at once
  int row_to_choose;  // a later row, and the choice it gives
  int chosen_choice;
};

// Each call of the returned factory builds a fresh dialog, so every case starts from its
// first-opening values.
template <class Dialog>
std::function<TableDialog()> Make() {
  return [] {
    auto dialog = std::make_unique<Dialog>();
    // Captures the raw pointer, not the unique_ptr, so the lambda stays copyable into
    // std::function.
    auto ask = [target = dialog.get()]() -> std::optional<Confirmed> {
      const auto values = target->Ask();
      if (!values) return std::nullopt;
      return Confirmed{values->timing, ChoiceOf(*values)};
    };
    return TableDialog{std::move(dialog), ask};
  };
}

// Rows follow DialogCase field order. The two dialogs without a list use -1 for both rows and 0
// for both choices. TKV_Monitor starts on row 2, giving choice 2.
std::vector<DialogCase> Cases() {
  // clang-format off
  return {
      {"TKV_ON", Make<GeneralCommandDialog>(), L"TKV_ON", L"Общии настройки команды",
       nullptr, {}, -1, false, 0, -1, 0},
      {"TKV_WINDOWS", Make<ShutdownTimerDialog>(), L"TKV_WINDOWS", L"Управление Windows",
       L"Таймер перед выключением (в секундах)", Numbers(1, 40), 29, false, 30, 4, 5},
      {"TKV_MOUSE", Make<MouseButtonDialog>(), L"TKV_MOUSE", L"Нажатие кнопок мыши",
       L"Кнопка мыши", {L"Левая", L"Средняя", L"Правая"}, 0, false, 0, 2, 2},
      {"TKV_SM", Make<WheelDialog>(), L"TKV_SM", L"Движение скрола",
       L"Направление движения скрола", {L"Вверх", L"Вниз"}, 0, true, 0, 1, 1},
      {"TKV_DCUR", Make<CursorMoveDialog>(), L"TKV_DCUR", L"Движение курсора",
       L"Направление движения курсора", {L"Вправо", L"Влево", L"Вверх", L"Вниз"},
       0, true, 0, 3, 3},
      {"TKV_TIMER_OFF", Make<CommandTimerDialog>(), L"TKV_TIMER_OFF",
       L"Выполнение действия по таймеру", nullptr, {}, -1, false, 0, -1, 0},
      {"TKV_Monitor", Make<MonitorDialog>(), L"TKV_Monitor", L"Выключение/включение монитора",
       L"Вид выключения монитора:",
       {L"Легкое засыпание (не все компь-ры)", L"Спящий режим", L"Полное выключение"},
       2, false, 2, 0, 0},
  };
  // clang-format on
}

class GeneralDialogsTest : public ::testing::Test {
 protected:
  // Parent of every dialog; it is disabled while a dialog is shown and enabled again after.
  OwnerWindow owner_;
};

TEST_F(GeneralDialogsTest, FirstOpeningShowsTheListsAndFirstValuesAndOkGivesThem) {
  // A new dialog per case, so no case sees another's confirmed values.
  for (const DialogCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const TableDialog dialog = c.make();
    // Each dialog is created under the owner before Ask shows it.
    ASSERT_TRUE(dialog.dialog->Create(owner_.hwnd()));
    const auto values = DriveModal(
        c.class_name, dialog.ask,
        [&](HWND shown) {
          EXPECT_EQ(WindowTextOf(shown), c.caption);
          const LONG style = GetWindowLongW(shown, GWL_STYLE);
          EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
          EXPECT_TRUE(style & WS_SYSMENU) << "a close box";
          EXPECT_FALSE(IsWindowEnabled(owner_.hwnd())) << "shown modally";

          EXPECT_EQ(TextOf(shown, IDC_DELAY_LABEL),
                    L"Задержка перед выполнением (в импульсах, принятых от пульта)");
          EXPECT_EQ(Rows(shown, IDC_DELAY), Numbers(0, 40));
          EXPECT_EQ(Chosen(shown, IDC_DELAY), 0);
          EXPECT_EQ(TextOf(shown, IDC_REPEAT), L"Повтор нажатия");
          EXPECT_EQ(Ticked(shown, IDC_REPEAT), c.repeat_at_first);
          HWND group = GetDlgItem(shown, IDC_GENERAL_GROUP);
          // Compared as std::wstring, because == on the two pointers would compare addresses.
          if (c.class_name == std::wstring(L"TKV_ON")) {
            EXPECT_EQ(group, nullptr);
          } else {
            EXPECT_EQ(WindowTextOf(group), L"Общие");
          }
          if (c.list_label) {
            EXPECT_EQ(TextOf(shown, IDC_CHOICE_LABEL), c.list_label);
            EXPECT_EQ(Rows(shown, IDC_CHOICE), c.rows);
            EXPECT_EQ(Chosen(shown, IDC_CHOICE), c.first_row);
          }
          EXPECT_EQ(TextOf(shown, IDOK), L"Ок");
          EXPECT_EQ(TextOf(shown, IDCANCEL), L"Отмена");
          ExpectTextsFit(shown);
          PauseForScreenshot(c.name);
          Press(shown, IDOK);
        });
    // Once Ask has returned, the owner is usable again.
    EXPECT_TRUE(IsWindowEnabled(owner_.hwnd()));
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->timing.delay, 0);
    EXPECT_EQ(values->timing.repeat, c.repeat_at_first);
    EXPECT_EQ(values->choice, c.first_choice);
  }
}

// Per case, chooses delay row 30, toggles repeat and picks row_to_choose, then checks that the
// next opening shows and returns the same.
TEST_F(GeneralDialogsTest, ChosenRowDelayAndRepeatAreReturnedAndShownAtTheNextOpening) {
  for (const DialogCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const TableDialog dialog = c.make();
    ASSERT_TRUE(dialog.dialog->Create(owner_.hwnd()));
    const auto confirmed = DriveModal(
        c.class_name, dialog.ask,
        [&](HWND shown) {
          Choose(shown, IDC_DELAY, 30);
          // A click toggles repeat, so the expected state is the opposite of the first one.
          Click(shown, IDC_REPEAT);
          if (c.list_label) Choose(shown, IDC_CHOICE, c.row_to_choose);
          Press(shown, IDOK);
        });
    ASSERT_TRUE(confirmed.has_value());
    EXPECT_EQ(confirmed->timing.delay, 30);
    EXPECT_EQ(confirmed->timing.repeat, !c.repeat_at_first);
    EXPECT_EQ(confirmed->choice, c.chosen_choice);

    const auto again = DriveModal(
        c.class_name, dialog.ask,
        [&](HWND shown) {
          EXPECT_EQ(Chosen(shown, IDC_DELAY), 30);
          EXPECT_EQ(Ticked(shown, IDC_REPEAT), !c.repeat_at_first);
          if (c.list_label) {
            EXPECT_EQ(Chosen(shown, IDC_CHOICE), c.row_to_choose);
          }
          Press(shown, IDOK);
        });
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->timing.delay, 30);
    EXPECT_EQ(again->timing.repeat, !c.repeat_at_first);
    EXPECT_EQ(again->choice, c.chosen_choice);
  }
}

// The cursor dialog has every kind of control: lists, an edit, check boxes.
TEST_F(GeneralDialogsTest, CancelAndTheCloseBoxReturnNothingAndPutTheLastConfirmedValuesBack) {
  // Used directly, not through the table, to reach its step edit and wrap box.
  CursorMoveDialog dialog;
  ASSERT_TRUE(dialog.Create(owner_.hwnd()));
  auto ask = [&] { return dialog.Ask(); };
  // Confirms direction 2, step 25, delay 7, and wrap and repeat cleared, since both start ticked
  // for this dialog.
  const auto confirmed = DriveModal(CursorMoveDialog::kClassName, ask, [&](HWND shown) {
    Choose(shown, IDC_CHOICE, 2);
    Type(shown, IDC_STEP, L"25");
    Click(shown, IDC_WRAP);
    Choose(shown, IDC_DELAY, 7);
    Click(shown, IDC_REPEAT);
    Press(shown, IDOK);
  });
  ASSERT_TRUE(confirmed.has_value());
  // Moves every control away from the confirmed values before closing without OK.
  auto edit_everything = [](HWND shown) {
    Choose(shown, IDC_CHOICE, 1);
    Type(shown, IDC_STEP, L"99");
    Click(shown, IDC_WRAP);
    Choose(shown, IDC_DELAY, 12);
    Click(shown, IDC_REPEAT);
  };
  auto expect_confirmed = [](HWND shown) {
    EXPECT_EQ(Chosen(shown, IDC_CHOICE), 2);
    // The edit shows the number followed by the suffix.
    EXPECT_EQ(TextOf(shown, IDC_STEP), L"25" + kPixels);
    EXPECT_FALSE(Ticked(shown, IDC_WRAP));
    EXPECT_EQ(Chosen(shown, IDC_DELAY), 7);
    EXPECT_FALSE(Ticked(shown, IDC_REPEAT));
  };

  // Three ways of closing without OK; each must return nothing and restore the confirmed values.
  const std::vector<std::pair<const char*, std::function<void(HWND)>>> closings = {
      {"Отмена", [](HWND shown) { Press(shown, IDCANCEL); }},
      {"close box", [](HWND shown) { CloseBox(shown); }},
      {"Esc",
       [](HWND shown) {
         // Esc is sent to the focused edit, not to the dialog, as a key press would be.
         PostMessageW(GetDlgItem(shown, IDC_STEP), WM_KEYDOWN, VK_ESCAPE, 0);
         EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(shown); }));
       }},
  };
  for (const auto& [name, close] : closings) {
    SCOPED_TRACE(name);
    const auto cancelled = DriveModal(CursorMoveDialog::kClassName, ask, [&](HWND shown) {
      expect_confirmed(shown);
      edit_everything(shown);
      close(shown);
    });
    EXPECT_FALSE(cancelled.has_value());
  }
  // After all three closings, OK with no edits still returns the first confirmed values.
  const auto kept = DriveModal(CursorMoveDialog::kClassName, ask, [&](HWND shown) {
    expect_confirmed(shown);
    Press(shown, IDOK);
  });
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->direction, 2);
  EXPECT_EQ(kept->step, 25);
  EXPECT_FALSE(kept->wrap);
  EXPECT_EQ(kept->timing.delay, 7);
  EXPECT_FALSE(kept->timing.repeat);
}

TEST_F(GeneralDialogsTest, CursorStepIsAWholeNumberFrom1To150ShownInPixels) {
  CursorMoveDialog dialog;
  ASSERT_TRUE(dialog.Create(owner_.hwnd()));
  auto ask = [&] { return dialog.Ask(); };
  const auto first = DriveModal(CursorMoveDialog::kClassName, ask, [&](HWND shown) {
    EXPECT_EQ(TextOf(shown, IDC_STEP_LABEL), L"Шаг перемещения");
    EXPECT_EQ(TextOf(shown, IDC_STEP), L"1" + kPixels);
    EXPECT_EQ(TextOf(shown, IDC_WRAP),
              L"Переводить курсор на начало противоположного края , если курсор достиг конца "
              L"экрана");
    EXPECT_TRUE(Ticked(shown, IDC_WRAP));
    Press(shown, IDOK);
  });
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->step, 1);
  EXPECT_TRUE(first->wrap);

  // Typed text and the step it gives. Out-of-range values are clamped, so 500 gives 150 and 0
  // gives 1. Empty or unparsable text gives 1. A leading space or the suffix is accepted, and
  // "99999999999", beyond int range, gives 150.
  const struct {
    const wchar_t* typed;
    int step;
  } typings[] = {{L"150", 150}, {L"42 пикс.", 42}, {L" 7", 7},  {L"500", 150},
                 {L"0", 1},     {L"", 1},          {L"abc", 1}, {L"99999999999", 150}};
  // Each opening shows the step the last one gave.
  std::wstring shown_step = L"1" + kPixels;
  // shown_step carries each result into the next opening's expected text.
  for (const auto& typing : typings) {
    SCOPED_TRACE(testing::Message() << "typed text giving " << typing.step);
    const auto values = DriveModal(CursorMoveDialog::kClassName, ask, [&](HWND shown) {
      EXPECT_EQ(TextOf(shown, IDC_STEP), shown_step);
      Type(shown, IDC_STEP, typing.typed);
      Press(shown, IDOK);
    });
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->step, typing.step);
    shown_step = std::to_wstring(typing.step) + kPixels;
  }

  // The arrow keys in the edit step it by one, within the bounds.
  const auto stepped = DriveModal(CursorMoveDialog::kClassName, ask, [&](HWND shown) {
    HWND edit = GetDlgItem(shown, IDC_STEP);
    // Down and up are sent synchronously, so the edit has already changed when the text is read.
    auto key = [&](WPARAM code) {
      SendMessageW(edit, WM_KEYDOWN, code, 0);
      SendMessageW(edit, WM_KEYUP, code, 0);
    };
    // From 148, two ups reach 150 and a third stays there. From 2, two downs reach 1 and stay, and
    // one up gives the 2 that OK returns.
    Type(shown, IDC_STEP, L"148");
    key(VK_UP);
    EXPECT_EQ(TextOf(shown, IDC_STEP), L"149" + kPixels);
    key(VK_UP);
    key(VK_UP);
    EXPECT_EQ(TextOf(shown, IDC_STEP), L"150" + kPixels);
    Type(shown, IDC_STEP, L"2");
    key(VK_DOWN);
    key(VK_DOWN);
    EXPECT_EQ(TextOf(shown, IDC_STEP), L"1" + kPixels);
    key(VK_UP);
    Press(shown, IDOK);
  });
  ASSERT_TRUE(stepped.has_value());
  EXPECT_EQ(stepped->step, 2);
}

// Both dialogs are created but never shown; their texts and colours are read straight from their
// windows.
TEST_F(GeneralDialogsTest, InformationTextsAreShownAndTheMonitorRemarkIsRed) {
  CommandTimerDialog timer;
  MonitorDialog monitor;
  ASSERT_TRUE(timer.Create(owner_.hwnd()));
  ASSERT_TRUE(monitor.Create(owner_.hwnd()));
  const struct {
    HWND dialog;
    int control;
    const wchar_t* text;
  } texts[] = {
      {timer.hwnd(), IDC_INFO_GROUP, L"Информация"},
      {timer.hwnd(), IDC_INFO_LINE1,
       L"При нажатии на кнопку, которой назначенна данная команда, будет ставиться таймер на 10 "
       L"мин, при повторном "},
      {timer.hwnd(), IDC_INFO_LINE2,
       L"нажатии на 15,30,45,60,90,120,240,OFF. При достижении значения OFF, таймер отключается. "
       L"При  достижении"},
      {timer.hwnd(), IDC_INFO_LINE3, L"таймером порога срабатывания, выполняется команда."},
      {monitor.hwnd(), IDC_INFO_GROUP, L"Информация"},
      {monitor.hwnd(), IDC_INFO_LINE1, L"НА ЗАМЕТКУ: Повторное нажатие на кнопку, которой"},
      {monitor.hwnd(), IDC_INFO_LINE2, L"была назначена эта команда, включит монитор !"},
      {monitor.hwnd(), IDC_WARNING_LINE1,
       L"ЗАМЕЧАНИЕ: Удостоверьтесь, что во первых компьютер поддерживает режимы "
       L"энергосбережения, а"},
      {monitor.hwnd(), IDC_WARNING_LINE2,
       L"во вторых, эти функции не запрещены на данном компьютере.Иначе работать не будет!"},
  };
  for (const auto& line : texts) {
    EXPECT_EQ(TextOf(line.dialog, line.control), line.text) << "control " << line.control;
  }

  // The colour each line of the monitor's information is drawn in.
  HDC dc = CreateCompatibleDC(nullptr);
  auto colour_of = [&](int control) {
    // Reset to black before each query, so a colour left from the previous control cannot pass.
    SetTextColor(dc, RGB(0, 0, 0));
    SendMessageW(monitor.hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(GetDlgItem(monitor.hwnd(), control)));
    return GetTextColor(dc);
  };
  EXPECT_EQ(colour_of(IDC_WARNING_LINE1), RGB(255, 0, 0));
  EXPECT_EQ(colour_of(IDC_WARNING_LINE2), RGB(255, 0, 0));
  // The other information line and the list label must not come out red.
  EXPECT_NE(colour_of(IDC_INFO_LINE1), RGB(255, 0, 0));
  EXPECT_NE(colour_of(IDC_CHOICE_LABEL), RGB(255, 0, 0));
  DeleteDC(dc);
}

}  // namespace
}  // namespace zorvik
