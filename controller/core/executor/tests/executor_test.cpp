/*
 * Drives CommandExecutor through the fake parts of ExecutorRig and checks what each command asked
 * of them. A command is a dot-separated string: a seven-character group and action, then the
 * action's fields, with the delay and repeat fields near the end and, in some groups, a display
 * text after them. Numbers are seven-digit fields, and free text is prefixed by its length, so the
 * text may itself hold dots. Each test sets up the fake windows, processes, mixer lines or devices
 * it needs, runs commands through Run, and compares the recorded calls in order.
 */
#include "controller/core/executor/executor.h"

#include <gtest/gtest.h>

#include "controller/core/testing/executor_rig.h"

namespace zorvik {
namespace {

class ExecutorTest : public ::testing::Test, protected ExecutorRig {
 protected:
  ExecutorTest() {
    mixer_device.AddLine(0, L"Master Volume", {25600, 25600}, false);
    mixer_device.AddLine(1, L"CD Audio", {12800, 12800}, false);
    table.OpenMixer(&mixer_device);
  }

  // Pulse 0 is the first report of a press, so a command with delay 0 acts at once.
  void Run(std::wstring_view command, int pulse = 0) { executor.ExecuteCommand(command, pulse); }

  // Everything any part was asked to do, so that a test can say "nothing happened".
  bool NothingHappened() const {
    // Only the host, desktop, input, indicator and minute-timer records are looked at here; bus
    // writes are not part of this check.
    return host.infos.empty() && host.countdowns.empty() && host.announcements == 0 &&
           desktop.shown.empty() && desktop.messages.empty() && desktop.opened.empty() &&
           desktop.terminated.empty() && input_system.events.empty() &&
           indicators.volume_shown.empty() && indicators.mute_shown.empty() &&
           !minute_timer.running;
  }
};

// Delay 2 with repeat TRUE acts at pulses 2, 3 and 4. ROUND+ moves the scenario forward and wraps
// after index 2, so three steps from 0 come back to 0.
TEST_F(ExecutorTest, ActsAtTheDelayOnceOrFromItOnWithRepeat) {
  for (int pulse = 0; pulse <= 4; ++pulse) Run(L"RULLER_.ROUND+_.0000002.TRUE___", pulse);
  EXPECT_EQ(host.announcements, 3) << "pulses 2, 3 and 4";
  EXPECT_EQ(host.scenario, 0) << "1 -> 2 -> 3 -> 1";

  host.announcements = 0;
  // With repeat FALSE only pulse 2 acts, and a digit action sets the scenario index directly.
  for (int pulse = 0; pulse <= 4; ++pulse) Run(L"RULLER_.2______.0000002.FALSE__", pulse);
  EXPECT_EQ(host.announcements, 1) << "pulse 2 only";
  EXPECT_EQ(host.scenario, 2);
}

TEST_F(ExecutorTest, UnknownOrDamagedCommandsDoNothing) {
  for (const wchar_t* command : {
           // Each case damages one thing: an unknown group, an unknown action, a delay or a repeat
           // that does not convert, a string cut short, a countdown that does not convert, a text
           // length of 99 running past the end, and an empty string.
           L"ABCDEFG.0000000.0000000.FALSE__",
           L"RULLER_.XXXXXXX.0000000.FALSE__",
           L"RULLER_.ROUND+_.00000x0.FALSE__",
           L"RULLER_.ROUND+_.0000000.MAYBE__",
           L"RULLER_.ROUND+_",
           L"WINDOWS.OFF____.000003x.0000000.FALSE__",
           L"APPLICA.OPEN___.0000099.C:\\x.exe.0000000.FALSE__",
           L"",
       }) {
    Run(command);
    EXPECT_TRUE(NothingHappened()) << command;
  }
}

TEST_F(ExecutorTest, ScenarioAndSettings) {
  host.scenario = 1;
  Run(L"RULLER_.ROUND+_.0000000.FALSE__");
  EXPECT_EQ(host.scenario, 2);
  Run(L"RULLER_.0______.0000000.FALSE__");
  EXPECT_EQ(host.scenario, 0);
  EXPECT_EQ(host.announcements, 2);

  // MENUGL toggles the stored menu-position setting, so two runs store true and then false, and
  // each run shows one info.
  Run(L"RULLER_.MENUGL_.0000000.FALSE__");
  Run(L"RULLER_.MENUGL_.0000000.FALSE__");
  EXPECT_EQ(host.stored_menu_position, (std::vector<bool>{true, false}));
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{
                            {L"Сохранение позиции меню программы", L"Включено", true, 2},
                            {L"Сохранение позиции меню программы", L"Выключено", true, 2}}));
}

TEST_F(ExecutorTest, InformationWindow) {
  // The lengths 5 and 3 take "Верх." and "a.b" whole, dots included: text fields are cut by their
  // prefix and not at the next dot.
  Run(L"INFORM_.SYSINFO.0000005.Верх..0000003.a.b.0000000.FALSE__");
  // TIME formats the rig's clock into a date title and a time text.
  Run(L"INFORM_.TIME___.0000000.FALSE__");
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{
                            {L"Верх.", L"a.b", true, 4},
                            {L"Дата: 05 Декабрь 2026 г", L"Время: 09:07 ", false, 2}}));
}

TEST_F(ExecutorTest, CountdownsKeysAndTheMonitor) {
  // Countdown actions hand their seconds and the action name to the host instead of acting
  // themselves.
  Run(L"WINDOWS.OFF____.0000030.0000000.FALSE__");
  Run(L"WINDOWS.EXIT___.0000005.0000000.FALSE__");
  EXPECT_EQ(host.countdowns,
            (std::vector<std::pair<int, std::wstring>>{{30, L"OFF____"}, {5, L"EXIT___"}}));

  // The modifiers chosen by the boolean fields go down before key 67 and come up after it in
  // reverse order, and the key itself is sent as extended.
  Run(L"WINDOWS.EMUL___.FALSE__.TRUE___.TRUE___.0000067.0000000.TRUE___");
  EXPECT_EQ(input_system.events,
            (std::vector<std::string>{"down 17 sc29", "down 16 sc42", "down 67 sc46 ext",
                                      "up 67 sc46 ext", "up 16 sc42", "up 17 sc29"}));

  // MONITOR toggles. The first run sends power value 2 and remembers it; the second sends -1, and
  // monitor_state() is back to -1.
  Run(L"WINDOWS.MONITOR.0000002.0000000.FALSE__");
  Run(L"WINDOWS.MONITOR.0000002.0000000.FALSE__");
  EXPECT_EQ(desktop.messages,
            (std::vector<FakeDesktop::Message>{{1, 0x112, 0xF170, 2, true},
                                               {1, 0x112, 0xF170, -1, true}}));
  EXPECT_EQ(executor.monitor_state(), -1);
}

TEST_F(ExecutorTest, ForegroundWindowButNeverTheTaskbarOrDesktop) {
  // With Shell_TrayWnd or Progman in front, closing is skipped, so the taskbar and the desktop are
  // never acted on.
  desktop.windows = {{10, {L"Shell_TrayWnd", L""}}, {11, {L"Progman", L""}},
                     {12, {L"Notepad", L"x"}}};
  for (WindowId front : {10, 11}) {
    desktop.foreground = front;
    Run(L"ACTWIND.CLOSE__.0000000.FALSE__");
  }
  EXPECT_TRUE(desktop.shown.empty());
  desktop.foreground = 12;
  // Each window action maps to one show state, and the expectation below pins the states in this
  // order.
  for (const wchar_t* action : {L"CLOSE__", L"MINIMAZ", L"MAX____", L"SVERNUT", L"REZERV_"}) {
    Run(std::wstring(L"ACTWIND.") + action + L".0000000.FALSE__");
  }
  EXPECT_EQ(desktop.shown, (std::vector<std::pair<WindowId, ShowState>>{
                               {12, ShowState::kHide},
                               {12, ShowState::kNormal},
                               {12, ShowState::kMaximized},
                               {12, ShowState::kMinimized},
                               {12, ShowState::kMinimized}}));
}

TEST_F(ExecutorTest, ProgramsOpenAndEveryCopyIsClosed) {
  const wchar_t* toggle = L"APPLICA.CL_OPEN.0000018.C:\\Prog\\player.exe.0000000.FALSE__";
  // Processes match the program by file name, regardless of case or folder, so 4, 6 and 7 all
  // count and 5 does not.
  desktop.processes = {{4, L"player.exe"}, {5, L"other.exe"}, {6, L"C:\\PROG\\PLAYER.EXE"},
                       {7, L"PLAYER.EXE"}};
  // While copies are running, CL_OPEN closes every one of them and opens nothing; the second run
  // opens the program.
  Run(toggle);
  EXPECT_EQ(desktop.terminated, (std::vector<uint32_t>{4, 6, 7}));
  EXPECT_TRUE(desktop.opened.empty());
  Run(toggle);
  EXPECT_EQ(desktop.opened, (std::vector<std::wstring>{L"C:\\Prog\\player.exe"}));

  // The length prefix 12 keeps the dot of the folder name "A.B" inside the path.
  Run(L"APPLICA.OPEN___.0000012.C:\\A.B\\x.exe.0000000.FALSE__");
  EXPECT_EQ(desktop.opened.back(), L"C:\\A.B\\x.exe");
  desktop.processes = {{9, L"x.exe"}};
  // CLOSE only terminates, so the count of opened programs stays at the two opened before.
  Run(L"APPLICA.CLOSE__.0000012.C:\\A.B\\x.exe.0000000.FALSE__");
  EXPECT_EQ(desktop.terminated.back(), 9u);
  EXPECT_EQ(desktop.opened.size(), 2u) << "closing never opens";
}

TEST_F(ExecutorTest, ApplicationWindowsByClass) {
  desktop.windows = {{20, {L"Notepad", L"a"}}};
  // The display text after the delay and repeat fields becomes the info's text. With no window of
  // class Other, RESTORE still shows its info, with an empty text.
  Run(L"APPLICA.MAX____.0000007.Notepad.0000000.FALSE__.0000004.Блок");
  Run(L"APPLICA.RESTORE.0000005.Other.0000000.FALSE__.0000000.");
  EXPECT_EQ(desktop.shown,
            (std::vector<std::pair<WindowId, ShowState>>{{20, ShowState::kMaximized}}));
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{{L"Максимизация", L"Блок", true, 1},
                                           {L"Восстановление", L"", true, 1}}));
}

TEST_F(ExecutorTest, KeysForAWindowOfAClass) {
  desktop.windows = {{30, {L"AIMfr", L""}}};
  input_system.windows = {30};
  // Class AIMfr has window 30. The key is posted to it as messages 256 and 257, with a wait of 1
  // on each side and the modifier presses around it all, and the display text is split at | into
  // title and text.
  Run(L"APPLICA.EMUL___.0000005.AIMfr.FALSE__.TRUE___.FALSE__.0000013.0000000.FALSE__."
      L"0000008.Верх|Низ");
  EXPECT_EQ(input_system.events,
            (std::vector<std::string>{"wait 1", "down 17 sc29", "post 30 256 13 0",
                                      "post 30 257 13 0", "wait 1", "up 17 sc29"}));
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{{L"Верх", L"Низ", true, 2}}));

  input_system.events.clear();
  host.infos.clear();
  // A display length of 9 runs one character past "Верх|Низ", so the whole command is dropped
  // before any key is sent.
  Run(L"APPLICA.EMUL___.0000005.AIMfr.FALSE__.FALSE__.FALSE__.0000013.0000000.FALSE__."
      L"0000009.Верх|Низ");
  EXPECT_TRUE(input_system.events.empty()) << "a display length beyond the end: nothing";
  // A display text of only | still posts the key, four events with no modifiers, but shows no
  // info.
  Run(L"APPLICA.EMUL___.0000005.AIMfr.FALSE__.FALSE__.FALSE__.0000013.0000000.FALSE__."
      L"0000001.|");
  EXPECT_EQ(input_system.events.size(), 4u);
  EXPECT_TRUE(host.infos.empty()) << "a display text of exactly \"|\" shows nothing";

  input_system.events.clear();
  // With no window of class None, the modifier and the key are skipped, yet the info is still
  // shown.
  Run(L"APPLICA.EMUL___.0000004.None.TRUE___.FALSE__.FALSE__.0000013.0000000.FALSE__."
      L"0000003.a|b");
  EXPECT_TRUE(input_system.events.empty()) << "no window of that class: no key, no modifier";
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{{L"a", L"b", true, 2}}));
}

TEST_F(ExecutorTest, Mouse) {
  // The rig's cursor starts at 100,200. 2CL gives two down-up pairs 50 apart, SCROL gives one
  // wheel step of -120, MUVE moves the cursor to 90,200, and SETPOS reads a signed field, here -5.
  Run(L"MOUSE__.2CL____.0000001.0000000.FALSE__");
  Run(L"MOUSE__.SCROL__.0000001.0000000.FALSE__");
  Run(L"MOUSE__.MUVE___.0000010.0000001.FALSE__.0000000.FALSE__");
  Run(L"MOUSE__.SETPOS_.-000005.0000120.0000000.FALSE__");
  EXPECT_EQ(input_system.events,
            (std::vector<std::string>{"mouse 0x8020 100,200 0", "mouse 0x8040 100,200 0",
                                      "wait 50", "mouse 0x8020 100,200 0",
                                      "mouse 0x8040 100,200 0", "mouse 0x800 0,0 -120",
                                      "cursor 90,200", "cursor -5,120"}));
}

TEST_F(ExecutorTest, VolumeAndMute) {
  Run(L"VOLUME_.+______.0000000.0000001.0000010.0000000.FALSE__");
  EXPECT_EQ(table.GetLine(0, 1)->left, 60u * 256);
  Run(L"VOLUME_.SET_POS.0000000.0000000.0000255.0000000.FALSE__");
  EXPECT_EQ(table.GetLine(0, 0)->right, 65280u);
  Run(L"VOLUME_.-______.0000000.0000000.0000005.0000000.FALSE__");
  EXPECT_EQ(table.GetLine(0, 0)->left, 250u * 256);
  Run(L"VOLUME_.MUTE___.0000000.FALSE__");
  EXPECT_TRUE(table.GetLine(0, 0)->mute);
  // Three volume changes show the volume indicator three times, and MUTE shows the mute indicator
  // once.
  EXPECT_EQ(indicators.volume_shown.size(), 3u);
  EXPECT_EQ(indicators.mute_shown, (std::vector<bool>{true}));
}

TEST_F(ExecutorTest, Players) {
  // With no Winamp window no message goes out, but the info is still shown, which is why Winamp
  // appears twice in the infos.
  Run(L"APPCTRL.WINAMP_.0000002.0000000.FALSE__");
  EXPECT_TRUE(desktop.messages.empty()) << "Winamp is not running";
  desktop.windows = {{40, {L"Winamp v1.x", L""}}, {41, {L"WMPlayerApp", L""}}};
  Run(L"APPCTRL.WINAMP_.0000002.0000000.FALSE__");
  // Of the WMP codes 83 and 84, only one yields a message and an info.
  Run(L"APPCTRL.WMP____.0000083.0000000.FALSE__");
  Run(L"APPCTRL.WMP____.0000084.0000000.FALSE__");
  EXPECT_EQ(desktop.messages, (std::vector<FakeDesktop::Message>{{40, 0x111, 40045, 0, false},
                                                                 {41, 0x111, 57665, 0, false}}));
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{{L"GUI Winamp ", L"Воспроизведение", true, 2},
                                           {L"GUI Winamp ", L"Воспроизведение", true, 2},
                                           {L"GUI WMP ", L"Выход", true, 2}}));
}

TEST_F(ExecutorTest, ModuleCommands) {
  desktop.windows = {{50, {L"AIMfr", L""}}};
  input_system.windows = {50};
  // The fields are the module name, display title and text, window class, message, its two
  // parameters, delay and repeat. Both sends reach window 50, the second with the parameter 0.
  Run(L"MODULE_.CMD____.0000007.AIM.ZUL.0000003.AIM.0000004.Send.0000005.AIMfr.0000273."
      L"0000004.-000001.0000000.FALSE__");
  // A display text that starts with | still sends the message but shows no info, so only the first
  // run adds one.
  Run(L"MODULE_.CMD____.0000007.AIM.ZUL.0000003.AIM.0000005.|Send.0000005.AIMfr.0000273."
      L"0000004.0000000.0000000.FALSE__");
  EXPECT_EQ(desktop.messages, (std::vector<FakeDesktop::Message>{{50, 273, 4, -1, false},
                                                                 {50, 273, 4, 0, false}}));
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{{L"AIM", L"Send", true, 2}}));

  host.infos.clear();
  // CMD1 posts a key to a window of a class, as APPLICA.EMUL does; "|AIM|Send" still posts key 65
  // but shows nothing.
  Run(L"MODULE_.CMD1___.0000005.AIMfr.TRUE___.FALSE__.FALSE__.0000065.0000000.FALSE__."
      L"0000008.AIM|Send");
  Run(L"MODULE_.CMD1___.0000005.AIMfr.FALSE__.FALSE__.FALSE__.0000065.0000000.FALSE__."
      L"0000009.|AIM|Send");
  EXPECT_EQ(host.infos, (std::vector<InfoShown>{{L"AIM", L"Send", true, 2}}));
  EXPECT_EQ(std::count(input_system.events.begin(), input_system.events.end(),
                       "post 50 256 65 0"),
            2);
}

TEST_F(ExecutorTest, CommandTimerSteps) {
  // Each press steps the monitor-off timer through its list of minutes. After 240 it turns off: it
  // shows OFF for 3 seconds and stops the minute timer.
  const wchar_t* command = L"TIMER__.OFF_WNS.MOFF___.0000000.FALSE__";
  std::vector<std::wstring> shown;
  for (int press = 0; press < 9; ++press) {
    Run(command);
    shown.push_back(host.infos.back().text);
    EXPECT_EQ(host.infos.back().title, L"Выключение монитора");
  }
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"10  минут", L"15  минут", L"30  минут",
                                              L"45  минут", L"60  минут", L"90  минут",
                                              L"120  минут", L"240  минут", L"OFF"}));
  EXPECT_EQ(host.infos.back().seconds, 3);
  EXPECT_FALSE(minute_timer.running);
}

TEST_F(ExecutorTest, DeviceSwitch) {
  // Device 3 reads 1 in cell 99 and device 4 reads 5. Toggling flips only 0 and 1.
  bus_wires.ConnectDevice(3, 10, 1, 1);
  bus_wires.ConnectDevice(4, 10, 1, 5);
  Run(L"DEVICE_.SENDCMD.0000003.0000004.10/1.0000000.0000000.FALSE__");
  EXPECT_EQ(bus_wires.Cell(3, 99), 0) << "toggle of an 'on' switch writes 0";
  Run(L"DEVICE_.SENDCMD.0000003.0000004.10/1.0000000.0000000.FALSE__");
  EXPECT_EQ(bus_wires.Cell(3, 99), 1);
  Run(L"DEVICE_.SENDCMD.0000004.0000004.10/1.0000000.0000000.FALSE__");
  EXPECT_EQ(bus_wires.Cell(4, 99), 5) << "a state other than 0 or 1 is left alone";
  // Device 7 is not connected, yet the info still names it from the host's name for type 12, as
  // the first info does for device 3.
  Run(L"DEVICE_.SENDCMD.0000007.0000004.12/0.0000001.0000000.FALSE__");
  EXPECT_EQ(host.infos.back(),
            (InfoShown{L"УПРАВЛЕНИЕ УСТРОЙСТВАМИ ", L"ID 7 Лампа ", true, 2}));
  EXPECT_EQ(host.infos.front(),
            (InfoShown{L"УПРАВЛЕНИЕ УСТРОЙСТВАМИ ", L"ID 3 Выключатель вкл/выкл", true, 2}));
}

}  // namespace
}  // namespace zorvik
