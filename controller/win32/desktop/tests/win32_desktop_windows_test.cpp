// Real top-level windows of given classes, created by the test, found and driven through the
// desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/win32/desktop/win32_desktop.h"

namespace zorvik {
namespace {

// The Winamp class is registered here under that exact name, so the desktop finds this window by
// it; the other two names belong to this test alone.
constexpr wchar_t kTwinClass[] = L"ZorvikDesktopTwin";
constexpr wchar_t kWinampClass[] = L"Winamp v1.x";
constexpr wchar_t kOwnedClass[] = L"ZorvikDesktopOwned";
constexpr wchar_t kFirstTitle[] = L"Первое окно";
constexpr wchar_t kSecondTitle[] = L"Второе окно";

// One recorded message; the defaulted equality lets tests compare whole lists.
struct Received {
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool operator==(const Received&) const = default;
};
std::vector<Received> received;

// Records WM_COMMAND and every message from WM_APP upward, and handles them itself. Everything
// else goes to the default procedure, so creation and showing work as usual and are not recorded.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND || message >= WM_APP) {
    received.push_back({window, message, wparam, lparam});
    return 0;
  }
  return ::DefWindowProcW(window, message, wparam, lparam);
}

void RegisterRecordingClass(const wchar_t* name) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = RecordingProc;
  window_class.hInstance = ::GetModuleHandleW(nullptr);
  window_class.lpszClassName = name;
  ::RegisterClassW(&window_class);  // fails harmlessly when already registered
}

// WS_OVERLAPPEDWINDOW lacks WS_VISIBLE, so each window starts hidden.
HWND MakeWindow(const wchar_t* window_class, const wchar_t* title, HWND owner = nullptr) {
  return ::CreateWindowExW(0, window_class, title, WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, owner,
                           nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

WindowId Id(HWND window) { return reinterpret_cast<WindowId>(window); }

void PumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
}

// Two windows of one class (hidden, as a program in the tray keeps its window), a Winamp
// stand-in that records its commands, and a window owned by the first.
class DesktopWindowsTest : public ::testing::Test {
 protected:
  // Whatever creation queued is dispatched and the record is then cleared, so each test starts
  // with an empty `received`.
  void SetUp() override {
    RegisterRecordingClass(kTwinClass);
    RegisterRecordingClass(kWinampClass);
    RegisterRecordingClass(kOwnedClass);
    first_ = MakeWindow(kTwinClass, kFirstTitle);
    second_ = MakeWindow(kTwinClass, kSecondTitle);
    winamp_ = MakeWindow(kWinampClass, L"Winamp");
    owned_ = MakeWindow(kOwnedClass, L"Owned", first_);
    ASSERT_TRUE(first_ && second_ && winamp_ && owned_) << ::GetLastError();
    PumpMessages();
    received.clear();
  }
  void TearDown() override {
    // owned_ goes before first_, because destroying first_ also destroys the windows it owns.
    for (HWND window : {owned_, first_, second_, winamp_}) ::DestroyWindow(window);
    PumpMessages();
  }

  Win32Desktop desktop_;
  HWND first_ = nullptr;
  HWND second_ = nullptr;
  HWND winamp_ = nullptr;
  HWND owned_ = nullptr;
};

TEST_F(DesktopWindowsTest, FindsHiddenWindowsByClassAndByExactCaption) {
  WindowId by_class = desktop_.FindWindowByClass(kTwinClass);
  // Two windows share the class, so either may be the one found.
  EXPECT_TRUE(by_class == Id(first_) || by_class == Id(second_));
  EXPECT_EQ(desktop_.FindWindowByClass(kWinampClass), Id(winamp_));
  EXPECT_EQ(desktop_.FindWindowByClass(L"ZorvikNoSuchClass"), 0u);
  // An empty class name must find no window at all, rather than any window.
  EXPECT_EQ(desktop_.FindWindowByClass(L""), 0u);

  EXPECT_EQ(desktop_.FindWindowByTitle(kFirstTitle), Id(first_));
  EXPECT_EQ(desktop_.FindWindowByTitle(kSecondTitle), Id(second_));
  // Only the exact caption matches: a prefix, or one extra trailing space, finds nothing.
  EXPECT_EQ(desktop_.FindWindowByTitle(L"Первое"), 0u);
  EXPECT_EQ(desktop_.FindWindowByTitle(L"Первое окно "), 0u);
}

TEST_F(DesktopWindowsTest, ReadsClassAndCaptionUpTo255Characters) {
  EXPECT_EQ(desktop_.WindowClass(Id(second_)), kTwinClass);
  EXPECT_EQ(desktop_.WindowText(Id(second_)), kSecondTitle);
  EXPECT_EQ(desktop_.WindowClass(Id(winamp_)), kWinampClass);

  // 300 characters is more than the 255 the desktop reads, so only the first 255 come back.
  std::wstring long_title(300, L'Ж');
  ::SetWindowTextW(second_, long_title.c_str());
  EXPECT_EQ(desktop_.WindowText(Id(second_)), long_title.substr(0, 255));

  // Id 0 is no window, and both reads give empty strings.
  EXPECT_EQ(desktop_.WindowClass(0), L"");
  EXPECT_EQ(desktop_.WindowText(0), L"");
}

TEST_F(DesktopWindowsTest, WindowOwnerIsTheOwnerOrNone) {
  EXPECT_EQ(desktop_.WindowOwner(Id(owned_)), Id(first_));
  EXPECT_EQ(desktop_.WindowOwner(Id(first_)), 0u);
}

TEST_F(DesktopWindowsTest, ShowStatesTakeEffect) {
  struct Step {
    ShowState state;
    bool visible, zoomed, iconic;
  };
  // kNormal sits between the other states, so each one starts from a plain window. kRestore after
  // kMinimized returns it to normal, and kHide leaves it neither zoomed nor iconic.
  const Step steps[] = {
      {ShowState::kNormal, true, false, false},  {ShowState::kMaximized, true, true, false},
      {ShowState::kNormal, true, false, false},  {ShowState::kMinimized, true, false, true},
      {ShowState::kRestore, true, false, false}, {ShowState::kHide, false, false, false},
  };
  for (const Step& step : steps) {
    desktop_.ShowWindow(Id(first_), step.state);
    PumpMessages();
    SCOPED_TRACE(static_cast<int>(step.state));
    EXPECT_EQ(::IsWindowVisible(first_) != FALSE, step.visible);
    EXPECT_EQ(::IsZoomed(first_) != FALSE, step.zoomed);
    EXPECT_EQ(::IsIconic(first_) != FALSE, step.iconic);
  }
}

TEST_F(DesktopWindowsTest, ForegroundWindowIsTheActiveWindow) {
  desktop_.ShowWindow(Id(second_), ShowState::kNormal);
  ::SetForegroundWindow(second_);
  PumpMessages();
  EXPECT_EQ(desktop_.ForegroundWindow(), Id(second_));
  EXPECT_EQ(desktop_.WindowClass(desktop_.ForegroundWindow()), kTwinClass);
}

TEST_F(DesktopWindowsTest, PostedCommandArrivesThroughTheQueue) {
  desktop_.PostMessage(desktop_.FindWindowByClass(kWinampClass), WM_COMMAND, 40045, 0);
  // A posted message is only queued, so nothing is recorded until the queue is pumped.
  EXPECT_TRUE(received.empty()) << "a posted message waits for the message loop";
  PumpMessages();
  EXPECT_EQ(received, (std::vector<Received>{{winamp_, WM_COMMAND, 40045, 0}}));
}

TEST_F(DesktopWindowsTest, PostingToNoWindowPostsNothing) {
  // Window 0 must be refused before any post. The peek with HWND -1 looks only at thread messages,
  // which a post to a null window would have queued.
  desktop_.PostMessage(0, WM_APP, 1, 2);
  MSG message;
  // A thread message (window null) would be the sign of PostMessageW(nullptr, ...).
  EXPECT_FALSE(::PeekMessageW(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
}

TEST_F(DesktopWindowsTest, SentMessageIsHandledBeforeSendReturns) {
  // A sent message goes straight to the procedure, so it is recorded before the call returns, with
  // no pumping. lparam -1 checks that the signed value arrives unchanged.
  desktop_.SendMessage(Id(winamp_), WM_APP + 1, 0xF170, -1);
  EXPECT_EQ(received, (std::vector<Received>{{winamp_, WM_APP + 1, 0xF170, -1}}));
}

}  // namespace
}  // namespace zorvik
