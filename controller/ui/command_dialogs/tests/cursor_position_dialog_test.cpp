// TKV_SETCUR on the Wine display: coordinates typed in through TSetINT or taken from the mouse
// with TMouse_w, kept between openings.
#include "controller/ui/command_dialogs/cursor_position_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "common/ui/testing/dialog_driver.h"
#include "common/ui/testing/pump_messages.h"
#include "controller/ui/command_dialogs/key_dialogs_res.h"
#include "controller/ui/command_dialogs/parameter_dialog_res.h"

namespace zorvik {
namespace {

// The window class of the dialog, and what DriveModal looks for before running the script.
constexpr wchar_t kClass[] = L"TKV_SETCUR";

// Posts each character to the edit, so the keys are handled one at a time and in order by the
// field's own character handling; they arrive later, hence the waits that follow.
void TypeChars(HWND field, const std::wstring& typed) {
  for (wchar_t c : typed) PostMessageW(field, WM_CHAR, c, 0);
}

// Opens the TSetINT entry through the change buttons and checks its character filter, Enter,
// Cancel and the value it opens with.
TEST(CursorPositionDialogTest, CoordinatesAreEnteredAsWholeNumbers) {
  CursorPositionDialog dialog;
  const auto values = DriveModal(
      kClass, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(WindowTextOf(shown), L"Установка положения  курсора");
        EXPECT_EQ(TextOf(shown, IDC_X_LABEL), L"Х");
        EXPECT_EQ(TextOf(shown, IDC_X_VALUE), L"0");
        EXPECT_EQ(TextOf(shown, IDC_Y_VALUE), L"0");
        EXPECT_EQ(TextOf(shown, IDC_CHANGE_X), L"Изминить");
        EXPECT_FALSE(Ticked(shown, IDC_FOLLOW_MOUSE));
        EXPECT_FALSE(Ticked(shown, IDC_REPEAT));
        PauseForScreenshot("setcur");

        Click(shown, IDC_CHANGE_X);
        // The entry is a separate top-level window, found by its class and caption rather than as
        // a child of the dialog.
        HWND entry = WaitForVisible(L"TSetINT", L"Установка значения");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(TextOf(entry, IDC_NUMBER_LABEL), L"Введите значение");
        EXPECT_EQ(TextOf(entry, IDC_NUMBER), L"0");
        PauseForScreenshot("setint");
        HWND field = GetDlgItem(entry, IDC_NUMBER);
        // Empties the field first, so only the posted characters count.
        Type(entry, IDC_NUMBER, L"");
        // Letters and a minus after the first character are refused.
        TypeChars(field, L"a-5-x");
        // From "a-5-x", both letters are refused. The first minus is kept because the field is
        // still empty when it arrives, and the second is refused, leaving "-5".
        EXPECT_TRUE(WaitFor([&] { return TextOf(entry, IDC_NUMBER) == L"-5"; }));
        // Enter in the field confirms.
        PostMessageW(field, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(entry); }));
        // The confirmed value reaches the X field only after the entry has closed.
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_X_VALUE) == L"-5"; }));

        // Cancel leaves the coordinate as it was.
        Click(shown, IDC_CHANGE_Y);
        entry = WaitForVisible(L"TSetINT", L"Установка значения");
        ASSERT_NE(entry, nullptr);
        Type(entry, IDC_NUMBER, L"120");
        EXPECT_TRUE(Press(entry, IDCANCEL));
        // Y stays 0 even though 120 was typed before Cancel.
        EXPECT_EQ(TextOf(shown, IDC_Y_VALUE), L"0");

        // The entry opens with the current value.
        Click(shown, IDC_CHANGE_X);
        entry = WaitForVisible(L"TSetINT", L"Установка значения");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(TextOf(entry, IDC_NUMBER), L"-5");
        EXPECT_TRUE(Press(entry, IDOK));
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(values.has_value());
  // X is the -5 confirmed earlier; Y never changed.
  EXPECT_EQ(values->x, -5);
  EXPECT_EQ(values->y, 0);
}

// Found by class alone; nullptr when no marker window exists.
HWND Marker() { return FindWindowW(L"TMouse_w", nullptr); }

// The marker is shown with its top-left corner 2 pixels left of and above `cursor`.
bool MarkerAt(POINT cursor) {
  // For a cursor at (300, 250), the marker's rectangle must start at left 298 and top 248.
  HWND marker = Marker();
  RECT place;
  return marker && IsWindowVisible(marker) && GetWindowRect(marker, &place) &&
         place.left == cursor.x - 2 && place.top == cursor.y - 2;
}

// Follow-mouse mode moves the marker and the coordinate fields with the cursor until a click. The
// second opening checks that the position is kept and that Cancel ends the following.
TEST(CursorPositionDialogTest, TheMarkerFollowsTheMouseUntilClicked) {
  CursorPositionDialog dialog;
  const auto values = DriveModal(
      kClass, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // The cursor is placed before ticking, so the marker's first position is known.
        SetCursorPos(300, 250);
        Click(shown, IDC_FOLLOW_MOUSE);
        ASSERT_TRUE(WaitFor([&] { return MarkerAt({300, 250}); }));
        HWND marker = Marker();
        // The marker stays above other windows and has no caption or frame.
        EXPECT_TRUE(GetWindowLongW(marker, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(GetWindowLongW(marker, GWL_STYLE) & (WS_CAPTION | WS_BORDER | WS_THICKFRAME), 0);
        // Lime green, label included, once its drawing reaches the screen.
        RECT place;
        GetWindowRect(marker, &place);
        HDC screen = GetDC(nullptr);
        // Two points 3 pixels in from opposite corners, inside the marker but clear of its edge.
        const POINT corners[] = {{place.left + 3, place.top + 3},
                                 {place.right - 3, place.bottom - 3}};
        // The colour is polled because painting reaches the screen later than the window is shown.
        // On failure, both colours are printed in hex.
        const auto green = [&] {
          return std::all_of(std::begin(corners), std::end(corners), [&](POINT at) {
            return GetPixel(screen, at.x, at.y) == RGB(0, 255, 0);
          });
        };
        EXPECT_TRUE(WaitFor(green)) << std::hex << GetPixel(screen, corners[0].x, corners[0].y)
                                    << " " << GetPixel(screen, corners[1].x, corners[1].y);
        ReleaseDC(nullptr, screen);
        // The label is a Static child of the marker window.
        HWND label = FindWindowExW(marker, nullptr, L"Static", nullptr);
        EXPECT_EQ(WindowTextOf(label), L"Нажмите для фиксации ");
        // While following, the fields show the cursor position.
        EXPECT_EQ(TextOf(shown, IDC_X_VALUE), L"300");
        EXPECT_EQ(TextOf(shown, IDC_Y_VALUE), L"250");

        SetCursorPos(420, 330);
        EXPECT_TRUE(WaitFor([&] { return MarkerAt({420, 330}); }));
        // Once Y shows 330, X is expected to show 420 already.
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_Y_VALUE) == L"330"; }));
        EXPECT_EQ(TextOf(shown, IDC_X_VALUE), L"420");
        PauseForScreenshot("mouse_marker");

        // A click fixes the position: the marker closes, the box clears, the mouse is free.
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(marker); }));
        EXPECT_TRUE(WaitFor([&] { return !Ticked(shown, IDC_FOLLOW_MOUSE); }));
        // After the click fixes the position, moving the cursor and waiting 200 ms must leave both
        // fields unchanged.
        SetCursorPos(100, 100);
        Sleep(200);
        EXPECT_EQ(TextOf(shown, IDC_X_VALUE), L"420");
        EXPECT_EQ(TextOf(shown, IDC_Y_VALUE), L"330");
        EXPECT_TRUE(Press(shown, IDOK));
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->x, 420);
  EXPECT_EQ(values->y, 330);

  // Opened again: the last position. Cancelled while following: the marker goes, the mouse
  // is no longer followed and the position stays the last confirmed one.
  const auto cancelled = DriveModal(
      kClass, [&] { return dialog.Ask(); },
      [&](HWND shown) {
        // The same dialog object opens with the last confirmed position.
        EXPECT_EQ(TextOf(shown, IDC_X_VALUE), L"420");
        EXPECT_EQ(TextOf(shown, IDC_Y_VALUE), L"330");
        SetCursorPos(500, 500);
        Click(shown, IDC_FOLLOW_MOUSE);
        ASSERT_TRUE(WaitFor([&] { return MarkerAt({500, 500}); }));
        EXPECT_TRUE(WaitFor([&] { return TextOf(shown, IDC_X_VALUE) == L"500"; }));
        // Cancel is posted as a command while following is still on.
        PostMessageW(shown, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(shown); }));
      });
  EXPECT_FALSE(cancelled.has_value());
  EXPECT_FALSE(IsWindowVisible(Marker()));
  SetCursorPos(600, 600);
  // Pumps this thread's messages after moving the cursor, so any following still under way would
  // show in the fields.
  PumpFor(200);
  // The dialog window still exists, hidden, after Ask returns. Its fields are back at the
  // confirmed 420 and 330, not the 500 seen while following.
  HWND hidden = dialog.hwnd();
  EXPECT_EQ(WindowTextOf(GetDlgItem(hidden, IDC_X_VALUE)), L"420");
  EXPECT_EQ(WindowTextOf(GetDlgItem(hidden, IDC_Y_VALUE)), L"330");
  EXPECT_NE(IsDlgButtonChecked(hidden, IDC_FOLLOW_MOUSE), BST_CHECKED);
}

}  // namespace
}  // namespace zorvik
