// The modal dialog base for real on the display: its one modal loop, the owner it disables,
// what it hands back, a dialog kept between shows, a borderless one dragged by its strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/testing/borderless_checks.h"
#include "common/ui/testing/modal_script.h"
#include "common/ui/testing/pump_messages.h"
#include "common/ui/tests/test_dialog_res.h"
#include "common/ui/window.h"

namespace zorvik {
namespace {

// A dialog as the program's dialogs are written: it fills its controls, refuses an empty name
// and hands back what the user chose in plain members.
class TestDialog : public ModalDialog {
 public:
  TestDialog() : ModalDialog(IDD_TEST_DIALOG) {}

  std::wstring name;
  bool checked = false;
  int colour = -1;
  int size = -1;
  int inits = 0, shows = 0;

 protected:
  bool OnInit() override {
    ++inits;
    SetComboItems(IDC_TEST_COMBO, {L"красный", L"зелёный", L"синий"}, 1);
    SetListItems(IDC_TEST_LIST, {L"малый", L"большой"}, -1);
    return true;
  }
  void OnShow() override { ++shows; }
  bool OnOK() override {
    if (ControlText(IDC_TEST_NAME).empty()) return false;
    name = ControlText(IDC_TEST_NAME);
    checked = IsChecked(IDC_TEST_CHECK);
    colour = ComboSelection(IDC_TEST_COMBO);
    size = ListSelection(IDC_TEST_LIST);
    return true;
  }
};

// Borderless, of its own window class, dragged by its top 30 pixels but for a spot at the right.
class BorderlessDialog : public ModalDialog {
 public:
  static constexpr RECT kSpot = {200, 4, 224, 26};
  BorderlessDialog() : ModalDialog(IDD_TEST_BORDERLESS, L"ZorvikTestBorderless") {}

 protected:
  bool OnInit() override {
    MakeBorderless(240, 180, 30, kSpot);
    return true;
  }
};

HWND Owner() {
  return CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 60, 60, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

void Click(HWND dialog, int control) {
  SendMessageW(GetDlgItem(dialog, control), BM_CLICK, 0, 0);
  PumpFor(50);
}

TEST(ModalDialogTest, ShowsModallyAndHandsBackWhatTheUserChose) {
  const HWND owner = Owner();
  TestDialog dialog;
  HWND shown = nullptr;
  RunInNextModalLoop([&] {
    shown = dialog.hwnd();
    ASSERT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetWindow(shown, GW_OWNER), owner);
    const HWND combo = GetDlgItem(shown, IDC_TEST_COMBO);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(WindowTextOf(combo), L"зелёный");
    EXPECT_EQ(SendDlgItemMessageW(shown, IDC_TEST_LIST, LB_GETCOUNT, 0, 0), 2);

    Click(shown, IDOK);  // no name yet: refused
    EXPECT_TRUE(IsWindowVisible(shown));
    SetDlgItemTextW(shown, IDC_TEST_NAME, L"Лампа");
    Click(shown, IDC_TEST_CHECK);
    SendMessageW(combo, CB_SETCURSEL, 2, 0);
    SendDlgItemMessageW(shown, IDC_TEST_LIST, LB_SETCURSEL, 1, 0);
    Click(shown, IDOK);
  });
  EXPECT_EQ(dialog.Show(owner), IDOK);
  EXPECT_EQ(dialog.name, L"Лампа");
  EXPECT_TRUE(dialog.checked);
  EXPECT_EQ(dialog.colour, 2);
  EXPECT_EQ(dialog.size, 1);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // Made for the one show, and gone after it.
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_EQ(dialog.hwnd(), nullptr);
  DestroyWindow(owner);
}

TEST(ModalDialogTest, EscCancelsAndAQuitEndsTheDialogAndReachesTheProgramsLoop) {
  const HWND owner = Owner();
  TestDialog dialog;
  RunInNextModalLoop([&] {
    SetDlgItemTextW(dialog.hwnd(), IDC_TEST_NAME, L"не сохранится");
    PostMessageW(GetDlgItem(dialog.hwnd(), IDC_TEST_NAME), WM_KEYDOWN, VK_ESCAPE, 0);
  });
  EXPECT_EQ(dialog.Show(owner), IDCANCEL);
  EXPECT_EQ(dialog.name, L"");

  RunInNextModalLoop([] { PostQuitMessage(7); });
  EXPECT_EQ(dialog.Show(owner), IDCANCEL);
  EXPECT_TRUE(IsWindowEnabled(owner));
  MSG quit = {};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
  DestroyWindow(owner);
}

TEST(ModalDialogTest, MadeAheadItStaysBetweenShowsWithItsControlsAsLeft) {
  const HWND owner = Owner();
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create(owner));
  const HWND made = dialog.hwnd();
  EXPECT_FALSE(IsWindowVisible(made));
  RunInNextModalLoop([&] {
    SetDlgItemTextW(made, IDC_TEST_NAME, L"первый");
    Click(made, IDOK);
  });
  EXPECT_EQ(dialog.Show(), IDOK);
  EXPECT_FALSE(IsWindowVisible(made));

  std::wstring second_name;
  RunInNextModalLoop([&] {
    EXPECT_FALSE(IsWindowEnabled(owner)) << "the owner it was made with";
    second_name = WindowTextOf(GetDlgItem(made, IDC_TEST_NAME));
    Click(made, IDCANCEL);
  });
  EXPECT_EQ(dialog.Show(), IDCANCEL);
  EXPECT_EQ(dialog.hwnd(), made);
  EXPECT_EQ(second_name, L"первый");
  EXPECT_EQ(dialog.inits, 1);
  EXPECT_EQ(dialog.shows, 2);
  DestroyWindow(owner);
}

TEST(ModalDialogTest, BorderlessDialogOfItsOwnClassIsDraggedByItsStrip) {
  BorderlessDialog dialog;
  RunInNextModalLoop([&] {
    const HWND shown = FindWindowW(L"ZorvikTestBorderless", L"Без рамки");
    ASSERT_EQ(shown, dialog.hwnd());
    ExpectBorderlessCentred(shown, 240, 180);
    struct Case {
      int x, y;
      LRESULT hit;
    };
    const Case cases[] = {{10, 0, HTCAPTION},  {100, 29, HTCAPTION}, {100, 30, HTCLIENT},
                          {210, 10, HTCLIENT}, {199, 10, HTCAPTION}, {10, 150, HTCLIENT}};
    for (const Case& c : cases) EXPECT_EQ(HitAt(shown, c.x, c.y), c.hit) << c.x << "," << c.y;
    // A double click on the strip does not maximise the window.
    SendMessageW(shown, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_FALSE(IsZoomed(shown));
    PostMessageW(shown, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(dialog.Show(), IDCANCEL);
}


}  // namespace
}  // namespace zorvik
