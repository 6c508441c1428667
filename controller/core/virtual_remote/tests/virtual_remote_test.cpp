// The pulse sequence of a held virtual button, driven tick by tick, and the hover and press
// frames of the picture buttons.
#include "controller/core/virtual_remote/virtual_remote.h"

#include <gtest/gtest.h>

#include <set>

#include "controller/core/testing/fake_repeating_timer.h"
#include "controller/core/testing/recording_press_sink.h"

namespace zorvik {
namespace {

// Drives PulseGenerator frame by frame through Tick, with the fake timer only recording Start and
// Stop.
class PulseGeneratorTest : public ::testing::Test {
 protected:
  // Holds `button` for `ticks` frames of 100 ms, then releases it.
  void Hold(const std::wstring& button, int ticks) {
    pulses.Press(button);
    for (int i = 0; i < ticks; ++i) pulses.Tick();
    pulses.Release();
  }

  RecordingPressSink sink;
  FakeRepeatingTimer timer;
  PulseGenerator pulses{sink, timer};
};

struct HoldCase {
  int ticks;  // 100 ms each before the release
  std::vector<int> repeats;
};

// Entering frames 2, 4 and 0 pulses. For 10 ticks: pulses at ticks 2, 4, 6, 8 and 10 give repeats
// 0 to 4, and tick 10 sits at frame 4. The release then sends 5.
TEST_F(PulseGeneratorTest, HeldDurationGivesPressesOnFramesZeroTwoFourAndOneAtRelease) {
  const HoldCase cases[] = {
      {0, {}},                   // released within the first 100 ms
      {1, {0}},                  // 100..200 ms: the release pulse only
      {2, {0, 1}},               // frame 2, then the release
      {3, {0, 1}},               // frame 2, release from frame 3
      {6, {0, 1, 2}},            // back at frame 0: the release sends nothing
      {10, {0, 1, 2, 3, 4, 5}},  // one second
      {12, {0, 1, 2, 3, 4, 5}},  // released exactly on frame 0
  };
  for (const auto& c : cases) {
    sink.presses.clear();
    Hold(L"5", c.ticks);
    EXPECT_EQ(sink.Repeats(), c.repeats) << "ticks " << c.ticks;
    // Release hides the generator, stops the timer and resets the counter.
    EXPECT_FALSE(pulses.visible());
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(pulses.counter(), 0);
  }
}

TEST_F(PulseGeneratorTest, HoldingPowerOneSecondSendsEveryTwoHundredMilliseconds) {
  pulses.Press(L"POWER");
  EXPECT_TRUE(pulses.visible());
  EXPECT_TRUE(timer.running);
  std::vector<int> sent_at_ms;
  for (int tick = 1; tick <= 10; ++tick) {
    const size_t before = sink.presses.size();
    pulses.Tick();
    if (sink.presses.size() != before) sent_at_ms.push_back(tick * 100);
  }
  // Frame 10 mod 6 is 4, not 0, so the release adds a sixth press with repeat 5.
  EXPECT_EQ(sent_at_ms, (std::vector<int>{200, 400, 600, 800, 1000}));
  EXPECT_EQ(pulses.counter(), 5);
  pulses.Release();
  ASSERT_EQ(sink.presses.size(), 6u);
  for (const auto& press : sink.presses) {
    EXPECT_EQ(press.remote, L"EUR511211");
    EXPECT_EQ(press.button, L"POWER");
    EXPECT_EQ(press.source, PressSource::kVirtualRemote);
  }
  EXPECT_EQ(sink.presses.back().repeat, 5);
}

// The first Release finds nothing visible and returns. After the hold, the two ticks also find it
// hidden, so the only press is the release pulse at frame 1.
TEST_F(PulseGeneratorTest, ReleaseWithoutPressAndLateTicksSendNothing) {
  pulses.Release();
  Hold(L"1", 1);
  pulses.Tick();  // a tick queued before the timer stopped
  pulses.Tick();
  pulses.Release();
  EXPECT_EQ(sink.Repeats(), (std::vector<int>{0}));
  // Only Press starts the timer, so the two late ticks cannot have restarted it.
  EXPECT_EQ(timer.starts, 1);
}

// The sink releases from inside the frame-2 press. The counter has already moved to 1 and the name
// has been copied, so the release pulse carries repeat 1. Releasing again finds nothing visible.
TEST_F(PulseGeneratorTest, ReleaseInsideADispatchKeepsTheNameAndEndsThePulses) {
  sink.on_press = [this] { pulses.Release(); };
  pulses.Press(L"MUTE");
  for (int i = 0; i < 6; ++i) pulses.Tick();
  // Frame 2's press, then the release's own: the nested release finds nothing held.
  ASSERT_EQ(sink.Repeats(), (std::vector<int>{0, 1}));
  // Release copied the name before clearing it, so this press still names MUTE.
  EXPECT_EQ(sink.presses[1].button, L"MUTE");
  EXPECT_FALSE(pulses.visible());
}

class VirtualRemoteTest : public ::testing::Test {
 protected:
  int Frame(const wchar_t* name) const { return remote.frame(VirtualButtonIndex(name)); }
  // How many of the buttons show `frame`.
  int CountInFrame(int frame) const {
    int count = 0;
    for (int i = 0; i < kVirtualButtonCount; ++i) count += remote.frame(i) == frame;
    return count;
  }

  RecordingPressSink sink;
  FakeRepeatingTimer timer;
  VirtualRemote remote{sink, timer};
  const int power = VirtualButtonIndex(L"POWER");
  const int mute = VirtualButtonIndex(L"MUTE");
};

// Moving to kNone sets every button normal, because no index equals -1.
TEST_F(VirtualRemoteTest, HoverHighlightsOnlyTheButtonUnderTheMouse) {
  EXPECT_TRUE(remote.hover());
  remote.MouseMove(power);
  EXPECT_EQ(Frame(L"POWER"), VirtualRemote::kHighlighted);
  remote.MouseMove(mute);
  EXPECT_EQ(Frame(L"POWER"), VirtualRemote::kNormal);
  EXPECT_EQ(Frame(L"MUTE"), VirtualRemote::kHighlighted);
  EXPECT_EQ(CountInFrame(VirtualRemote::kNormal), kVirtualButtonCount - 1);
  remote.MouseMove(VirtualRemote::kNone);
  EXPECT_EQ(CountInFrame(VirtualRemote::kNormal), kVirtualButtonCount);
}

TEST_F(VirtualRemoteTest, PressShowsPressedFrameAndReleaseHighlightsWhatIsUnderTheMouse) {
  remote.MouseMove(power);
  remote.MouseDown(power);
  EXPECT_FALSE(remote.hover());
  EXPECT_EQ(Frame(L"POWER"), VirtualRemote::kPressed);
  // Held buttons ignore moves and a second MouseDown.
  remote.MouseMove(mute);  // the held button keeps the mouse
  EXPECT_EQ(Frame(L"POWER"), VirtualRemote::kPressed);
  EXPECT_EQ(Frame(L"MUTE"), VirtualRemote::kNormal);
  remote.MouseDown(mute);  // no second press while one is held
  for (int i = 0; i < 2; ++i) remote.Tick();
  // Two ticks give one pulse at frame 2; the release at frame 2 gives the second. Both name POWER,
  // and the Hover call then highlights MUTE.
  remote.MouseUp(mute);
  EXPECT_TRUE(remote.hover());
  EXPECT_EQ(Frame(L"POWER"), VirtualRemote::kNormal);
  EXPECT_EQ(Frame(L"MUTE"), VirtualRemote::kHighlighted);
  ASSERT_EQ(sink.presses.size(), 2u);
  EXPECT_EQ(sink.presses[0].button, L"POWER");
  EXPECT_EQ(sink.presses[1].button, L"POWER");
  EXPECT_EQ(remote.held(), VirtualRemote::kNone);
}

// A repeated move to the same button changes no frame and sends nothing. Tick always reports
// kPulse, and MouseUp always reports kFrames.
TEST_F(VirtualRemoteTest, TellsThePageWhatChanged) {
  std::vector<VirtualRemoteChange> changes;
  remote.set_on_change([&](VirtualRemoteChange change) { changes.push_back(change); });
  remote.MouseMove(power);
  remote.MouseMove(power);  // nothing new to show
  remote.MouseDown(power);
  remote.Tick();
  remote.MouseUp(VirtualRemote::kNone);
  using enum VirtualRemoteChange;
  EXPECT_EQ(changes, (std::vector{kFrames, kFrames, kPulse, kFrames}));
}

TEST(VirtualButtonsTest, ThirtyEightDistinctButtonsNamedAsTheRemoteReportsThem) {
  std::set<std::wstring> names, controls;
  for (const auto& button : kVirtualButtons) {
    names.insert(button.name);
    controls.insert(button.control);
    // An rfind starting at position 0 only matches at the start, so this checks that each control
    // name begins with "Cno".
    EXPECT_EQ(std::wstring(button.control).rfind(L"Cno", 0), 0u) << button.control;
  }
  EXPECT_EQ(names.size(), 38u);
  EXPECT_EQ(controls.size(), 38u);
  const std::pair<const wchar_t*, const wchar_t*> odd_ones[] = {
      {L"CnoLP", L"-/--"},   {L"CnoPerLeft", L"FORWARD"}, {L"CnoPerRight", L"REWIND"},
      {L"CnoSET", L"SETUP"}, {L"CnoSo", L"SOUND"},        {L"CnoTVTEXT", L"TV/TEXT"},
      {L"CnoPlus", L"+"},    {L"CnoPOW", L"POWER"},       {L"Cno0", L"0"}};
  for (const auto& [control, name] : odd_ones) {
    const int index = VirtualButtonIndex(name);
    ASSERT_GE(index, 0) << name;
    EXPECT_STREQ(kVirtualButtons[index].control, control);
  }
  // OK is not one of the buttons, so the lookup gives -1.
  EXPECT_EQ(VirtualButtonIndex(L"OK"), -1);
}

}  // namespace
}  // namespace zorvik
