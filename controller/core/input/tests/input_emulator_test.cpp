/*
 * Checks InputEmulator against a recording InputSystem and a fake timer. Each test drives the
 * emulator, then compares the strings the recorder appended for every injected key, mouse event,
 * window post, wait and cursor set. Key events read as key code, scan code and an optional ext
 * mark. Mouse events read as hex flags, position and wheel amount, and posts read as window,
 * message, wparam and lparam. Table tests clear the recorder between cases, and the Alt+Tab test
 * calls the timer callback by hand to count ticks.
 */
#include "controller/core/input/input_emulator.h"

#include <gtest/gtest.h>

#include "controller/core/testing/fake_repeating_timer.h"
#include "controller/core/testing/recording_input_system.h"

namespace zorvik {
namespace {

using Events = std::vector<std::string>;

// Key events as the recorder writes them: virtual key, scan code, extended mark.
const std::string kZivaDown = "down 17 sc29", kZivaUp = "up 17 sc29";
const std::string kShiftDown = "down 16 sc42", kShiftUp = "up 16 sc42";
const std::string kAltDown = "down 18 sc56", kAltUp = "up 18 sc56";
// Plain Tab, as later Alt+Tab steps stroke it; the first step's Tab carries ext and is written out
// where it is expected.
const std::string kTabDown = "down 9 sc15", kTabUp = "up 9 sc15";

// Each test gets a fresh recorder, timer and emulator. The emulator keeps references to the first
// two, so they are declared before it.
class InputEmulatorTest : public ::testing::Test {
 protected:
  RecordingInputSystem system;
  FakeRepeatingTimer alttab;
  InputEmulator input{system, alttab};
};

TEST_F(InputEmulatorTest, PressKeyWrapsTheKeyInModifiersInTheirOrder) {
  struct Case {
    KeyModifiers modifiers;
    bool extended;
    Events expected;
  };
  // Ext appears only on the 'C' strokes (67), never on a modifier event, and the release order
  // mirrors the press order.
  const Case cases[] = {
      {{.ziva = true, .shift = true},
       true,
       {kZivaDown, kShiftDown, "down 67 sc46 ext", "up 67 sc46 ext", kShiftUp, kZivaUp}},
      {{.ziva = true, .shift = true, .alt = true},
       false,
       {kZivaDown, kShiftDown, kAltDown, "down 67 sc46", "up 67 sc46", kAltUp, kShiftUp, kZivaUp}},
      {{.alt = true}, false, {kAltDown, "down 67 sc46", "up 67 sc46", kAltUp}},
      {{}, true, {"down 67 sc46 ext", "up 67 sc46 ext"}},
  };
  // Events are cleared per case, so each expectation holds one stroke only.
  for (const Case& c : cases) {
    system.events.clear();
    input.PressKey('C', c.modifiers, c.extended);
    EXPECT_EQ(system.events, c.expected);
  }
}

TEST_F(InputEmulatorTest, HoldKeyLeavesModifiersDownUntilReleased) {
  const KeyModifiers ziva_alt{.ziva = true, .alt = true};
  // 0x70 shows up as 112 in the recorded events.
  input.HoldKey(0x70, ziva_alt, false, true);
  EXPECT_EQ(system.events, (Events{kZivaDown, kAltDown, "down 112 sc240", "up 112 sc240"}));

  system.events.clear();
  // The release ignores the key entirely and lets go of Alt before Ziva.
  input.HoldKey(0x70, ziva_alt, false, false);
  EXPECT_EQ(system.events, (Events{kAltUp, kZivaUp}));
}

TEST_F(InputEmulatorTest, SendKeyToWindowPostsTheKeyWhileModifiersAreHeld) {
  system.windows = {77};
  // 256 and 257 are kWmKeyDown and kWmKeyUp, wparam is 'C' as 67 and lparam is 0. Unlike PressKey,
  // the modifiers come up in the order Ziva, Shift, Alt.
  input.SendKeyToWindow(77, 'C', {.ziva = true, .shift = true, .alt = true});
  EXPECT_EQ(system.events, (Events{"wait 1", kZivaDown, kShiftDown, kAltDown, "post 77 256 67 0",
                                   "post 77 257 67 0", "wait 1", kZivaUp, kShiftUp, kAltUp}));

  system.events.clear();
  // 0x20 is posted as 32, and only Shift is pressed around it.
  input.SendKeyToWindow(77, 0x20, {.shift = true});
  EXPECT_EQ(system.events, (Events{"wait 1", kShiftDown, "post 77 256 32 0", "post 77 257 32 0",
                                   "wait 1", kShiftUp}));
}

TEST_F(InputEmulatorTest, SendKeyToMissingWindowDoesNothing) {
  system.windows = {77};
  // Window 0 is refused outright, and 78 is not among the recorder's windows. Neither call records
  // even a wait.
  input.SendKeyToWindow(0, 'C', {.ziva = true, .shift = true, .alt = true});
  input.SendKeyToWindow(78, 'C', {.ziva = true, .shift = true, .alt = true});
  EXPECT_TRUE(system.events.empty());
}

TEST_F(InputEmulatorTest, ClickMouseAtTheCursor) {
  struct Case {
    int32_t button;
    bool double_click;
    Events expected;
  };
  // The recorder's cursor stands at 100,200. Each flag is the button's down or up ORed with
  // 0x8000, e.g. 0x8002 for left down.
  const Case cases[] = {
      {0, false, {"mouse 0x8002 100,200 0", "mouse 0x8004 100,200 0"}},
      {2, false, {"mouse 0x8008 100,200 0", "mouse 0x8010 100,200 0"}},
      {1,
       true,
       {"mouse 0x8020 100,200 0", "mouse 0x8040 100,200 0", "wait 50", "mouse 0x8020 100,200 0",
        "mouse 0x8040 100,200 0"}},
      {3, false, {}},
      {-1, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    system.events.clear();
    // Buttons 3 and -1 match no case and record nothing, even with double_click set.
    input.ClickMouse(c.button, c.double_click);
    EXPECT_EQ(system.events, c.expected);
  }
}

TEST_F(InputEmulatorTest, WheelIsOneNotchAtOrigin) {
  // Direction 0 gives +120, while 1 and -1 both give -120; all three carry 0x800 without the
  // absolute flag.
  input.Wheel(0);
  input.Wheel(1);
  input.Wheel(-1);
  EXPECT_EQ(system.events,
            (Events{"mouse 0x800 0,0 120", "mouse 0x800 0,0 -120", "mouse 0x800 0,0 -120"}));
}

TEST_F(InputEmulatorTest, MoveCursorWrapsOrStopsAtTheScreenEdges) {
  struct Case {
    ScreenPoint from;
    int32_t direction, step;
    bool wrap;
    ScreenPoint to;
  };
  // Screen 1280 x 1024.
  const Case cases[] = {
      {{1275, 5}, 0, 10, true, {0, 5}},     {{1275, 5}, 0, 10, false, {1279, 5}},
      {{1269, 5}, 0, 10, true, {1279, 5}},  {{4, 5}, 1, 10, true, {1279, 5}},
      {{4, 5}, 1, 10, false, {0, 5}},       {{10, 5}, 1, 10, true, {0, 5}},
      {{7, 3}, 2, 10, true, {7, 1023}},     {{7, 3}, 2, 10, false, {7, 0}},
      {{7, 500}, 2, 10, false, {7, 490}},   {{7, 1020}, 3, 10, true, {7, 0}},
      {{7, 1020}, 3, 10, false, {7, 1023}}, {{7, 1013}, 3, 10, true, {7, 1023}},
      {{0, 0}, 0, 9999999, true, {0, 0}},   {{0, 0}, 3, 9999999, false, {0, 1023}},
  };
  // The cases show single moves, wraps and stops. {1275,5} moved right by 10 wraps to 0 but stops
  // at 1279. {1269,5} lands exactly on 1279 without wrapping. The 9999999 steps show that one move
  // never goes past more than one edge.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.from.x << "," << c.from.y << " dir " << c.direction << " wrap " << c.wrap);
    // Sets the recorder's cursor directly, then reads it back after the emulator's
    // SetCursorPosition.
    system.cursor = c.from;
    input.MoveCursor(c.direction, c.step, c.wrap);
    EXPECT_EQ(system.cursor, c.to);
  }
}

TEST_F(InputEmulatorTest, MoveCursorInUnknownDirectionLeavesIt) {
  // Directions 4 and -1 fall into the default branch, which returns before setting the cursor, so
  // nothing is recorded.
  input.MoveCursor(4, 10, true);
  input.MoveCursor(-1, 10, false);
  EXPECT_TRUE(system.events.empty());
}

TEST_F(InputEmulatorTest, SetCursorPutsItThere) {
  input.SetCursor(640, 13);
  EXPECT_EQ(system.events, (Events{"cursor 640,13"}));
}

// Step 1 presses Alt, strokes an ext Tab and starts the timer, then two ticks count 1 and 2. Step
// 2 resets the count to 0 and strokes plain Tab, followed by one tick. Step 3 resets the count
// again, and two ticks still leave Alt down: seven events so far, with the timer running.
TEST_F(InputEmulatorTest, QuickAltTabStepsHoldAltUntilTheThirdTickAfterTheLast) {
  input.CycleApplications();
  EXPECT_TRUE(alttab.running);
  input.OnAltTabTick();
  input.OnAltTabTick();
  input.CycleApplications();  // restarts the count: two more ticks do not release Alt
  input.OnAltTabTick();
  input.CycleApplications();
  input.OnAltTabTick();
  input.OnAltTabTick();
  EXPECT_EQ(system.events, (Events{kAltDown, "down 9 sc15 ext", "up 9 sc15 ext", kTabDown, kTabUp,
                                   kTabDown, kTabUp}));
  EXPECT_TRUE(alttab.running);

  // This third tick after the last step stops the timer and releases Alt as the eighth event.
  input.OnAltTabTick();
  EXPECT_FALSE(alttab.running);
  EXPECT_EQ(system.events.back(), kAltUp);
  EXPECT_EQ(system.events.size(), 8u);

  // A tick that was already queued does not release Alt again; the next step starts over.
  input.OnAltTabTick();
  EXPECT_EQ(system.events.size(), 8u);
  system.events.clear();
  // The timer is not running, so this step starts it again (the second start) and presses Alt
  // anew.
  input.CycleApplications();
  EXPECT_EQ(system.events, (Events{kAltDown, "down 9 sc15 ext", "up 9 sc15 ext"}));
  EXPECT_EQ(alttab.starts, 2);
}

}  // namespace
}  // namespace zorvik
