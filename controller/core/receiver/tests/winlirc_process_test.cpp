/*
 * Tests WinlircProcess against a FakeDesktop. Its windows map an id to a class and a title, and it
 * records shell opens and posted messages, so each test checks what would have been started or
 * sent.
 */
#include "controller/core/receiver/winlirc_process.h"

#include <gtest/gtest.h>

#include "controller/core/testing/fake_desktop.h"

namespace zorvik {
namespace {

TEST(WinlircProcess, StartsOnlyWhenNoWinlircWindowExists) {
  FakeDesktop desktop;
  WinlircProcess winlirc(desktop);
  EXPECT_TRUE(winlirc.StartUnlessRunning(L"C:\\WL\\winlirc.exe"));
  EXPECT_EQ(desktop.opened, std::vector<std::wstring>{L"C:\\WL\\winlirc.exe"});

  // A window titled "WinLIRC" now exists, so the program counts as running.
  desktop.windows[5] = {L"WinLIRCClass", L"WinLIRC"};
  EXPECT_FALSE(winlirc.StartUnlessRunning(L"C:\\WL\\winlirc.exe"));
  EXPECT_EQ(desktop.opened.size(), 1u) << "no second WinLIRC";
}

TEST(WinlircProcess, AsksToEndUnlessTheUserWorksInItsOtherWindows) {
  struct Case {
    const wchar_t* other_window;  // besides "WinLIRC"; nullptr none
    bool posted;
  } cases[] = {{nullptr, true}, {L"WinLIRC Configuration", false}, {L"WinLIRC Error", false}};
  for (const Case& c : cases) {
    FakeDesktop desktop;
    desktop.windows[5] = {L"WinLIRCClass", L"WinLIRC"};
    if (c.other_window) desktop.windows[9] = {L"#32770", c.other_window};
    WinlircProcess winlirc(desktop);
    // 0x0010 is kWmClose; the expected record is window 5, that message, wparam 1 and lParam 0.
    EXPECT_EQ(winlirc.AskToEnd(0x0010, 1), c.posted);
    const std::vector<FakeDesktop::Message> expected =
        c.posted ? std::vector<FakeDesktop::Message>{{5, 0x0010, 1, 0, false}}
                 : std::vector<FakeDesktop::Message>{};
    EXPECT_EQ(desktop.messages, expected) << (c.other_window ? "with another window" : "alone");
  }
  FakeDesktop none;
  // 0x0012 is kWmQuit; with no WinLIRC window, nothing is posted.
  EXPECT_FALSE(WinlircProcess(none).AskToEnd(0x0012, 0)) << "nothing runs";
  EXPECT_TRUE(none.messages.empty());
}

}  // namespace
}  // namespace zorvik
