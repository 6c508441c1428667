// The countdown window for real on the display: shown over the foreground window without
// taking it, its texts and colours following the remote's roles, and the system action asked
// of a recording desktop at 0. A case run only on demand (scripts/shots.sh) keeps pictures of it.
#include "controller/ui/countdown/countdown_window.h"

#include <gtest/gtest.h>

#include "common/data/menu_roles.h"
#include "common/ui/testing/pump_messages.h"
#include "controller/core/testing/fake_desktop.h"
#include "controller/ui/countdown/countdown_res.h"
#include "controller/ui/testing/front_window.h"
#include "controller/ui/testing/overlay_checks.h"
#include "tests/wine/screen_shot.h"

namespace zorvik {
namespace {

class CountdownWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    roles.SetEntry(kRoleUp, L"RC5", L"CH+");
    roles.SetEntry(kRoleRight, L"RC5", L"OK");
    countdown.set_on_change([this](CountdownChange change) { window.CountdownChanged(change); });
    ASSERT_TRUE(window.Create());
  }

  std::wstring Text(int control) const { return WindowTextOf(GetDlgItem(window.hwnd(), control)); }
  void Tick() { SendMessageW(window.hwnd(), WM_TIMER, IDT_COUNTDOWN_SECOND, 0); }
  void Roles(std::initializer_list<int> codes) {
    for (int code : codes) countdown.OnRemoteRole(code);
  }
  // The only line drawn in the highlight colour.
  int HighlightedLine() const {
    int found = 0;
    for (int control : {IDC_COUNTDOWN_ACTION, IDC_COUNTDOWN_TIMER, IDC_COUNTDOWN_CANCEL}) {
      if (window.TextColor(control) == CountdownWindow::kHighlightColor) {
        EXPECT_EQ(found, 0) << "two lines highlighted";
        found = control;
      }
    }
    return found;
  }
  // A picture of the window as it shows now, as countdown_`look`.png in `folder`.
  void Shoot(const std::wstring& folder, const std::wstring& look) {
    const Picture picture = CaptureWindow(window.hwnd());
    EXPECT_TRUE(ShowsContent(picture)) << "a blank picture of " << look;
    EXPECT_TRUE(SavePicture(picture, folder, L"countdown_" + look));
  }

  FakeDesktop desktop;
  MenuRoleTable roles;
  int program_closes = 0;
  Countdown countdown{desktop, [this] { ++program_closes; }};
  CountdownWindow window{countdown, roles,
                         {[this] { countdown.Tick(); }, [this] { countdown.Close(); }}};
};

TEST_F(CountdownWindowTest, AppearsOnTopWithoutTakingTheForeground) {
  HWND front = CreateFrontWindow(500, 400);
  ASSERT_EQ(GetForegroundWindow(), front);
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));

  countdown.StartCountdown(30, L"OFF____");
  PumpFor(200);
  ExpectCentredOverlay(window.hwnd(), front, 200, 838, 361);
  EXPECT_EQ(FindWindowW(kCountdownWindowClass, nullptr), window.hwnd());

  EXPECT_EQ(WindowTextOf(window.hwnd()), L"OFF____");
  EXPECT_EQ(Text(IDC_COUNTDOWN_ACTION), L"ВЫКЛ");
  EXPECT_EQ(Text(IDC_COUNTDOWN_TIMER), L"ТАЙМЕР");
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"30");
  EXPECT_EQ(Text(IDC_COUNTDOWN_CANCEL), L"ОТМЕНА");
  EXPECT_EQ(Text(IDC_COUNTDOWN_SEPARATOR).find_first_not_of(L'_'), std::wstring::npos);
  EXPECT_EQ(Text(IDC_COUNTDOWN_HINT_UP), L"Вверх  CH+");
  EXPECT_EQ(Text(IDC_COUNTDOWN_HINT_DOWN), L"Вниз не задано (настройте)) ");
  EXPECT_EQ(Text(IDC_COUNTDOWN_HINT_OK), L"Выбор  OK");
  EXPECT_EQ(Text(IDC_COUNTDOWN_HINT_BACK), L"Отмена  не задано (настройте) ");
  EXPECT_EQ(HighlightedLine(), IDC_COUNTDOWN_ACTION);

  // Every line fits inside the window, and long hints stay out of each other's column.
  RECT place, label;
  GetWindowRect(window.hwnd(), &place);
  for (int control = IDC_COUNTDOWN_ACTION; control <= IDC_COUNTDOWN_HINT_BACK; ++control) {
    GetWindowRect(GetDlgItem(window.hwnd(), control), &label);
    EXPECT_LE(label.right, place.right) << control;
    EXPECT_LE(label.bottom, place.bottom) << control;
  }
  RECT right_hint;
  GetWindowRect(GetDlgItem(window.hwnd(), IDC_COUNTDOWN_HINT_BACK), &right_hint);
  GetWindowRect(GetDlgItem(window.hwnd(), IDC_COUNTDOWN_HINT_DOWN), &label);
  EXPECT_LT(label.right, right_hint.left);

  Roles({kRoleDown});  // input keeps it on top, still without the focus
  EXPECT_EQ(GetForegroundWindow(), front);
  DestroyWindow(front);
}

TEST_F(CountdownWindowTest, RolesMoveTheHighlightAndRetypeTheSeconds) {
  countdown.StartCountdown(40, L"REB____");
  Tick();
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"39");

  Roles({kRoleUp});
  EXPECT_EQ(HighlightedLine(), IDC_COUNTDOWN_CANCEL);
  Roles({kRoleUp});
  EXPECT_EQ(HighlightedLine(), IDC_COUNTDOWN_TIMER);
  EXPECT_EQ(window.TextColor(IDC_COUNTDOWN_SECONDS), CountdownWindow::kHighlightColor);

  Roles({kRoleRight});  // "Выбор" on the timer line: type new seconds
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"_");
  Tick();  // paused
  Roles({kRoleDigit1 + 4});
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"5_");
  Roles({kRoleDigit1 + 2});
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"53_");
  Roles({kRoleRight});
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"53");
  Tick();
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"52");

  Roles({kRoleRight, kRoleDigit0, kRoleDigit0, kRoleDigit1 + 6});  // third digit resumes
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"7");
  EXPECT_TRUE(countdown.ticking());
  EXPECT_TRUE(desktop.power.empty());
}

TEST_F(CountdownWindowTest, CancelHidesAndTheNextStartShowsAgain) {
  countdown.StartCountdown(20, L"OFF____");
  Roles({kRoleLeft});
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  Tick();
  EXPECT_TRUE(desktop.power.empty());

  countdown.StartCountdown(9, L"EXIT___");
  EXPECT_TRUE(IsWindowVisible(window.hwnd()));
  EXPECT_EQ(Text(IDC_COUNTDOWN_ACTION), L"ВЫХОД ПОЛЬЗОВАТЕЛЯ");
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"9");
  EXPECT_EQ(HighlightedLine(), IDC_COUNTDOWN_ACTION);
  countdown.StartCountdown(50, L"OFF____");  // ignored while open
  EXPECT_EQ(WindowTextOf(window.hwnd()), L"EXIT___");

  SendMessageW(window.hwnd(), WM_CLOSE, 0, 0);  // Alt+F4 cancels too, and keeps the window
  EXPECT_FALSE(countdown.visible());
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  EXPECT_TRUE(IsWindow(window.hwnd()));
  EXPECT_EQ(program_closes, 0);
}

TEST_F(CountdownWindowTest, RealTimerReachesZeroAndAsksTheDesktopForTheAction) {
  countdown.StartCountdown(1, L"REB____");
  PumpFor(3000, [this] { return !desktop.power.empty(); });
  EXPECT_EQ(desktop.power, std::vector{PowerAction::kReboot});
  EXPECT_EQ(program_closes, 1);
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  PumpFor(1300);  // the timer is stopped: no second action
  EXPECT_EQ(desktop.power.size(), 1u);
}

TEST_F(CountdownWindowTest, ChoosingTheActionLineActsAtTheNextTick) {
  countdown.StartCountdown(12, L"OFF____");
  Roles({kRoleRight});
  EXPECT_EQ(Text(IDC_COUNTDOWN_SECONDS), L"0");
  EXPECT_TRUE(desktop.power.empty());
  Tick();
  EXPECT_EQ(desktop.power, std::vector{PowerAction::kShutdown});
  EXPECT_EQ(program_closes, 1);
}

// Not a check of its own: run on demand (--gtest_also_run_disabled_tests, ZORVIK_SHOT_DIR naming
// a folder), it keeps pictures of the window there to be looked at.
TEST_F(CountdownWindowTest, DISABLED_ShowsForScreenshots) {
  const std::wstring folder = ShotFolder();
  ASSERT_FALSE(folder.empty()) << "ZORVIK_SHOT_DIR names no folder for the pictures";
  HWND front = CreateFrontWindow(500, 400);
  countdown.StartCountdown(25, L"OFF____");
  Shoot(folder, L"counting");  // the action line highlighted
  Roles({kRoleDown, kRoleRight, kRoleDigit1 + 4});
  Shoot(folder, L"typing");  // "5_" on the blue box
  Roles({kRoleRight, kRoleDown});
  Shoot(folder, L"cancel_highlighted");  // counting from 5
  SendMessageW(window.hwnd(), WM_CLOSE, 0, 0);
  DestroyWindow(front);
}

}  // namespace
}  // namespace zorvik
