// The virtual remote page for real on the display: mouse messages at the buttons' rectangles
// and the real 100 ms timer give the presses a receiver would report. ZORVIK_SHOT_PAUSE_MS
// keeps the page on screen with POWER held, for screenshots.
#include "controller/ui/virtual_remote/virtual_remote_page.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/ui/testing/pump_messages.h"
#include "controller/core/testing/recording_press_sink.h"
#include "controller/win32/input/win32_repeating_timer.h"

namespace zorvik {
namespace {

// A visible popup window sized to the page plus 20 pixels each way, for a page placed at 10, 10.
HWND CreateHost() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VirtualRemoteTestHost";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  // On a later call the class is already registered and this fails, but creation below still finds
  // the class.
  RegisterClassW(&wc);
  return CreateWindowExW(0, wc.lpszClassName, L"Host", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 60,
                         60, VirtualRemotePage::kWidth + 20, VirtualRemotePage::kHeight + 20,
                         nullptr, nullptr, wc.hInstance, nullptr);
}

// Packs the rectangle's midpoint into a mouse message's lParam; for example, {40, 54, 90, 76}
// gives x 65, y 65.
LPARAM Centre(const RECT& r) { return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

class VirtualRemotePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each timer tick advances the remote, and each remote change reaches the page, which
    // invalidates itself.
    timer.SetOnTick([this] { remote.Tick(); });
    remote.set_on_change([this](VirtualRemoteChange change) { page.RemoteChanged(change); });
    host = CreateHost();
    ASSERT_TRUE(host);
    ASSERT_TRUE(page.Create(host, 10, 10));
    // Lets creation and the first paint be handled before a test starts.
    PumpFor(100);
  }
  void TearDown() override {
    // Stopped first, so no tick reaches the remote while the windows are destroyed.
    timer.Stop();
    DestroyWindow(page.hwnd());
    DestroyWindow(host);
  }

  LPARAM At(const wchar_t* name) const {
    return Centre(VirtualRemotePage::ButtonRect(VirtualButtonIndex(name)));
  }
  // SendMessageW runs the page's procedure before returning, so the effect can be checked at once.
  void Down(LPARAM at) { SendMessageW(page.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at); }
  void Up(LPARAM at) { SendMessageW(page.hwnd(), WM_LBUTTONUP, 0, at); }

  HWND host = nullptr;
  RecordingPressSink sink;
  // Members are built in declaration order, and each one below needs the ones above it: the remote
  // needs the sink and the timer, and the page needs the remote.
  Win32RepeatingTimer timer{PulseGenerator::kFrameMilliseconds};
  VirtualRemote remote{sink, timer};
  int help_opened = 0;
  // The page's mouse events go to the remote; the help link only counts how often it is opened.
  VirtualRemotePage page{remote,
                         {[this](int index) { remote.MouseMove(index); },
                          [this](int index) { remote.MouseDown(index); },
                          [this](int index) { remote.MouseUp(index); }, [this] { ++help_opened; }}};
};

TEST_F(VirtualRemotePageTest, HoldingPowerSendsNumberedPressesEveryTwoHundredMilliseconds) {
  Down(At(L"POWER"));
  EXPECT_TRUE(remote.pulses().visible());
  EXPECT_EQ(GetCapture(), page.hwnd());
  // POWER stays held during the pause, so presses may arrive; they are cleared next.
  if (const char* pause = std::getenv("ZORVIK_SHOT_PAUSE_MS")) PumpFor(std::atoi(pause));
  sink.presses.clear();
  const DWORD start = GetTickCount();
  Down(At(L"POWER"));  // a second down while held changes nothing
  PumpFor(1050);
  Up(At(L"POWER"));
  // Counts from after the pause to the release; the upper bound below is computed from this time.
  const DWORD held = GetTickCount() - start;
  EXPECT_FALSE(remote.pulses().visible());
  EXPECT_NE(GetCapture(), page.hwnd());

  // Wine's timers may run late, never early: at most one press per 200 ms plus the release's.
  ASSERT_GE(sink.presses.size(), 3u);
  // For example, 1050 ms held allows at most 1050 / 200 + 2 = 7 presses.
  EXPECT_LE(sink.presses.size(), held / 200 + 2);
  for (size_t i = 0; i < sink.presses.size(); ++i) {
    EXPECT_EQ(sink.presses[i].remote, L"EUR511211");
    EXPECT_EQ(sink.presses[i].button, L"POWER");
    EXPECT_EQ(sink.presses[i].source, PressSource::kVirtualRemote);
  }
  // The counter went on from the presses sent during the pause (if any): still consecutive.
  for (size_t i = 1; i < sink.presses.size(); ++i) {
    EXPECT_EQ(sink.presses[i].repeat, sink.presses[i - 1].repeat + 1);
  }
}

TEST_F(VirtualRemotePageTest, QuickClickSendsNothingAndHoverShowsFrames) {
  SendMessageW(page.hwnd(), WM_MOUSEMOVE, 0, At(L"MUTE"));
  const int mute = VirtualButtonIndex(L"MUTE");
  EXPECT_EQ(remote.frame(mute), VirtualRemote::kHighlighted);
  Down(At(L"MUTE"));
  EXPECT_EQ(remote.frame(mute), VirtualRemote::kPressed);
  Up(At(L"MUTE"));
  EXPECT_EQ(remote.frame(mute), VirtualRemote::kHighlighted);
  // Waits longer than one 200 ms press interval, yet a click this short still sends nothing.
  PumpFor(300);
  EXPECT_TRUE(sink.presses.empty());
  // With nothing held, the page handles leave by reporting that no button is under the mouse.
  SendMessageW(page.hwnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(remote.frame(mute), VirtualRemote::kNormal);
}

TEST_F(VirtualRemotePageTest, EveryButtonIsHitAtItsOwnRectangleInsideThePage) {
  for (int i = 0; i < kVirtualButtonCount; ++i) {
    const RECT r = VirtualRemotePage::ButtonRect(i);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= VirtualRemotePage::kWidth &&
                r.bottom <= VirtualRemotePage::kHeight)
        << kVirtualButtons[i].control;
    Down(Centre(r));
    // ButtonAt returns the first match, so this also fails if an earlier button's rectangle covers
    // this centre.
    EXPECT_EQ(remote.held(), i) << kVirtualButtons[i].control;
    Up(Centre(r));
  }
  // A down and an up with no pause between them send no press.
  EXPECT_TRUE(sink.presses.empty());
}

TEST_F(VirtualRemotePageTest, LostCaptureEndsThePressAndTheHelpLinkOpensHelp) {
  Down(At(L"5"));
  PumpFor(250);
  // The page gets WM_CAPTURECHANGED and treats it as a release.
  ReleaseCapture();
  const size_t sent = sink.presses.size();
  EXPECT_FALSE(remote.pulses().visible());
  PumpFor(300);
  // No further presses arrive after the capture is lost.
  EXPECT_EQ(sink.presses.size(), sent);

  const RECT link = VirtualRemotePage::HelpLinkRect();
  // Guards against an empty rectangle, whose centre would hit nothing.
  EXPECT_GT(link.right - link.left, 20);
  Down(Centre(link));
  Up(Centre(link));
  EXPECT_EQ(help_opened, 1);
  // The click on the link held no button.
  EXPECT_EQ(remote.held(), VirtualRemote::kNone);
}

}  // namespace
}  // namespace zorvik
