// The maker's command dialogs on the Wine display: one window-message command (TKV_WM), one key
// command (TKV_KEYEVE), a message name (TKV_WM_OD) and a window class (TKV_CLass).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/testing/foreground_capture_checks.h"
#include "common/ui/testing/pump_messages.h"
#include "maker/core/message_names.h"
#include "maker/ui/dialogs/command_dialogs_res.h"
#include "maker/ui/dialogs/key_command_dialog.h"
#include "maker/ui/dialogs/message_command_dialog.h"
#include "maker/ui/dialogs/message_name_dialog.h"
#include "maker/ui/dialogs/tests/maker_dialogs_driver.h"
#include "maker/ui/dialogs/window_class_dialog.h"

namespace zorvik {
namespace {

// The table's names as the list should show them, in table order, for comparing whole lists.
std::vector<std::wstring> MessageNames() {
  std::vector<std::wstring> names;
  for (const MessageNameRow& row : MessageNameTable()) names.emplace_back(row.name.begin(), row.name.end());
  return names;
}

// The index of the first row whose text equals `text` exactly, or -1, so that a row can be chosen
// by its name.
int RowOf(HWND dialog, int control, const std::wstring& text) {
  const std::vector<std::wstring> rows = Rows(dialog, control);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == text) return static_cast<int>(i);
  }
  return -1;
}

// ---- TKV_WM

TEST(MessageCommandDialogTest, LaidOutAsTheCallAndGivesTheCommand) {
  MessageCommandDialog dialog;
  // Made ahead here; the other tests leave it to Ask.
  ASSERT_TRUE(dialog.Create(nullptr));
  // The first lambda runs Ask; the second acts on the shown dialog, whose window class is given
  // first.
  const auto command = DriveModal(
      MessageCommandDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Добавление команды");
        EXPECT_EQ(TextOf(shown, IDC_COMMAND_NAME_LABEL),
                  L"Название команды, которое будет отражаться в Zorvik");
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CLASS_LABEL), L"Класс окна посылаемой команды");
        EXPECT_EQ(TextOf(shown, IDC_CALL_OPEN), L"PostMessage(");
        EXPECT_EQ(TextOf(shown, IDC_LPARAM_LABEL), L"IParam");
        EXPECT_EQ(TextOf(shown, IDC_CALL_CLOSE), L")");
        EXPECT_EQ(TextOf(shown, IDOK), L"OK");
        EXPECT_EQ(TextOf(shown, IDCANCEL), L"Отмена");
        EXPECT_EQ(Rows(shown, IDC_MESSAGE), MessageNames());
        // 227 rows, the whole message-name table.
        EXPECT_EQ(Rows(shown, IDC_MESSAGE).size(), 227u);
        // Row 0, WM_COMMAND, is chosen by FillMessageList when the dialog is made.
        EXPECT_EQ(Chosen(shown, IDC_MESSAGE), 0);
        EXPECT_EQ(TextOf(shown, IDC_MESSAGE), L"WM_COMMAND");
        EXPECT_EQ(TextOf(shown, IDC_WPARAM), L"0");
        EXPECT_EQ(TextOf(shown, IDC_LPARAM), L"0");
        ExpectTextsFit(shown);
        Type(shown, IDC_COMMAND_NAME, L"Пауза");
        Type(shown, IDC_WINDOW_CLASS, L"Winamp v1.x");
        Choose(shown, IDC_MESSAGE, RowOf(shown, IDC_MESSAGE, L"WM_CLOSE"));
        // Blanks around the number are accepted: the command holds -40046.
        Type(shown, IDC_WPARAM, L" -40046 ");
        // The top of the signed 32-bit range passes.
        Type(shown, IDC_LPARAM, L"2147483647");
        Shot(shown, L"maker_TKV_WM");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(command.has_value());
  // The fields in order: name, window class, message, wParam, lParam.
  EXPECT_EQ(*command, (MessageCommand{L"Пауза", L"Winamp v1.x", L"WM_CLOSE", -40046, 2147483647}));

  // Kept for the next command; Cancel gives nothing.
  EXPECT_FALSE(DriveModal(
                   MessageCommandDialog::kClassName, [&] { return dialog.Ask(); },
                   [&](HWND shown) {
                     // The second Ask shows the controls as the first OK left them.
                     EXPECT_EQ(TextOf(shown, IDC_COMMAND_NAME), L"Пауза");
                     EXPECT_EQ(TextOf(shown, IDC_MESSAGE), L"WM_CLOSE");
                     EXPECT_EQ(TextOf(shown, IDC_LPARAM), L"2147483647");
                     EXPECT_TRUE(Press(shown, IDCANCEL));
                   })
                   .has_value());
}

// Each case makes one field bad with the other valid and expects an error box naming that field,
// the dialog still open and the focus back in the field.
TEST(MessageCommandDialogTest, OkRefusesParametersThatAreNoWholeNumbers) {
  MessageCommandDialog dialog;
  const auto command = DriveModal(
      MessageCommandDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        struct Case {
          int field;
          const wchar_t* text;
          const wchar_t* named;
        } cases[] = {
            {IDC_WPARAM, L"", L"wParam"},           {IDC_WPARAM, L"1,5", L"wParam"},
            {IDC_WPARAM, L"12abc", L"wParam"},      {IDC_WPARAM, L"2147483648", L"wParam"},
            {IDC_LPARAM, L"-2147483649", L"IParam"}, {IDC_LPARAM, L"0x10", L"IParam"},
        };
        // Only the first refusal waits for the box to be visible and takes a screenshot of it.
        bool first = true;
        for (const Case& c : cases) {
          // Both fields are made valid again each round, so only the case's field is bad.
          Type(shown, IDC_WPARAM, L"1");
          Type(shown, IDC_LPARAM, L"2");
          Type(shown, c.field, c.text);
          Click(shown, IDOK);
          if (first) {
            WaitForVisible(L"#32770", L"ERROR  ");
            Shot(shown, L"maker_TKV_WM_refused");
            first = false;
          }
          bool error_icon = false;
          // Answers the box captioned "ERROR  " and reports whether it showed the error icon.
          const std::wstring text = AnswerMessageBox(L"ERROR  ", &error_icon);
          // The field is named by its label, so lParam's cases look for "IParam".
          EXPECT_NE(text.find(c.named), std::wstring::npos) << c.text;
          EXPECT_NE(text.find(L"целым числом от -2147483648 до 2147483647"), std::wstring::npos);
          EXPECT_TRUE(error_icon);
          EXPECT_TRUE(IsWindowVisible(shown)) << c.text;
          // WaitFor polls, since the focus moves after the box is answered.
          EXPECT_TRUE(WaitFor([&] { return FocusOf(shown) == GetDlgItem(shown, c.field); }))
              << "the focus goes to the field to mend";
        }
        // The bottom of the range and a leading plus sign are accepted.
        Type(shown, IDC_WPARAM, L"-2147483648");
        Type(shown, IDC_LPARAM, L"+7");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(command.has_value());
  // 2147483648 does not fit an int, so the expected value is written as a long long.
  EXPECT_EQ(command->wparam, -2147483648LL);
  EXPECT_EQ(command->lparam, 7);
}

TEST(MessageCommandDialogTest, EditingShowsTheRowAndGivesItBack) {
  MessageCommandDialog dialog;
  // A lower-case message name, to show that the list finds it ignoring case.
  const MessageCommand row{L"Стоп", L"Winamp v1.x", L"wm_close", 40047, -1};
  const auto edited = DriveModal(
      MessageCommandDialog::kClassName, [&] { return dialog.Ask(row); },
      [&](HWND shown) {
        EXPECT_EQ(TextOf(shown, IDC_COMMAND_NAME), L"Стоп");
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CLASS), L"Winamp v1.x");
        // The list shows the row's "wm_close" as it spells it.
        EXPECT_EQ(TextOf(shown, IDC_MESSAGE), L"WM_CLOSE");
        EXPECT_EQ(TextOf(shown, IDC_WPARAM), L"40047");
        EXPECT_EQ(TextOf(shown, IDC_LPARAM), L"-1");
        Type(shown, IDC_WPARAM, L"40048");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(edited.has_value());
  // The message comes back spelled as the list has it, not as the row had it.
  EXPECT_EQ(*edited, (MessageCommand{L"Стоп", L"Winamp v1.x", L"WM_CLOSE", 40048, -1}));

  // A name the list lacks leaves the list without a choice and comes back unchanged.
  const auto unlisted = DriveModal(
      MessageCommandDialog::kClassName,
      [&] { return dialog.Ask(MessageCommand{L"x", L"C", L"WM_SOMETHING", 1, 2}); },
      [&](HWND shown) {
        // -1: no row chosen for a name the list lacks.
        EXPECT_EQ(Chosen(shown, IDC_MESSAGE), -1);
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(unlisted.has_value());
  // The unlisted name comes back exactly as the row gave it.
  EXPECT_EQ(unlisted->message, L"WM_SOMETHING");
}

// ---- TKV_KEYEVE

// Presses `key` in the focused key field and waits until the field shows `shown`.
::testing::AssertionResult Captures(HWND dialog, BYTE key, const std::wstring& shown) {
  // A real key press, so the key field's own handling is what is tested.
  StrokeKey(key);
  if (WaitFor([&] { return TextOf(dialog, IDC_KEY_FIELD) == shown; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the key field shows another text";
}

// The key field shows each pressed key by name, Enter included, without closing the dialog, while
// Tab moves the focus on.
TEST(KeyCommandDialogTest, AKeyPressedInTheKeyFieldShowsItsNameButTabMovesOn) {
  KeyCommandDialog dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  const auto command = DriveModal(
      KeyCommandDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Добавление команды");
        EXPECT_EQ(TextOf(shown, IDC_SPECIAL_GROUP), L"Специальные");
        EXPECT_EQ(TextOf(shown, IDC_COMMAND_NAME_LABEL),
                  L"Название команды, которое будет отражаться в Zorvik");
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CLASS_LABEL), L"Класс окна посылаемой команды");
        EXPECT_EQ(TextOf(shown, IDC_KEY_BY_PRESS), L"Ввести при помощи нажития клавиши на клавиатуре");
        EXPECT_EQ(TextOf(shown, IDC_KEY_FROM_LIST),
                  L"Ввести при помощи выпадающего списка (например для того, чтоб ввести клавишу TAB)");
        EXPECT_TRUE(Ticked(shown, IDC_KEY_BY_PRESS));
        EXPECT_TRUE(Shown(shown, IDC_KEY_FIELD));
        EXPECT_FALSE(Shown(shown, IDC_KEY_LIST));
        ExpectTextsFit(shown);
        // The key field has the focus when the dialog opens.
        ASSERT_TRUE(FocusOn(shown, IDC_KEY_FIELD));
        EXPECT_TRUE(Captures(shown, 'A', L"A"));
        EXPECT_TRUE(Captures(shown, VK_LEFT, L"LEFT"));
        EXPECT_TRUE(Captures(shown, VK_F5, L"F5"));
        // Enter is taken by the field as "ENTER" rather than pressing OK; the next line checks the
        // dialog is still open.
        EXPECT_TRUE(Captures(shown, VK_RETURN, L"ENTER"));
        EXPECT_TRUE(IsWindowVisible(shown));
        EXPECT_TRUE(Captures(shown, VK_F5, L"F5"));
        // Tab is not taken: the focus moves on and the field keeps its key.
        StrokeKey(VK_TAB);
        // WaitFor polls until the focus has left the key field.
        EXPECT_TRUE(WaitFor([&] { return FocusOf(shown) != GetDlgItem(shown, IDC_KEY_FIELD); }));
        EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"F5");
        Type(shown, IDC_COMMAND_NAME, L"Обновить");
        Type(shown, IDC_WINDOW_CLASS, L"IEFrame");
        Click(shown, IDC_SHIFT);
        // Waits for the tick before the screenshot and OK.
        EXPECT_TRUE(WaitFor([&] { return Ticked(shown, IDC_SHIFT); }));
        Shot(shown, L"maker_TKV_KEYEVE");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(command.has_value());
  // The last three fields are alt, ziva and shift; only Shift was clicked.
  EXPECT_EQ(*command, (KeyCommand{L"Обновить", L"IEFrame", L"F5", false, false, true}));
}

TEST(KeyCommandDialogTest, TheListOffersTabAndTheWayChosenGivesTheKey) {
  KeyCommandDialog dialog;
  const auto tab = DriveModal(
      KeyCommandDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        Click(shown, IDC_KEY_FROM_LIST);
        // The toggle is awaited, since the click comes through input rather than a direct call.
        ASSERT_TRUE(WaitFor([&] { return Shown(shown, IDC_KEY_LIST); }));
        EXPECT_FALSE(Shown(shown, IDC_KEY_FIELD));
        const std::vector<std::wstring> rows = Rows(shown, IDC_KEY_LIST);
        // 104 rows: the empty row and the key-name table's names.
        ASSERT_EQ(rows.size(), 104u);
        EXPECT_EQ(rows[0], L"");
        EXPECT_EQ(rows[2], L"TAB");
        // The list keeps the table's order, not an alphabetical one.
        EXPECT_EQ(rows[70], L"MULTIPLY") << "the table's order";
        EXPECT_EQ(rows[71], L"ADD");
        Choose(shown, IDC_KEY_LIST, 2);
        // Choosing in the list does not write into the hidden key field.
        EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"") << "the field is the other way";
        Shot(shown, L"maker_TKV_KEYEVE_list");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(tab.has_value());
  // Row 2 gives "TAB", which the key field lets pass on as a focus move.
  EXPECT_EQ(tab->key, L"TAB");

  // Kept: the list way still chosen; back to the key field, its own key counts.
  const auto pressed = DriveModal(
      KeyCommandDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // The way and the list choice stay from the last showing of the same object.
        EXPECT_TRUE(Ticked(shown, IDC_KEY_FROM_LIST));
        EXPECT_EQ(Chosen(shown, IDC_KEY_LIST), 2);
        Click(shown, IDC_KEY_BY_PRESS);
        ASSERT_TRUE(WaitFor([&] { return Shown(shown, IDC_KEY_FIELD); }));
        ASSERT_TRUE(FocusOn(shown, IDC_KEY_FIELD));
        // The space bar shows as "SPACEBAR".
        EXPECT_TRUE(Captures(shown, VK_SPACE, L"SPACEBAR"));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(pressed.has_value());
  // Back on the key-field way, its key counts, not the list's "TAB".
  EXPECT_EQ(pressed->key, L"SPACEBAR");
}

TEST(KeyCommandDialogTest, EditingTicksTheModifiersOfTheRow) {
  KeyCommandDialog dialog;
  // A row with alt and ziva ticked and shift not, edited with Ask(row).
  const KeyCommand row{L"Громче", L"Winamp v1.x", L"UP", true, true, false};
  const auto edited = DriveModal(
      KeyCommandDialog::kClassName, [&] { return dialog.Ask(row); },
      [&](HWND shown) {
        EXPECT_TRUE(Ticked(shown, IDC_ALT));
        EXPECT_TRUE(Ticked(shown, IDC_ZIVA));
        EXPECT_FALSE(Ticked(shown, IDC_SHIFT));
        EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"UP");
        EXPECT_EQ(TextOf(shown, IDC_COMMAND_NAME), L"Громче");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  // An untouched OK gives the row back whole.
  EXPECT_EQ(edited, row);
  // The list way shows the row's key chosen in the list.
  const KeyCommand other{L"", L"", L"HOME", false, false, true};
  const auto listed = DriveModal(
      KeyCommandDialog::kClassName, [&] { return dialog.Ask(other); },
      [&](HWND shown) {
        EXPECT_FALSE(Ticked(shown, IDC_ALT));
        EXPECT_TRUE(Ticked(shown, IDC_SHIFT));
        Click(shown, IDC_KEY_FROM_LIST);
        ASSERT_TRUE(WaitFor([&] { return Shown(shown, IDC_KEY_LIST); }));
        // The list shows HOME although the key-field way was ticked when Ask set it.
        EXPECT_EQ(TextOf(shown, IDC_KEY_LIST), L"HOME");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  EXPECT_EQ(listed, other);
  // Cancel after editing gives nothing.
  EXPECT_FALSE(DriveModal(
                   KeyCommandDialog::kClassName, [&] { return dialog.Ask(row); },
                   [&](HWND shown) { EXPECT_TRUE(Press(shown, IDCANCEL)); })
                   .has_value());
}

// ---- TKV_WM_OD

TEST(MessageNameDialogTest, OffersTheMessageNamesAndKeepsTheChoice) {
  MessageNameDialog dialog;
  const auto name = DriveModal(
      MessageNameDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // A different caption from TKV_WM, over the same message list.
        EXPECT_EQ(WindowTextOf(shown), L"Добавление Msg");
        EXPECT_EQ(Rows(shown, IDC_MESSAGE), MessageNames());
        EXPECT_EQ(TextOf(shown, IDC_MESSAGE), L"WM_COMMAND");
        ExpectTextsFit(shown);
        Shot(shown, L"maker_TKV_WM_OD");
        // Row 226 is the last of the 227 rows; the test expects it to be WM_USER.
        Choose(shown, IDC_MESSAGE, 226);
        EXPECT_TRUE(Press(shown, IDOK));
      });
  EXPECT_EQ(name, L"WM_USER");
  const auto again = DriveModal(
      MessageNameDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // The choice of the first OK is kept for the next Ask.
        EXPECT_EQ(TextOf(shown, IDC_MESSAGE), L"WM_USER");
        Choose(shown, IDC_MESSAGE, 14);
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });
  // A choice changed and then cancelled gives nothing.
  EXPECT_FALSE(again.has_value());
}

// ---- TKV_CLass

// Windows of the test's own classes, made on the dialog's thread.
struct PickScene {
  // `own` stands for the maker's own window, handed to the dialog to ignore; `owned` is made with
  // `owner` given, for the skin mode.
  HWND own = MakeTestWindow(L"MakerTestOwn", L"Maker", 700, 40);
  HWND target = MakeTestWindow(L"MakerTestTarget", L"Цель", 700, 200);
  HWND owner = MakeTestWindow(L"MakerTestSkinOwner", L"Хозяин", 700, 360);
  HWND owned = MakeTestWindow(L"MakerTestSkinned", L"Окно со скином", 700, 520, owner);
  ~PickScene() {
    // `owned` is destroyed before `owner`, and all four after the dialog is done with them.
    for (HWND window : {owned, owner, target, own}) DestroyWindow(window);
  }
};

TEST(WindowClassDialogTest, FollowsTheForegroundWindowAndInSkinModeTakesItsOwner) {
  PickScene scene;
  // The lambda tells the dialog which window is the maker's own.
  WindowClassDialog dialog([&] { return scene.own; });
  const auto picked = DriveModal(
      WindowClassDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Добавление класса окна");
        EXPECT_EQ(TextOf(shown, IDC_PICK_HINT1),
                  L"Запустите необходимое приложение  нажмите мышкой по окну, в которое будет "
                  L"посылаться  комбинация клавиш");
        EXPECT_EQ(TextOf(shown, IDC_PICK_HINT2),
                  L"при этом класс окна запишется ниже (Если окном использовается скин, то "
                  L"рекомендовано его отключить или ");
        EXPECT_EQ(TextOf(shown, IDC_PICK_HINT3),
                  L"включить стандартный скин и / или внизу в настройках включить \"Метод поиска "
                  L"класса окна имеющий скин (шкуру)\")");
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CLASS_LABEL),
                  L"Класс окна посылаемой команды (возможно ввести его вручную)");
        EXPECT_EQ(TextOf(shown, IDC_SETTINGS_GROUP), L"Настройка");
        // The plain search is ticked when the dialog first shows.
        EXPECT_TRUE(Ticked(shown, IDC_PLAIN_SEARCH));
        EXPECT_EQ(TextOf(shown, IDC_SKIN_SEARCH), L"Метод поиска класса окна имеющий скин (шкуру)");
        ExpectTextsFit(shown);
        // The field takes the class of the window brought to the foreground.
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.target, L"MakerTestTarget"));
        // The maker's own window in front leaves the field as it was.
        EXPECT_TRUE(FieldIgnores(shown, IDC_WINDOW_CLASS, scene.own)) << "the maker's own window";
        // Without the skin mode an owned window gives its own class.
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.owned, L"MakerTestSkinned"));
        Click(shown, IDC_SKIN_SEARCH);
        ASSERT_TRUE(WaitFor([&] { return Ticked(shown, IDC_SKIN_SEARCH); }));
        // In the skin mode the owned window gives its owner's class.
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.owned, L"MakerTestSkinOwner"));
        // In the skin mode a window with no owner gives its own class.
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.target, L"MakerTestTarget"))
            << "no owner: itself";
        Shot(shown, L"maker_TKV_CLass");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  // OK gives the last class the field followed.
  EXPECT_EQ(picked, L"MakerTestTarget");

  // Closed, the capture stops.
  ASSERT_TRUE(MakeForeground(scene.owner));
  PumpFor(200);
  // The dialog object still holds its window, so the field can be read after it closed.
  EXPECT_EQ(WindowTextOf(GetDlgItem(dialog.hwnd(), IDC_WINDOW_CLASS)), L"MakerTestTarget");

  // Typed by hand while the dialog is in front; the skin mode is kept.
  const auto typed = DriveModal(
      WindowClassDialog::kClassName, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // The skin mode stays ticked from the last showing.
        EXPECT_TRUE(Ticked(shown, IDC_SKIN_SEARCH));
        // With the dialog itself in front the capture leaves the field alone, so typed text stays.
        EXPECT_TRUE(MakeForeground(shown));
        Type(shown, IDC_WINDOW_CLASS, L"Notepad");
        // Gives any capture time to overwrite the field before OK reads it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  // The typed class comes back as typed.
  EXPECT_EQ(typed, L"Notepad");
}

}  // namespace
}  // namespace zorvik
