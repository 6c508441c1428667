// The indicator windows for real on the display: they appear on top without taking the
// foreground from the active window, show the right texts and bar positions, keep their
// layering, and hide after their ticks. ZORVIK_SHOT_PAUSE_MS=<ms> holds each look on the
// screen for that long (announced on stdout) so that a screenshot can be taken.
#include "controller/ui/indicators/indicators.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "controller/ui/indicators/indicators_res.h"

namespace zorvik {
namespace {

// Dispatches messages, so timers and paints run while the test waits. The unsigned subtraction
// stays correct when the tick count wraps.
void PumpFor(DWORD ms) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
}

RECT ScreenRect(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return rect;
}

// The rectangle of a child in its parent's client coordinates.
RECT ChildRect(HWND child) {
  RECT rect = ScreenRect(child);
  // The two POINTs are the rectangle's two corners.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void ExpectRect(const RECT& rect, int left, int top, int width, int height) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right - rect.left, width);
  EXPECT_EQ(rect.bottom - rect.top, height);
}

struct Layering {
  COLORREF key = 0xFFFFFFFF;
  BYTE alpha = 0;
  DWORD flags = 0;
};

Layering LayeringOf(HWND hwnd) {
  Layering layering;
  EXPECT_TRUE(GetLayeredWindowAttributes(hwnd, &layering.key, &layering.alpha, &layering.flags));
  return layering;
}

// Sends WM_TIMER at once with the indicator's timer ID, so the tests drive the count without
// waiting for real seconds.
void SendTicks(HWND hwnd, int ticks) {
  for (int i = 0; i < ticks; ++i) SendMessageW(hwnd, WM_TIMER, IndicatorWindow::kTimerId, 0);
}

// The user's application: an ordinary window that has the foreground. One for the whole
// suite: destroying an active window costs Wine two seconds.
HWND Application() {
  // Created on the first call and kept for the rest of the suite.
  static HWND application =
      CreateWindowExW(0, L"STATIC", L"Приложение пользователя", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      80, 60, 1120, 900, nullptr, nullptr, nullptr, nullptr);
  return application;
}

class IndicatorsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The foreground is set before the indicators exist, so that any later change of it comes from
    // them.
    SetForegroundWindow(Application());
    PumpFor(20);
    ASSERT_TRUE(indicators_.Create());
    // Finds each window by its class and caption, as outside tools would, and checks that they are
    // the windows Indicators owns.
    info_ = FindWindowW(L"TKV_INFO_TABLE", L"Info");
    volume_ = FindWindowW(L"TZORVIK_VL", L"Volume");
    mute_ = FindWindowW(L"TKV_MUTE", L"mute");
    ASSERT_EQ(info_, indicators_.info().hwnd());
    ASSERT_EQ(volume_, indicators_.volume().hwnd());
    ASSERT_EQ(mute_, indicators_.mute().hwnd());
    ASSERT_EQ(GetForegroundWindow(), Application());
  }

  std::wstring Text(HWND parent, int id) { return WindowTextOf(GetDlgItem(parent, id)); }

  // Each of the three shown on top, none of them active.
  void ExpectOnTopWithoutFocus(HWND hwnd) {
    EXPECT_TRUE(IsWindowVisible(hwnd));
    const LONG_PTR ex_style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    EXPECT_TRUE(ex_style & WS_EX_TOPMOST);
    EXPECT_TRUE(ex_style & WS_EX_NOACTIVATE);
    EXPECT_TRUE(ex_style & WS_EX_LAYERED);
    EXPECT_EQ(GetForegroundWindow(), Application());
    EXPECT_EQ(GetActiveWindow(), Application());
  }

  Settings settings_;
  std::vector<std::pair<std::wstring, std::wstring>> balloons_;
  // Members are initialised in declaration order, so settings_ and balloons_ must stay declared
  // before indicators_, which keeps a reference to one and a lambda that appends to the other.
  Indicators indicators_{settings_, [this](const std::wstring& title, const std::wstring& text) {
                           balloons_.emplace_back(title, text);
                         }};
  HWND info_ = nullptr, volume_ = nullptr, mute_ = nullptr;
  // The expected rectangles below use the 96 DPI sizes and the primary screen, so these tests
  // assume a 96 DPI display with the foreground window on the primary monitor.
  const int screen_width_ = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height_ = GetSystemMetrics(SM_CYSCREEN);
};

TEST_F(IndicatorsTest, StartHiddenWithTheSettingsLooks) {
  EXPECT_FALSE(IsWindowVisible(info_));
  EXPECT_FALSE(IsWindowVisible(volume_));
  EXPECT_FALSE(IsWindowVisible(mute_));
  for (HWND hwnd : {info_, volume_, mute_}) {
    const Layering layering = LayeringOf(hwnd);
    EXPECT_EQ(layering.alpha, 200);
    EXPECT_EQ(layering.flags & LWA_COLORKEY, 0u);
  }
  // Create applied the default settings, whose preview position is 230.
  EXPECT_EQ(SendMessageW(GetDlgItem(volume_, IDC_VOLUME_BAR), PBM_GETPOS, 0, 0), 230);
}

TEST_F(IndicatorsTest, InformationWindowShowsBothLinesOnTopAndHidesAfterItsSeconds) {
  // Three ticks: the first two keep the window, and the third hides it.
  indicators_.ShowInfo(L"Громкость", L"Master Volume 50 %", true, 3);
  ExpectOnTopWithoutFocus(info_);
  EXPECT_EQ(Text(info_, IDC_INFO_TITLE), L"Громкость");
  EXPECT_EQ(Text(info_, IDC_INFO_TEXT), L"Master Volume 50 %");
  ExpectRect(ScreenRect(info_), 0, 0, screen_width_, 131);
  EXPECT_EQ(ChildRect(GetDlgItem(info_, IDC_INFO_TITLE)).top, 8);
  EXPECT_EQ(ChildRect(GetDlgItem(info_, IDC_INFO_TEXT)).top, 64);

  SendTicks(info_, 2);
  EXPECT_TRUE(IsWindowVisible(info_));
  SendTicks(info_, 1);
  EXPECT_FALSE(IsWindowVisible(info_));

  // An empty line is shown empty, not with the previous text.
  indicators_.ShowInfo(L"Только заголовок", L"", false, 1);
  EXPECT_EQ(Text(info_, IDC_INFO_TEXT), L"");
  SendTicks(info_, 1);
  EXPECT_FALSE(IsWindowVisible(info_));
}

TEST_F(IndicatorsTest, ANewCallWhileVisibleReplacesTheTextsAndRestartsTheCount) {
  // The default settings send announcements to the information window for two ticks. The second
  // announcement, made after one tick, restarts the count.
  indicators_.AnnounceScenario(0);
  SendTicks(info_, 1);
  indicators_.AnnounceScenario(1);
  // Tab 1 is announced with the number 2.
  EXPECT_EQ(Text(info_, IDC_INFO_TITLE), L"Активирован 2 сценарий.");
  SendTicks(info_, 1);
  EXPECT_TRUE(IsWindowVisible(info_)) << "two seconds after the second announcement";
  SendTicks(info_, 1);
  EXPECT_FALSE(IsWindowVisible(info_));
}

TEST_F(IndicatorsTest, QuietSettingSilencesOnlyWhatMayBeSilenced) {
  settings_.quiet_indication = true;
  settings_.SetAnnouncement(0, true);  // always in the information window
  // With unless_quiet, nothing shows; the preview follows the same rule.
  indicators_.ShowInfo(L"Проверка", L"тихо", true, 2);
  EXPECT_FALSE(IsWindowVisible(info_));
  indicators_.PreviewInfoWindow();
  EXPECT_FALSE(IsWindowVisible(info_));

  // An announcement to the information window ignores the quiet setting.
  indicators_.AnnounceScenario(2);
  ExpectOnTopWithoutFocus(info_);
  EXPECT_EQ(Text(info_, IDC_INFO_TITLE), L"Активирован 3 сценарий.");
  EXPECT_EQ(Text(info_, IDC_INFO_TEXT), L"");
  EXPECT_TRUE(balloons_.empty());
}

TEST_F(IndicatorsTest, ScenarioAnnouncementGoesToTheTrayWhenTheSettingsSaySo) {
  settings_.quiet_indication = true;  // the default radio: a balloon while quiet
  indicators_.AnnounceScenario(1);
  EXPECT_FALSE(IsWindowVisible(info_));
  ASSERT_EQ(balloons_.size(), 1u);
  EXPECT_EQ(balloons_[0].first, L"Zorvik");
  EXPECT_EQ(balloons_[0].second, L"Активирован 2 сценарий.");

  settings_.SetAnnouncement(3, true);  // never announced
  indicators_.AnnounceScenario(0);
  EXPECT_FALSE(IsWindowVisible(info_));
  EXPECT_EQ(balloons_.size(), 1u);
}

TEST_F(IndicatorsTest, InformationPreviewShowsForEightSeconds) {
  indicators_.PreviewInfoWindow();
  EXPECT_EQ(Text(info_, IDC_INFO_TITLE), L"Проверка");
  EXPECT_EQ(Text(info_, IDC_INFO_TEXT), L"информационного меню");
  // Eight seconds: seven ticks keep the window, and the eighth hides it.
  SendTicks(info_, 7);
  EXPECT_TRUE(IsWindowVisible(info_));
  SendTicks(info_, 1);
  EXPECT_FALSE(IsWindowVisible(info_));
}

TEST_F(IndicatorsTest, VolumeIndicatorShowsLevelAndTextAtTheBottomOfTheScreen) {
  indicators_.ShowVolume(128, L"Master Volume 50 %");
  ExpectOnTopWithoutFocus(volume_);
  HWND bar = GetDlgItem(volume_, IDC_VOLUME_BAR);
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 128);
  EXPECT_EQ(Text(volume_, IDC_VOLUME_TEXT), L"Master Volume 50 %");
  // The volume indicator is inset 17 px on each side and sits 190 px above the bottom of the
  // screen.
  const int width = screen_width_ - 34;
  ExpectRect(ScreenRect(volume_), 17, screen_height_ - 190, width, 140);
  ExpectRect(ChildRect(bar), 12, 72, width - 24, 57);
  EXPECT_EQ(ChildRect(GetDlgItem(volume_, IDC_VOLUME_TEXT)).left, 14);

  // A held volume button: every repeat keeps it two more ticks.
  for (int level = 130; level <= 140; level += 2) {
    SendTicks(volume_, 1);
    indicators_.ShowVolume(level, L"Master Volume");
    EXPECT_TRUE(IsWindowVisible(volume_));
  }
  EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 140);
  // After the last show, one tick keeps the window and the next hides it.
  SendTicks(volume_, 1);
  EXPECT_TRUE(IsWindowVisible(volume_));
  SendTicks(volume_, 1);
  EXPECT_FALSE(IsWindowVisible(volume_));
}

TEST_F(IndicatorsTest, VolumePreviewLastsTwoTicksFromHiddenAndTwelveFromAnEarlierPreview) {
  settings_.preview_position = 77;
  indicators_.PreviewVolumeIndicator();
  ExpectOnTopWithoutFocus(volume_);
  // The trailing space is part of the preview text.
  EXPECT_EQ(Text(volume_, IDC_VOLUME_TEXT), L"ПРОВЕРКА ");
  EXPECT_EQ(SendMessageW(GetDlgItem(volume_, IDC_VOLUME_BAR), PBM_GETPOS, 0, 0), 77);
  SendTicks(volume_, 1);
  EXPECT_TRUE(IsWindowVisible(volume_));
  SendTicks(volume_, 1);
  EXPECT_FALSE(IsWindowVisible(volume_));

  indicators_.PreviewVolumeIndicator();
  indicators_.PreviewVolumeIndicator();  // still visible: the counter stays at -10
  // Counting from -10 to the lifetime of 2 takes twelve ticks: eleven keep the window and the
  // twelfth hides it.
  SendTicks(volume_, 11);
  EXPECT_TRUE(IsWindowVisible(volume_));
  SendTicks(volume_, 1);
  EXPECT_FALSE(IsWindowVisible(volume_));
}

TEST_F(IndicatorsTest, MuteIndicatorShowsItsPictureInTheMiddleForTwoTicks) {
  indicators_.ShowMute(true);
  ExpectOnTopWithoutFocus(mute_);
  EXPECT_EQ(indicators_.mute().frame(), MuteIndicator::kSoundOff);
  // Centred on the screen at the 96 DPI size.
  ExpectRect(ScreenRect(mute_), (screen_width_ - 171) / 2, (screen_height_ - 162) / 2, 171, 162);
  SendTicks(mute_, 1);
  // A second show while the window is visible restarts the count, so two more ticks are needed.
  indicators_.ShowMute(false);
  EXPECT_EQ(indicators_.mute().frame(), MuteIndicator::kSoundOn);
  SendTicks(mute_, 1);
  EXPECT_TRUE(IsWindowVisible(mute_));
  SendTicks(mute_, 1);
  EXPECT_FALSE(IsWindowVisible(mute_));
}

TEST_F(IndicatorsTest, LooksFollowTheSettingsWhenApplied) {
  settings_.volume_opacity = 120;
  settings_.volume_background = false;
  settings_.info_opacity = 40;
  settings_.info_background = false;
  // 255 in COLORREF layout is pure red.
  settings_.info_text_colour = 255;
  // Nothing changes until the looks are applied.
  EXPECT_EQ(LayeringOf(volume_).alpha, 200);
  indicators_.ApplyInfoWindowLook();
  indicators_.ApplyVolumeIndicatorLook();

  const Layering volume = LayeringOf(volume_);
  EXPECT_EQ(volume.alpha, 120);
  EXPECT_TRUE(volume.flags & LWA_ALPHA);
  EXPECT_TRUE(volume.flags & LWA_COLORKEY);
  EXPECT_EQ(volume.key, RGB(0, 0, 0));
  const Layering info = LayeringOf(info_);
  EXPECT_EQ(info.alpha, 40);
  EXPECT_TRUE(info.flags & LWA_COLORKEY);
  EXPECT_EQ(indicators_.info().text_colour(), RGB(255, 0, 0));

  settings_.volume_background = true;
  indicators_.ApplyVolumeIndicatorLook();
  EXPECT_EQ(LayeringOf(volume_).flags & LWA_COLORKEY, 0u);
  EXPECT_EQ(LayeringOf(mute_).alpha, 200) << "the mute indicator's opacity is fixed";
}

TEST_F(IndicatorsTest, BarDrawsWholeBlocksInTheGradientAndNothingAboveThePosition) {
  // At 96 DPI the first block covers pixels 0..9 and the first gap 10..15, so x = 5 falls in the
  // block and x = 13 in the gap. Level 128 of 255 fills about half the bar, so 20 px from the
  // right end lies past the position.
  settings_.square_width = 10;
  settings_.square_gap = 6;
  indicators_.ApplyVolumeIndicatorLook();
  indicators_.ShowVolume(128, L"Master Volume 50 %");
  HWND bar = GetDlgItem(volume_, IDC_VOLUME_BAR);
  // Forces the paints now, and pumping lets any others finish before GetPixel reads the screen.
  UpdateWindow(volume_);
  UpdateWindow(bar);
  PumpFor(100);
  RECT rect = ScreenRect(bar);
  const int middle = (rect.top + rect.bottom) / 2;
  HDC screen = GetDC(nullptr);
  const COLORREF first_block = GetPixel(screen, rect.left + 5, middle);
  const COLORREF first_gap = GetPixel(screen, rect.left + 13, middle);
  const COLORREF past_position = GetPixel(screen, rect.right - 20, middle);
  ReleaseDC(nullptr, screen);
  // The first block is near the start colour, green; at the middle row the gloss is 0.
  EXPECT_GT(GetGValue(first_block), 150) << std::hex << first_block;
  EXPECT_LT(GetRValue(first_block), 60) << std::hex << first_block;
  EXPECT_EQ(first_gap, RGB(0, 0, 0));
  EXPECT_EQ(past_position, RGB(0, 0, 0));
}

TEST_F(IndicatorsTest, TheRealTimerHidesTheWindowAfterItsSeconds) {
  // With a lifetime of 1 and the real 1000 ms timer, the window should hide at the first tick,
  // allowed between 0.9 and 2.5 s. The loop gives up after 4 s.
  indicators_.ShowInfo(L"Таймер", L"одна секунда", false, 1);
  const DWORD start = GetTickCount();
  while (IsWindowVisible(info_) && GetTickCount() - start < 4000) PumpFor(50);
  const DWORD elapsed = GetTickCount() - start;
  EXPECT_FALSE(IsWindowVisible(info_));
  EXPECT_GE(elapsed, 900u);
  EXPECT_LE(elapsed, 2500u);
  EXPECT_EQ(GetForegroundWindow(), Application());
}

// Holds `look` on the screen for a screenshot when ZORVIK_SHOT_PAUSE_MS is set.
void HoldForScreenshot(const char* look, Indicators& indicators) {
  // Unset means no pause. A value that is not a number reads as 0, so the line is still printed,
  // but nothing is held.
  const char* pause = std::getenv("ZORVIK_SHOT_PAUSE_MS");
  if (!pause) return;
  std::printf("SHOT %s\n", look);
  std::fflush(stdout);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < static_cast<DWORD>(std::atoi(pause))) {
    PumpFor(200);
    // Resetting the counts every 200 ms keeps the one-second ticks from hiding the windows during
    // the hold.
    indicators.info().set_counter(0);
    indicators.volume().set_counter(0);
    indicators.mute().set_counter(0);
  }
}

TEST_F(IndicatorsTest, AllThreeTogetherForTheEye) {
  indicators_.ShowInfo(L"Активирован 2 сценарий.", L"Громкость: Master Volume", false, 8);
  indicators_.ShowVolume(170, L"Master Volume 67 %");
  indicators_.ShowMute(true);
  ExpectOnTopWithoutFocus(info_);
  ExpectOnTopWithoutFocus(volume_);
  ExpectOnTopWithoutFocus(mute_);
  HoldForScreenshot("backgrounds", indicators_);

  // Both backgrounds are hidden, so black becomes see-through and only the drawn shapes and the
  // colour-1 shadows remain.
  settings_.volume_background = settings_.info_background = false;
  settings_.square_width = 14;
  settings_.square_gap = 3;
  indicators_.ApplyInfoWindowLook();
  indicators_.ApplyVolumeIndicatorLook();
  indicators_.ShowInfo(L"Проверка", L"информационного меню", false, 8);
  indicators_.ShowVolume(255, L"ПРОВЕРКА ");
  indicators_.ShowMute(false);
  HoldForScreenshot("transparent", indicators_);
  EXPECT_EQ(GetForegroundWindow(), Application());
}

}  // namespace
}  // namespace zorvik
