// Runs the emulation against the real system input: a foreground window of its own records
// the key and mouse messages it receives, a second window receives posted keys, and the real
// cursor is moved and read back.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controller/core/input/input_emulator.h"
#include "controller/win32/input/win32_input_system.h"
#include "controller/win32/input/win32_repeating_timer.h"

namespace zorvik {
namespace {

constexpr wchar_t kRecorderClass[] = L"ZorvikInputTestRecorder";
constexpr wchar_t kTargetClass[] = L"ZorvikInputTestTarget";
// A borderless popup, so its client area starts at the window's corner: screen point (300, 250) is
// client point (200, 150).
constexpr RECT kRecorderRect{100, 100, 600, 500};

struct Received {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  DWORD time;  // GetMessageTime: when the event happened

  // Bits 16 to 23 of a key message's lparam hold the scan code, and bit 24 holds the extended
  // flag.
  unsigned ScanCode() const { return (static_cast<unsigned>(lparam) >> 16) & 0xFF; }
  bool Extended() const { return (static_cast<unsigned>(lparam) >> 24) & 1; }
};

// A global because the window procedure is a free function, and both test windows share it.
std::vector<Received> recorded;  // messages of both test windows, in arrival order

bool IsRecorded(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

// Records the input messages of both windows and swallows them, and also swallows system commands,
// so injected keys cause nothing beyond the record.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (IsRecorded(message)) {
    recorded.push_back({message, wparam, lparam, static_cast<DWORD>(GetMessageTime())});
    return 0;  // keeps Alt from opening a menu loop
  }
  if (message == WM_SYSCOMMAND) return 0;
  return DefWindowProcW(window, message, wparam, lparam);
}

// Registering the same class a second time fails without harm and the existing class is used, so a
// window of a class can be made again.
HWND MakeWindow(const wchar_t* class_name, const RECT& rect, bool shown) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = RecordingProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = class_name;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&window_class);
  return CreateWindowExW(WS_EX_TOPMOST, class_name, L"", WS_POPUP | (shown ? WS_VISIBLE : 0),
                         rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Dispatches this thread's messages (injected input, posted messages, timers) for a while.
void Pump(DWORD milliseconds) {
  // Unsigned subtraction keeps the elapsed time right across a tick-count wrap, and the do loop
  // drains the queue at least once even for a zero wait.
  const DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // May add WM_CHAR messages, which RecordingProc does not record.
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(5);
  } while (GetTickCount() - start < milliseconds);
}

std::vector<Received> Keys() {
  std::vector<Received> keys;
  for (const Received& r : recorded) {
    // The range WM_KEYDOWN to WM_SYSKEYUP also spans WM_CHAR and WM_DEADCHAR, but RecordingProc
    // never stores those, so only the four key messages pass.
    if (r.message >= WM_KEYDOWN && r.message <= WM_SYSKEYUP) keys.push_back(r);
  }
  return keys;
}

bool IsDown(const Received& r) { return r.message == WM_KEYDOWN || r.message == WM_SYSKEYDOWN; }

class Win32InputTest : public ::testing::Test {
 protected:
  // One recorder window for all tests: destroying a foreground window costs seconds here.
  static void SetUpTestSuite() { recorder_ = MakeWindow(kRecorderClass, kRecorderRect, true); }
  static void TearDownTestSuite() {
    DestroyWindow(recorder_);
    Pump(20);
  }

  void SetUp() override {
    ASSERT_NE(recorder_, nullptr);
    // If another program keeps the foreground, the assert below stops the test instead of letting
    // input reach that program. Messages left over from the activation are then cleared.
    SetForegroundWindow(recorder_);
    SetFocus(recorder_);
    Pump(100);
    ASSERT_EQ(GetForegroundWindow(), recorder_);
    recorded.clear();
  }

  // Expects key messages in this order: (virtual key, down) with the system's scan code.
  void ExpectKeys(const std::vector<std::pair<int, bool>>& expected) {
    const std::vector<Received> keys = Keys();
    ASSERT_EQ(keys.size(), expected.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(keys[i].wparam, static_cast<WPARAM>(expected[i].first));
      EXPECT_EQ(IsDown(keys[i]), expected[i].second);
      EXPECT_EQ(keys[i].ScanCode(), MapVirtualKeyW(expected[i].first, MAPVK_VK_TO_VSC));
      // Keeps a key the system cannot map from passing by comparing zero with zero.
      EXPECT_NE(keys[i].ScanCode(), 0u);
    }
  }

  // Shared by every test of the suite and made in SetUpTestSuite.
  static inline HWND recorder_ = nullptr;
  Win32InputSystem system_;
  // The Alt-Tab timer with a 600 ms interval. input_ is built from system_ and this timer, so both
  // are declared, and therefore built, before it.
  Win32RepeatingTimer alttab_{600};
  InputEmulator input_{system_, alttab_};
};

TEST_F(Win32InputTest, PressKeyReachesTheForegroundWindowInOrderWithScanCodes) {
  // Modifiers go down before the key and come up in reverse order. The last argument true shows as
  // the extended bit on the C messages alone.
  input_.PressKey('C', {.ziva = true, .shift = true}, true);
  Pump(150);
  ExpectKeys({{VK_CONTROL, true},
              {VK_SHIFT, true},
              {'C', true},
              {'C', false},
              {VK_SHIFT, false},
              {VK_CONTROL, false}});
  const std::vector<Received> keys = Keys();
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_TRUE(keys[2].Extended());
  EXPECT_FALSE(keys[0].Extended());
  // A set high bit of GetAsyncKeyState would mean Control is still held.
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0);  // nothing left held
}

TEST_F(Win32InputTest, ClicksAndWheelLandWhereTheCursorIs) {
  SetCursorPos(300, 250);
  Pump(50);
  recorded.clear();
  // The expected messages show 0 as left, 1 as a double middle click and 2 as right, and button 5
  // gives no message. Wheel 0 gives +120 and wheel 1 gives -120.
  input_.ClickMouse(0, false);
  input_.ClickMouse(1, true);
  input_.ClickMouse(2, false);
  input_.ClickMouse(5, false);
  input_.Wheel(0);
  input_.Wheel(1);
  Pump(200);

  const UINT expected[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP,
                           WM_MBUTTONDOWN, WM_MBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
                           WM_MOUSEWHEEL,  WM_MOUSEWHEEL};
  ASSERT_EQ(recorded.size(), std::size(expected));
  for (size_t i = 0; i < recorded.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(recorded[i].message, expected[i]);
    if (recorded[i].message == WM_MOUSEWHEEL) continue;
    // Client coordinates of the screen point (300, 250).
    EXPECT_EQ(LOWORD(recorded[i].lparam), 200);
    EXPECT_EQ(HIWORD(recorded[i].lparam), 150);
  }
  // The middle double click waits 50 ms between its two clicks.
  EXPECT_GE(recorded[4].time - recorded[3].time, 40u);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(recorded[8].wparam), 120);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(recorded[9].wparam), -120);
  // Clicks must leave the cursor where it was.
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 300);
  EXPECT_EQ(cursor.y, 250);
}

TEST_F(Win32InputTest, SendKeyToWindowPostsToTheWindowOfAClass) {
  // Hidden, so the recorder stays in front. The posted F5 reaches the target while the injected
  // Shift reaches the recorder, and both land in the same record.
  const HWND target = MakeWindow(kTargetClass, {700, 100, 800, 200}, false);
  ASSERT_NE(target, nullptr);
  const WindowId found = reinterpret_cast<WindowId>(FindWindowW(kTargetClass, nullptr));
  ASSERT_EQ(found, reinterpret_cast<WindowId>(target));

  input_.SendKeyToWindow(found, VK_F5, {.shift = true});
  Pump(150);
  std::vector<Received> posted, injected;
  for (const Received& r : Keys()) (r.wparam == VK_F5 ? posted : injected).push_back(r);
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(posted[1].message, static_cast<UINT>(WM_KEYUP));
  // Posted key messages carry lparam 0, so they have no scan code.
  EXPECT_EQ(posted[0].lparam, 0);
  // Shift held in the system input around them.
  ASSERT_EQ(injected.size(), 2u);
  EXPECT_EQ(injected[0].wparam, static_cast<WPARAM>(VK_SHIFT));
  EXPECT_TRUE(IsDown(injected[0]));
  EXPECT_FALSE(IsDown(injected[1]));

  // Once the window is gone nothing is posted or injected.
  DestroyWindow(target);
  recorded.clear();
  // found now names a destroyed window, and the emulator must send nothing for it, not even the
  // modifiers.
  input_.SendKeyToWindow(found, VK_F5, {.ziva = true, .shift = true, .alt = true});
  Pump(100);
  EXPECT_TRUE(recorded.empty());
}

TEST_F(Win32InputTest, MoveCursorMovesAndWrapsTheRealCursor) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    POINT from;
    int direction;
    bool wrap;
    POINT to;
  };
  // Directions here are 0 right, 1 left, 2 up and 3 down, with a step of 10. Wrapping jumps to the
  // opposite edge and ignores the overshoot: width-5 plus 10 ends at 0, not 5. Without wrapping,
  // the cursor stops at width-1.
  const Case cases[] = {
      {{width - 5, 300}, 0, true, {0, 300}},
      {{width - 5, 300}, 0, false, {width - 1, 300}},
      {{4, 300}, 1, true, {width - 1, 300}},
      {{400, 3}, 2, true, {400, height - 1}},
      {{400, height - 5}, 3, false, {400, height - 1}},
      {{400, 300}, 3, true, {400, 310}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction << " " << c.wrap);
    SetCursorPos(c.from.x, c.from.y);
    input_.MoveCursor(c.direction, 10, c.wrap);
    POINT cursor;
    ASSERT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(cursor.x, c.to.x);
    EXPECT_EQ(cursor.y, c.to.y);
  }
  input_.SetCursor(123, 45);
  POINT cursor;
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 123);
  EXPECT_EQ(cursor.y, 45);
}

TEST_F(Win32InputTest, AltTabHoldsAltAndReleasesItAfterTheLastStep) {
  // The timer's tick must reach the emulator, because without this the release of Alt never comes.
  alttab_.SetOnTick([this] { input_.OnAltTabTick(); });
  input_.CycleApplications();
  Pump(300);
  input_.CycleApplications();
  Pump(300);
  input_.CycleApplications();
  const DWORD last_step = GetTickCount();
  // Long enough for the release, which is expected 1.1 to 2 seconds after the last step.
  Pump(2500);
  EXPECT_FALSE(alttab_.IsRunning());

  ExpectKeys({{VK_MENU, true},
              {VK_TAB, true},
              {VK_TAB, false},
              {VK_TAB, true},
              {VK_TAB, false},
              {VK_TAB, true},
              {VK_TAB, false},
              {VK_MENU, false}});
  const std::vector<Received> keys = Keys();
  ASSERT_FALSE(keys.empty());
  // GetMessageTime and GetTickCount count from the same start, so this difference is the time from
  // the third step to the Alt release.
  const DWORD held_after = keys.back().time - last_step;
  EXPECT_GE(held_after, 1100u);
  EXPECT_LE(held_after, 2000u);
  EXPECT_EQ(GetAsyncKeyState(VK_MENU) & 0x8000, 0);
}

TEST(Win32RepeatingTimerTest, TicksUntilStoppedAndRestarts) {
  int ticks = 0;
  Win32RepeatingTimer timer(30);
  timer.SetOnTick([&] {
    // Stopping from inside the callback must end the ticks at three.
    if (++ticks == 3) timer.Stop();
  });
  EXPECT_FALSE(timer.IsRunning());
  timer.Start();
  EXPECT_TRUE(timer.IsRunning());
  Pump(400);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer.IsRunning());

  timer.Start();
  timer.Start();  // a second start does not make two timers
  // With a 30 ms interval, 45 ms leaves room for at most one more tick from the single running
  // timer, hence the bound of 4.
  Pump(45);
  timer.Stop();
  const int after_stop = ticks;
  EXPECT_LE(after_stop, 4);
  // No tick may arrive after Stop.
  Pump(150);
  EXPECT_EQ(ticks, after_stop);
}

}  // namespace
}  // namespace zorvik
