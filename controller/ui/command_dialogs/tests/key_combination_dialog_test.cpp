// TKV_EMULKEY on the Wine display: its two modes, the key field fed by real key presses, the
// key list, the window picker and the values it hands back.
#include "controller/ui/command_dialogs/key_combination_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/testing/dialog_driver.h"
#include "common/ui/testing/foreground_capture_checks.h"
#include "common/ui/testing/pump_messages.h"
#include "controller/ui/command_dialogs/key_dialogs_res.h"
#include "controller/ui/command_dialogs/parameter_dialog_res.h"

namespace zorvik {
namespace {

// Both ask modes open a window of this class, so every DriveModal below looks for this one name.
constexpr wchar_t kClass[] = L"TKV_EMULKEY";

// Sends a system-wide key event that goes to whichever window has keyboard focus. The scan code
// comes from MapVirtualKeyW, so the event carries both the virtual key and the scan code. When
// down is false, KEYEVENTF_KEYUP makes it a release.
void PressKey(BYTE key, bool down) {
  keybd_event(key, static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
              down ? 0 : KEYEVENTF_KEYUP, 0);
}

// Presses and releases `key` in the focused key field and waits until the field shows `shown`.
::testing::AssertionResult Stroke(HWND dialog, BYTE key, const std::wstring& shown) {
  // Down then up, so a stroke leaves no key held; a modifier that has to stay held is pressed with
  // PressKey directly instead.
  PressKey(key, true);
  PressKey(key, false);
  // The event is queued and handled later on the dialog's thread, so the field is polled through
  // WaitFor rather than read at once.
  if (WaitFor([&] { return TextOf(dialog, IDC_KEY_FIELD) == shown; })) {
    return ::testing::AssertionSuccess();
  }
  // On failure only the length of the field's text is reported, not the text itself.
  return ::testing::AssertionFailure()
         << "the key field shows \"" << TextOf(dialog, IDC_KEY_FIELD).size()
         << " characters\", not the expected name";
}

// GetGUIThreadInfo, given the dialog's own thread id, reports the focus of that thread no matter
// which thread calls it. cbSize has to be set before the call. Because info starts zeroed, a
// failed call gives null.
HWND FocusOf(HWND dialog) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
  return info.hwndFocus;
}

// Counts the combo box rows with CB_GETCOUNT, then copies each row with CB_GETLBTEXT into a
// 64-character buffer, in list order.
std::vector<std::wstring> ListRows(HWND dialog, int control) {
  HWND list = GetDlgItem(dialog, control);
  std::vector<std::wstring> rows;
  const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    wchar_t text[64] = {};
    SendMessageW(list, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    rows.push_back(text);
  }
  return rows;
}

// GetWindowRect gives screen coordinates; MapWindowPoints with a null source converts both corners
// (two POINTs) into the dialog's client space, so rectangles of different controls can be compared
// with each other and with GetClientRect.
RECT ClientRectOf(HWND dialog, int control) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, control), &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The parts that only a key sent to a window needs.
constexpr int kWindowPart[] = {IDC_PICK_HINT1, IDC_WINDOW_CAPTION, IDC_WINDOW_CLASS, IDC_WINDOW_UPPER_TEXT,
                               IDC_WINDOW_LOWER_TEXT, IDC_SEARCH_GROUP,   IDC_SKIN_SEARCH};

// One dialog object is opened in foreground mode, then in application mode, then in foreground
// mode again. This checks that the caption, the window part and the layout are set again at every
// opening rather than fixed by the first one.
TEST(KeyCombinationDialogTest, TheTwoModesDifferInCaptionAndWindowPart) {
  KeyCombinationDialog dialog;
  DriveModal(
      kClass, [&] { return dialog.AskForeground(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Эмуляция нажатия клавиши в Windows/активное приложение");
        // Each failure message carries the control id, so it is clear which hidden part showed.
        for (int control : kWindowPart) EXPECT_FALSE(Shown(shown, control)) << control;
        // What is left closes up: the group "Общие" follows the key part, nothing is cut off.
        RECT client;
        GetClientRect(shown, &client);
        const RECT general = ClientRectOf(shown, IDC_GENERAL_GROUP);
        // The group lies below the list button and less than 30 pixels from it, which proves the
        // gap left by the hidden window part was closed.
        EXPECT_GT(general.top, ClientRectOf(shown, IDC_KEY_FROM_LIST).bottom);
        EXPECT_LT(general.top - ClientRectOf(shown, IDC_KEY_FROM_LIST).bottom, 30);
        EXPECT_LE(ClientRectOf(shown, IDOK).bottom, client.bottom);
        EXPECT_GT(ClientRectOf(shown, IDOK).top, general.bottom);
        // A client height under 400 shows that the window itself shrank, not just that the
        // controls moved.
        EXPECT_LT(client.bottom, 400);
        // The first values.
        EXPECT_FALSE(Ticked(shown, IDC_ALT) || Ticked(shown, IDC_ZIVA) || Ticked(shown, IDC_SHIFT));
        // Key input starts in press mode: the field is shown, the list is hidden, and the field is
        // blank.
        EXPECT_TRUE(Ticked(shown, IDC_KEY_BY_PRESS));
        EXPECT_TRUE(Shown(shown, IDC_KEY_FIELD));
        EXPECT_FALSE(Shown(shown, IDC_KEY_LIST));
        EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"");
        EXPECT_EQ(Chosen(shown, IDC_DELAY), 0);
        EXPECT_EQ(TextOf(shown, IDC_REPEAT), L"Повтор нажатия клавиши");
        EXPECT_TRUE(Ticked(shown, IDC_REPEAT));
        PauseForScreenshot("emulkey_mode8");
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });

  DriveModal(
      kClass, [&] { return dialog.AskApplication(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Эмуляция нажатия клавиши в конкретном окне приложения");
        // In application mode all seven window-part controls are visible again.
        for (int control : kWindowPart) EXPECT_TRUE(Shown(shown, control)) << control;
        EXPECT_EQ(TextOf(shown, IDC_PICK_HINT3),
                  L"включить стандартный скин и / или внизу в настройках включить \"Метод поиска "
                  L"класса окна имеющий скин (шкуру)\")");
        // Plain search is the search method chosen on first opening.
        EXPECT_TRUE(Ticked(shown, IDC_PLAIN_SEARCH));
        EXPECT_EQ(TextOf(shown, IDC_SKIN_SEARCH), L"Метод поиска класса окна имеющий скин (шкуру)");
        RECT client;
        GetClientRect(shown, &client);
        // In this mode the general group follows the search group, not the key part.
        EXPECT_GT(ClientRectOf(shown, IDC_GENERAL_GROUP).top,
                  ClientRectOf(shown, IDC_SEARCH_GROUP).bottom);
        EXPECT_LE(ClientRectOf(shown, IDOK).bottom, client.bottom);
        PauseForScreenshot("emulkey_mode10");
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });

  // And back: the window part goes again.
  DriveModal(
      kClass, [&] { return dialog.AskForeground(); },
      [&](HWND shown) {
        // IDC_WINDOW_CLASS stands here for the whole window part, which is hidden again.
        EXPECT_FALSE(Shown(shown, IDC_WINDOW_CLASS));
        EXPECT_TRUE(Press(shown, IDCANCEL));
      });
}

// Sends real key events into the focused key field, checks the name each one shows, then checks
// what OK returns.
TEST(KeyCombinationDialogTest, KeyPressesInTheKeyFieldShowTheKeyName) {
  KeyCombinationDialog dialog;
  const auto values = DriveModal(
      kClass, [&] { return dialog.AskForeground(); },
      [&](HWND shown) {
        HWND field = GetDlgItem(shown, IDC_KEY_FIELD);
        // WM_NEXTDLGCTL with lParam TRUE takes wParam as the control to focus. It is posted so
        // that the dialog's thread does the focus change. The wait makes sure the field holds
        // focus before any key event is sent to it.
        PostMessageW(shown, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
        ASSERT_TRUE(WaitFor([&] { return FocusOf(shown) == field; }));
        EXPECT_TRUE(Stroke(shown, 'A', L"A"));
        // Ziva alone has no name; held with C, the field shows only the key.
        PressKey(VK_CONTROL, true);
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_KEY_FIELD).empty(); }));
        EXPECT_TRUE(Stroke(shown, 'C', L"C"));
        PressKey(VK_CONTROL, false);
        EXPECT_TRUE(Stroke(shown, VK_F5, L"F5"));
        // Tab, Enter and Esc are keys like the others here: no moving on, no closing.
        // (Stopped at once otherwise: Enter and Esc would go to the dialog.)
        ASSERT_TRUE(Stroke(shown, VK_TAB, L"TAB"));
        // Focus is still on the field after Tab, so the field took the key and the dialog did not
        // move on.
        ASSERT_EQ(FocusOf(shown), field);
        EXPECT_TRUE(Stroke(shown, VK_RETURN, L"ENTER"));
        EXPECT_TRUE(Stroke(shown, VK_ESCAPE, L"ESC"));
        // Still visible after Enter and Esc, so neither closed the dialog.
        EXPECT_TRUE(IsWindowVisible(shown));
        EXPECT_TRUE(Stroke(shown, VK_ADD, L"ADD"));
        // Shift alone leaves the field empty, as Control did. The next C sets it again, so OK
        // returns "C".
        EXPECT_TRUE(Stroke(shown, VK_SHIFT, L""));
        EXPECT_TRUE(Stroke(shown, 'C', L"C"));
        // The returned modifiers come only from the ticked boxes: the earlier Ctrl+C did not tick
        // Ziva, and only Ziva is ticked here.
        Click(shown, IDC_ZIVA);
        EXPECT_TRUE(WaitFor([&] { return Ticked(shown, IDC_ZIVA); }));
        // In this mode "Ок" needs no window.
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->key.key_name, L"C");
  EXPECT_EQ(values->key.modifiers, (KeyModifiers{.ziva = true}));
  // Delay and repeat were not touched, so their first values (0 and ticked) come back.
  EXPECT_EQ(values->timing.delay, 0);
  EXPECT_TRUE(values->timing.repeat);
}

// Switches to the key list, checks its rows, and checks that choosing a row or the blank row
// writes straight into the key field.
TEST(KeyCombinationDialogTest, TheKeyListOffersEveryNameAndFillsTheKeyField) {
  KeyCombinationDialog dialog;
  const auto tab = DriveModal(
      kClass, [&] { return dialog.AskForeground(); },
      [&](HWND shown) {
        Click(shown, IDC_KEY_FROM_LIST);
        ASSERT_TRUE(WaitFor([&] { return Shown(shown, IDC_KEY_LIST); }));
        EXPECT_FALSE(Shown(shown, IDC_KEY_FIELD));
        const std::vector<std::wstring> rows = ListRows(shown, IDC_KEY_LIST);
        // 104 rows: a blank row at index 0, then 103 names. The order is checked at both ends and
        // along the keypad run at rows 69 to 72.
        ASSERT_EQ(rows.size(), 104u);
        EXPECT_EQ(rows[0], L"");
        EXPECT_EQ(rows[1], L"BACKSPACE");
        EXPECT_EQ(rows[2], L"TAB");
        EXPECT_EQ(rows[103], L"Zoom");
        const std::vector<std::wstring> keypad_end = {L"Numeric keypad 9", L"ADD", L"MULTIPLY",
                                                      L"Separator"};
        EXPECT_EQ(std::vector<std::wstring>(rows.begin() + 69, rows.begin() + 73), keypad_end);
        // Choosing row 2 puts "TAB" into the key field at once, even though the field is hidden
        // while the list is shown.
        Choose(shown, IDC_KEY_LIST, 2);
        EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"TAB");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(tab.has_value());
  EXPECT_EQ(tab->key.key_name, L"TAB");

  // Back to typing: the field shows the key chosen in the list; the list, shown again, opens
  // at it; its empty row empties the field.
  const auto none = DriveModal(
      kClass, [&] { return dialog.AskForeground(); },
      [&](HWND shown) {
        // List mode chosen before the last OK is kept for this opening.
        EXPECT_TRUE(Shown(shown, IDC_KEY_LIST));
        Click(shown, IDC_KEY_BY_PRESS);
        ASSERT_TRUE(WaitFor([&] { return Shown(shown, IDC_KEY_FIELD); }));
        EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"TAB");
        HWND field = GetDlgItem(shown, IDC_KEY_FIELD);
        PostMessageW(shown, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
        ASSERT_TRUE(WaitFor([&] { return FocusOf(shown) == field; }));
        EXPECT_TRUE(Stroke(shown, VK_HOME, L"HOME"));
        Click(shown, IDC_KEY_FROM_LIST);
        ASSERT_TRUE(WaitFor([&] { return Shown(shown, IDC_KEY_LIST); }));
        // After HOME is typed in the field, the list reopens at HOME's row, index 12.
        EXPECT_EQ(Chosen(shown, IDC_KEY_LIST), 12);  // "HOME"
        // Row 0 is the blank row; choosing it empties the field, and the returned key name is
        // empty too.
        Choose(shown, IDC_KEY_LIST, 0);
        EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->key.key_name, L"");
}

// Windows of the test's own classes, made on the dialog's thread.
struct PickScene {
  // Each window is placed at its own height on the screen. owned is made with owner passed as the
  // last argument, and the skin-mode check relies on this pair.
  HWND main = MakeTestWindow(L"ZorvikPickMain", L"Главное", 600, 40);
  // The caption is "Цель " plus 300 characters, longer than the 255 characters the caption field
  // keeps.
  HWND target =
      MakeTestWindow(L"ZorvikPickTarget", (L"Цель " + std::wstring(300, L'ы')).c_str(), 600, 200);
  HWND owner = MakeTestWindow(L"ZorvikPickOwner", L"Хозяин", 600, 360);
  HWND owned = MakeTestWindow(L"ZorvikPickOwned", L"Подчинённое", 600, 520, owner);
  // Destroys the windows in the reverse order of creation, owned before owner.
  ~PickScene() {
    for (HWND window : {owned, owner, target, main}) DestroyWindow(window);
  }
};

TEST(KeyCombinationDialogTest, ThePickerFollowsTheForegroundWindow) {
  PickScene scene;
  KeyCombinationDialog dialog([&] { return scene.main; });
  const auto values = DriveModal(
      kClass, [&] { return dialog.AskApplication(); },
      [&](HWND shown) {
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.target, L"ZorvikPickTarget"));
        const std::wstring caption = TextOf(shown, IDC_WINDOW_CAPTION);
        // The long caption is cut to 255 characters and keeps its start.
        EXPECT_EQ(caption.size(), 255u);
        EXPECT_EQ(caption.substr(0, 6), L"Цель ы");
        // Neither the dialog itself nor the window named by the dialog's function is ever taken.
        EXPECT_TRUE(FieldIgnores(shown, IDC_WINDOW_CLASS, shown));
        EXPECT_TRUE(FieldIgnores(shown, IDC_WINDOW_CLASS, scene.main));
        // An owned window is taken itself, unless the skin mode is chosen.
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.owned, L"ZorvikPickOwned"));
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CAPTION), L"Подчинённое");
        // The user goes back to the dialog to choose the skin mode, then clicks the window.
        Click(shown, IDC_SKIN_SEARCH);
        ASSERT_TRUE(WaitFor([&] { return Ticked(shown, IDC_SKIN_SEARCH); }));
        // In skin mode the same owned window resolves to its owner, both in class and in caption.
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.owned, L"ZorvikPickOwner"));
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CAPTION), L"Хозяин");
        // A window without owner is taken itself.
        EXPECT_TRUE(FieldFollows(shown, IDC_WINDOW_CLASS, scene.target, L"ZorvikPickTarget"));
        // The dialog is brought back to the front before typing, so the typed text goes to its
        // fields.
        EXPECT_TRUE(MakeForeground(shown));
        PauseForScreenshot("emulkey_captured");
        Type(shown, IDC_WINDOW_UPPER_TEXT, L"Верх");
        Type(shown, IDC_WINDOW_LOWER_TEXT, L"Низ");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->window_class, L"ZorvikPickTarget");
  EXPECT_EQ(values->upper_text, L"Верх");
  EXPECT_EQ(values->lower_text, L"Низ");

  // Closed, the picker no longer runs.
  SetForegroundWindow(scene.owner);
  // Messages are pumped for 200 ms while another window is in front. dialog.hwnd() is still
  // readable after the modal call returns, and its class field still holds the target.
  PumpFor(200);
  EXPECT_EQ(WindowTextOf(GetDlgItem(dialog.hwnd(), IDC_WINDOW_CLASS)), L"ZorvikPickTarget");
}

// In application mode OK is refused while the class field is empty; a class typed by hand is then
// accepted.
TEST(KeyCombinationDialogTest, WithoutAWindowClassOkIsRefusedForAWindow) {
  KeyCombinationDialog dialog;
  const auto values = DriveModal(
      kClass, [&] { return dialog.AskApplication(); },
      [&](HWND shown) {
        ASSERT_NO_FATAL_FAILURE(ExpectOkRefusedWithoutAWindowClass(shown, "emulkey_refusal"));
        // Still open, and the message box was not taken for the window.
        EXPECT_TRUE(IsWindowVisible(shown));
        // The field is still empty, so the refusal's message box was not picked as the target
        // window.
        EXPECT_EQ(TextOf(shown, IDC_WINDOW_CLASS), L"");
        Type(shown, IDC_WINDOW_CLASS, L"Notepad");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->window_class, L"Notepad");
}

// Values kept by OK come back at the next opening, while edits made before Cancel or before the
// close box are dropped.
TEST(KeyCombinationDialogTest, KeepsItsValuesAndCancelDiscardsTheEdits) {
  KeyCombinationDialog dialog;
  const auto first = DriveModal(
      kClass, [&] { return dialog.AskApplication(); },
      [&](HWND shown) {
        Click(shown, IDC_ALT);
        Click(shown, IDC_KEY_FROM_LIST);
        Click(shown, IDC_SKIN_SEARCH);
        EXPECT_TRUE(WaitFor([&] { return Ticked(shown, IDC_SKIN_SEARCH); }));
        // Row 80 of the key list is "F5"; row 30 of the delay list gives a delay of 30.
        Choose(shown, IDC_KEY_LIST, 80);  // "F5"
        Choose(shown, IDC_DELAY, 30);
        Type(shown, IDC_WINDOW_CLASS, L"Winamp v1.x");
        Type(shown, IDC_WINDOW_UPPER_TEXT, L"Плеер");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->key.key_name, L"F5");
  // Only the Alt box was clicked, so only alt is set.
  EXPECT_EQ(first->key.modifiers, (KeyModifiers{.alt = true}));
  EXPECT_EQ(first->timing.delay, 30);

  // First checks that every value kept by the first OK came back, then changes each one. It is
  // shared by the Cancel run and the close-box run, so both start from the same state.
  auto edit_everything = [&](HWND shown) {
    EXPECT_TRUE(Ticked(shown, IDC_ALT));
    EXPECT_TRUE(Shown(shown, IDC_KEY_LIST));
    EXPECT_EQ(TextOf(shown, IDC_KEY_FIELD), L"F5");
    EXPECT_EQ(Chosen(shown, IDC_DELAY), 30);
    EXPECT_EQ(TextOf(shown, IDC_WINDOW_CLASS), L"Winamp v1.x");
    EXPECT_EQ(TextOf(shown, IDC_WINDOW_UPPER_TEXT), L"Плеер");
    EXPECT_TRUE(Ticked(shown, IDC_SKIN_SEARCH));
    Click(shown, IDC_ALT);
    Click(shown, IDC_SHIFT);
    Click(shown, IDC_KEY_BY_PRESS);
    Click(shown, IDC_PLAIN_SEARCH);
    Click(shown, IDC_REPEAT);
    // The wait on the last radio click makes sure the clicks have been handled before the delay
    // and texts are changed.
    EXPECT_TRUE(WaitFor([&] { return Ticked(shown, IDC_PLAIN_SEARCH); }));
    Choose(shown, IDC_DELAY, 3);
    Type(shown, IDC_WINDOW_CLASS, L"Other");
    Type(shown, IDC_WINDOW_UPPER_TEXT, L"");
  };
  EXPECT_FALSE(DriveModal(
                   kClass, [&] { return dialog.AskApplication(); },
                   [&](HWND shown) {
                     edit_everything(shown);
                     EXPECT_TRUE(Press(shown, IDCANCEL));
                   })
                   .has_value());
  // The close box cancels as well.
  EXPECT_FALSE(DriveModal(
                   kClass, [&] { return dialog.AskApplication(); },
                   [&](HWND shown) {
                     edit_everything(shown);
                     // WM_SYSCOMMAND with SC_CLOSE acts like the close box. It is posted, so the
                     // test waits until the window is hidden.
                     PostMessageW(shown, WM_SYSCOMMAND, SC_CLOSE, 0);
                     EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(shown); }));
                   })
                   .has_value());

  // After two dropped edit sessions, this opening must show exactly what the first OK kept, field
  // by field.
  const auto again = DriveModal(
      kClass, [&] { return dialog.AskApplication(); },
      [&](HWND shown) {
        EXPECT_TRUE(Shown(shown, IDC_KEY_LIST));
        EXPECT_FALSE(Shown(shown, IDC_KEY_FIELD));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->key.key_name, first->key.key_name);
  EXPECT_EQ(again->key.modifiers, first->key.modifiers);
  EXPECT_EQ(again->timing.delay, first->timing.delay);
  EXPECT_EQ(again->timing.repeat, first->timing.repeat);
  EXPECT_EQ(again->window_class, first->window_class);
  EXPECT_EQ(again->upper_text, first->upper_text);
}

}  // namespace
}  // namespace zorvik
