// The whole controller under Wine: commands, held buttons, the countdown, the tray, WinLIRC and
// every page as a user sees it.
#include <iterator>

#include "common/data/lists_file.h"
#include "controller/core/menu_programs/program_list.h"
#include "controller/ui/virtual_remote/virtual_remote_page.h"
#include "tests/wine/controller_fixture.h"

namespace zorvik {
namespace {

// The wparam of every WM_COMMAND the fake Winamp window receives, in arrival order. It is shared
// by all tests, emptied by MakeWinamp, and compared whole against the expected command ids.
std::vector<UINT_PTR> winamp_commands;

// Records the command first and then hands every message to DefWindowProcW, so the window
// otherwise behaves like a plain default window.
LRESULT CALLBACK WinampProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) winamp_commands.push_back(wparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

// A window of Winamp's class that records the commands it receives.
HWND MakeWinamp() {
  // Zero-initialised, so every WNDCLASSW field not set below is null or zero.
  WNDCLASSW wc = {};
  wc.lpfnWndProc = WinampProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"Winamp v1.x";
  // The result is ignored. A second registration of the same class in the same process fails with
  // ERROR_CLASS_ALREADY_EXISTS, and later tests simply reuse the class registered first.
  RegisterClassW(&wc);
  // Cleared here so that each test that makes a Winamp starts counting commands from nothing.
  winamp_commands.clear();
  // A top-level window without WS_VISIBLE. Only its class name and its window procedure matter to
  // the tests.
  return CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                         nullptr, wc.hInstance, nullptr);
}

// A control of the main window by its class and, unless empty, its text (or a part of it).
struct Control {
  const wchar_t* window_class;
  const wchar_t* text;
  // When true, the text matches if it contains `text` anywhere. When false, it must equal `text`
  // exactly, and an empty `text` matches any control of the class.
  bool part_of_text = false;
};

// Carries the query in and the first match out through the LPARAM of EnumChildWindows.
struct ControlSearch {
  HWND main;
  Control control;
  HWND found = nullptr;
};

// Stops the enumeration by returning FALSE at the first match, so `found` is the first matching
// control in enumeration order.
BOOL CALLBACK MatchControl(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<ControlSearch*>(data);
  // Class names longer than 63 characters are cut by GetClassNameW, so only class names that fit
  // can be compared.
  wchar_t window_class[64] = {};
  GetClassNameW(child, window_class, 64);
  const std::wstring text = Text(child);
  // For example, {L"SysLink", L"Главное меню ", true} matches a link whose text contains that
  // phrase, and {L"SysTabControl32", L""} matches any visible tab control.
  const bool text_matches = search.control.part_of_text
                                ? text.find(search.control.text) != std::wstring::npos
                                : !*search.control.text || text == search.control.text;
  // IsWindowVisible is false when any ancestor is hidden, so a control on a hidden page never
  // matches. lstrcmpiW ignores case, so "Static" matches "STATIC".
  if (IsWindowVisible(child) && lstrcmpiW(window_class, search.control.window_class) == 0 &&
      text_matches) {
    search.found = child;
    return FALSE;
  }
  return TRUE;
}

// A visible control in the main window (on the window or on one of its pages) that matches,
// or null.
HWND FindVisible(HWND main, const Control& control) {
  // `found` starts as null and stays null when nothing matches.
  ControlSearch search{main, control};
  // EnumChildWindows visits all descendants, not just direct children, so controls placed on pages
  // inside the main window are reached.
  EnumChildWindows(main, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}


TEST_F(ControllerEndToEnd, ReportsRunAssignedCommandsAndNewRemotesAreSaved) {
  RemoteDatabase database;
  database.AppendRemote(L"Пульт");
  database.AppendButton(0, L"PLAY");
  // The first command sends Winamp's play; the MENUGL_ entry changes the PMP parameter checked
  // below and sends Winamp nothing.
  database.Scenario(0, 0, 0) = {L"APPCTRL.WINAMP_.0000002.0000000.FALSE__",
                                L"RULLER_.MENUGL_.0000000.FALSE__"};
  // The database and the settings are written before Start, so the program finds them when it
  // starts.
  SaveDatabase(database);
  Configure();

  // The Winamp window must exist before the press is delivered, or the APPCTRL command has no
  // window to reach.
  const HWND winamp = MakeWinamp();

  Start();
  // Two reports in one write, the remote name in Windows-1251.
  Send("0000000000001234 00 PLAY \xCF\xF3\xEB\xFC\xF2\n0000000000005678 00 NEW UNKNOWN\n");
  // Only the first report names a known remote and button; the second introduces an unknown
  // remote, which has no scenario to run.
  EXPECT_TRUE(PumpUntil([] { return !winamp_commands.empty(); }, 10000));
  // Exactly one command: the MENUGL_ entry posts nothing to Winamp, and the unknown button runs
  // nothing.
  ASSERT_EQ(winamp_commands.size(), 1u);
  EXPECT_EQ(winamp_commands[0], 40045u);
  // The info window is looked up by class alone and must also be visible.
  const HWND info = FindWindowW(L"TKV_INFO_TABLE", nullptr);
  EXPECT_TRUE(info && IsWindowVisible(info)) << "the command shows \"GUI Winamp \"";
  // The default "?" is returned when the parameter is missing, so "?" would mean the MENUGL_
  // command never wrote it.
  EXPECT_EQ(ReadParam(registry_, kProductName, L"PMP", L"?"), L"0") << "MENUGL_ switched it off";

  // Closing first, because PULT.PUL is written at the close and only then reflects the new remote.
  Close();
  RemoteDatabase saved;
  ASSERT_TRUE(LoadDatabaseFile(DatabasePath(), saved));
  // Two remotes: the original at index 0, and UNKNOWN appended at index 1 from the second report,
  // with its button NEW at index 0 and itself made the selected remote.
  ASSERT_EQ(saved.RemoteCount(), 2);
  EXPECT_EQ(saved.RemoteName(1), L"UNKNOWN");
  EXPECT_EQ(saved.ButtonName(1, 0), L"NEW");
  EXPECT_EQ(saved.SelectedRemote(), 1);
  // The original remote's scenario survives the addition with both of its commands.
  EXPECT_EQ(saved.Scenario(0, 0, 0).size(), 2u);
  DestroyWindow(winamp);
}

TEST_F(ControllerEndToEnd, HeldButtonRunsEachCommandAtItsDelayAndRepeat) {
  RemoteDatabase database;
  database.AppendRemote(L"R");
  database.AppendButton(0, L"FF");
  // The first field after WINAMP_ picks the Winamp command, the next is the report index at which
  // it first runs, and TRUE or FALSE says whether it runs again on every later report.
  database.Scenario(0, 0, 0) = {
      L"APPCTRL.WINAMP_.0000002.0000000.FALSE__",   // play, at the first report only
      L"APPCTRL.WINAMP_.0000001.0000002.TRUE___",   // next track, from the third report on
      L"APPCTRL.WINAMP_.0000003.0000003.FALSE__"};  // pause, at the fourth report only
  SaveDatabase(database);
  Configure();
  const HWND winamp = MakeWinamp();
  Start();

  // A held button: the receiver counts its reports 00, 01, ... as it repeats.
  for (const char* pulse : {"00", "01", "02", "03", "04"}) {
    // The same code and button each time, with only the repeat counter changing, so the receiver
    // sees one held button.
    Send(std::string("0000000000000001 ") + pulse + " FF R\n");
    // With a predicate that is always false, PumpUntil just keeps the message loop running for the
    // whole pause, spacing the reports apart.
    PumpUntil([] { return false; }, 150);
  }
  // Traced through the scenario: report 00 gives play 40045; 02 gives next 40048; 03 gives next
  // 40048 and then pause 40046, in the list's order; 04 gives next 40048 again.
  const std::vector<UINT_PTR> expected = {40045, 40048, 40048, 40046, 40048};
  EXPECT_TRUE(PumpUntil([&] { return winamp_commands.size() >= expected.size(); }, 10000));
  // Extra pumping after the expected count is reached, so any stray sixth command would still show
  // up in the comparison.
  PumpUntil([] { return false; }, 300);  // nothing more arrives
  EXPECT_EQ(winamp_commands, expected);
  // A new press starts counting again.
  winamp_commands.clear();
  // Counter 00 again restarts the count, so only the delay-0 command runs.
  Send("0000000000000001 00 FF R\n");
  EXPECT_TRUE(PumpUntil([] { return !winamp_commands.empty(); }, 10000));
  EXPECT_EQ(winamp_commands, std::vector<UINT_PTR>{40045});
  Close();
  DestroyWindow(winamp);
}

// Gives remote R seven buttons with POWER (button 0) bound to the countdown command and the
// navigation, digit and cancel roles set. The program is started with this database before every
// test of the group.
class CountdownEndToEnd : public ControllerEndToEnd {
 protected:
  void SetUp() override {
    // The base fixture is set up first, since Configure and Start below need the state it
    // prepares.
    ControllerEndToEnd::SetUp();
    RemoteDatabase database;
    database.AppendRemote(L"R");
    for (const wchar_t* button : {L"POWER", L"UP", L"DOWN", L"OK", L"BACK", L"5", L"0"}) {
      database.AppendButton(0, button);
    }
    database.Scenario(0, 0, 0) = {L"WINDOWS.OFF____.0000030.0000000.FALSE__"};
    database.Roles().SetEntry(kRoleUp, L"R", L"UP");
    database.Roles().SetEntry(kRoleDown, L"R", L"DOWN");
    database.Roles().SetEntry(kRoleRight, L"R", L"OK");  // the countdown's "Выбор"
    database.Roles().SetEntry(kRoleLeft, L"R", L"BACK");  // and its cancel
    // Digit roles are addressed as an offset from kRoleDigit1, so +4 is the role of the digit 5
    // that the button "5" gets.
    database.Roles().SetEntry(kRoleDigit1 + 4, L"R", L"5");
    database.Roles().SetEntry(kRoleDigit0, L"R", L"0");
    SaveDatabase(database);
    Configure();
    Start();
  }

  // Every press in this group goes to remote R.
  void Press(const char* button) { ControllerEndToEnd::Press(button, "R"); }

  std::wstring SecondsLine() {
    // The countdown window is found by its class, and its seconds line by the control id
    // kCountdownSeconds.
    return Text(GetDlgItem(FindWindowW(L"TKV_OFF", nullptr), kCountdownSeconds));
  }

  bool CountdownShown() { return Shown(L"TKV_OFF"); }
};

TEST_F(CountdownEndToEnd, OpensByCommandIsRetypedAndCancelledByTheRemote) {
  Press("POWER");
  ASSERT_TRUE(PumpUntil([&] { return CountdownShown(); }, 10000)) << "WINDOWS.OFF____ opens it";
  // The window's caption is the action part of the command that opened it.
  EXPECT_EQ(Text(FindWindowW(L"TKV_OFF", nullptr)), L"OFF____");
  // Down to the seconds line, choose it, type 5 and 0, choose again: 50 seconds from now.
  Press("DOWN");
  Press("OK");
  // Choosing the seconds line empties it for typing, and the trailing "_" marks the typing
  // position.
  EXPECT_EQ(SecondsLine(), L"_");
  Press("5");
  Press("0");
  EXPECT_EQ(SecondsLine(), L"50_");
  Shoot(L"countdown_typing");
  Press("OK");
  // Reaching 49 shows that the typed 50 was taken as the start and the countdown is ticking.
  EXPECT_TRUE(PumpUntil([&] { return SecondsLine() == L"49"; }, 3000)) << ToUtf8(SecondsLine());
  // Down to "ОТМЕНА" and choose it.
  Press("DOWN");
  Shoot(L"countdown_cancel_highlighted");
  Press("OK");
  EXPECT_TRUE(PumpUntil([&] { return !CountdownShown(); }, 5000)) << "cancelled";
  // Opened again, cancelled by the cancel role; the session was never touched.
  Press("POWER");
  ASSERT_TRUE(PumpUntil([&] { return CountdownShown(); }, 5000));
  Press("BACK");
  EXPECT_TRUE(PumpUntil([&] { return !CountdownShown(); }, 5000));
  Close();
  // The power log only appears when an action is performed, as the next test shows, so its absence
  // means no shutdown was asked for.
  EXPECT_FALSE(fs::exists(PowerLog()));
}

TEST_F(CountdownEndToEnd, ChoosingTheActionPerformsItAndClosesTheProgram) {
  Press("POWER");
  ASSERT_TRUE(PumpUntil([&] { return CountdownShown(); }, 10000));
  // Right after opening, OK acts on the first highlighted line, the action itself.
  Press("OK");  // the action line is highlighted first: perform now
  ASSERT_TRUE(Ended()) << "the program closes after the action";
  std::ifstream log{fs::path(PowerLog())};
  // Reads the whole log into one string, so any second action would show as extra text.
  const std::string actions{std::istreambuf_iterator<char>(log), {}};
  EXPECT_EQ(actions, "0\n") << "shutdown (0) asked for once, and nothing else";
  // Within 60 seconds of now, which shows the database was written at this close.
  EXPECT_NEAR(SecondsSinceDatabaseSave(), 0, 60) << "closed as always, saving";
}

TEST_F(ControllerEndToEnd, TrayExitSavesSettingsAndStartHiddenShowsFromTheTray) {
  RemoteDatabase database;
  database.AppendRemote(L"R");
  SaveDatabase(database);
  // With Zagruz at -1 the program starts hidden, with only the tray icon.
  Configure({{L"Zagruz", L"-1"}});
  ASSERT_TRUE(StartsUnseen()) << "Zagruz starts it in the tray";
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  // The tray's open command, sent directly to the main window.
  Command(main, kTrayOpen);
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 5000));
  // Param yields "?" for a missing parameter; C1 is only written at the close, so it is still
  // missing here.
  EXPECT_EQ(Param(L"C1"), L"?") << "nothing written before the close";
  // The program writes back the port it was started with, whatever the registry says now.
  WriteParam(registry_, kProductName, L"WLPort", L"1");
  Close();
  // Closed while shown, so Zagruz goes back to 0 and the next start is shown.
  EXPECT_EQ(Param(L"Zagruz"), L"0") << "shown when closed";
  EXPECT_NE(Param(L"C1"), L"?");
  // port_ is the port the test's receiver listens on.
  EXPECT_EQ(Param(L"WLPort"), std::to_wstring(port_));
  EXPECT_NEAR(SecondsSinceDatabaseSave(), 0, 60) << "PULT.PUL saved at the close";
  RemoteDatabase saved;
  ASSERT_TRUE(LoadDatabaseFile(DatabasePath(), saved));
  EXPECT_EQ(saved.RemoteName(0), L"R");
}

// WinLIRC is started by the program only when no window titled "WinLIRC" exists, and closed
// with it when WLD says so.
TEST_F(ControllerEndToEnd, WinlircIsStartedOnlyWhenNotRunningAndClosedWithTheProgram) {
  // The fake WinLIRC is copied to the path that WLPath names below.
  const fs::path winlirc = folder_ / "winlirc" / "fake_winlirc.exe";
  fs::create_directories(winlirc.parent_path());
  fs::copy_file(FAKE_WINLIRC_EXE, winlirc);
  // The fake WinLIRC leaves this file behind when it is run, so its existence proves a launch.
  const fs::path started = winlirc.parent_path() / "started.txt";
  SaveDatabase(RemoteDatabase());
  // WLA and WLD both at -1, with WLPath pointing at the fake.
  Configure({{L"WLA", L"-1"}, {L"WLD", L"-1"}, {L"WLPath", winlirc.wstring()}});

  // One already runs: no second one.
  HWND running = CreateWindowW(L"STATIC", L"WinLIRC", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                               nullptr, nullptr, nullptr);
  // A window titled WinLIRC already exists at this start.
  Start();
  ASSERT_NE(MainWindow(), nullptr);
  // Gives the program time in which it would have launched WinLIRC had it meant to.
  PumpUntil([] { return false; }, 1500);
  EXPECT_FALSE(fs::exists(started)) << "a second WinLIRC was started";
  DestroyWindow(running);
  Close();

  // None runs: the program starts it from WLPath and closes it on its own close.
  Forget();
  Start();
  EXPECT_TRUE(PumpUntil([&] { return fs::exists(started); }, 10000)) << "WinLIRC not started";
  // Once launched, the fake makes a window titled WinLIRC.
  EXPECT_TRUE(PumpUntil([] { return FindWindowW(nullptr, L"WinLIRC") != nullptr; }, 10000));
  Close();
  // With WLD set, the program's close removes that window.
  EXPECT_TRUE(PumpUntil([] { return FindWindowW(nullptr, L"WinLIRC") == nullptr; }, 10000))
      << "WLD closes WinLIRC with the program";
}

// Every page and window a user opens, kept as pictures with the test results.
TEST_F(ControllerEndToEnd, PagesAndWindowsAsTheUserSeesThem) {
  RemoteDatabase database;
  database.AppendRemote(L"Пульт телевизора");
  for (const wchar_t* button : {L"POWER", L"VOL+", L"PLAY", L"1", L"2"}) {
    database.AppendButton(0, button);
  }
  // VOL+ is button 1, so its scenario sits at Scenario(0, 1, 0).
  database.Scenario(0, 1, 0) = {L"VOLUME_.+______.0000000.0000000.0000010.0000000.FALSE__"};
  // PLAY is button 2, with two commands.
  database.Scenario(0, 2, 0) = {L"APPCTRL.WINAMP_.0000002.0000000.FALSE__",
                                L"WINDOWS.OFF____.0000030.0000000.FALSE__"};
  database.Roles().SetEntry(kRoleUp, L"Пульт телевизора", L"1");
  database.Roles().SetEntry(kRoleDown, L"Пульт телевизора", L"2");
  SaveDatabase(database);
  Configure();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  // Each page by its title and a control that no other page shows.
  const struct {
    const wchar_t* shot;
    const wchar_t* title;
    Control own;
  } kPages[] = {
      {L"page0_commands", L"Назначение заданий для кнопок", {L"SysTabControl32", L""}},
      {L"page1_menu_roles", L"Меню программы", {L"Button", L"Назначить >>"}},
      {L"page2_settings", L"Настройка программы", {L"Static", L"Способ приема ИК - сигналов"}},
      {L"page3_help", L"Помощь", {L"SysLink", L""}},
      {L"page4_virtual_remote", L"Эмулятор ПДУ", {L"TKV_VirtualRemote", L""}},
  };
  // Found once by the first page's title and then reused: the same static control changes its text
  // with each page.
  HWND title = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    return (title = FindVisible(main, {L"Static", kPages[0].title})) != nullptr;
  }, 10000)) << "the title of the first page";
  // kFirstPageButton + page is the command that shows that page.
  for (int page = 0; page < 5; ++page) {
    Command(main, kFirstPageButton + page);
    // The cursor stays at this point afterwards, so the shots of both this page and the next one
    // are taken with it there.
    if (page == 3) {  // the mouse on "Эмулятор ПДУ": it lights up
      RECT frame;
      GetWindowRect(main, &frame);
      SetCursorPos(frame.left + 490, frame.top + 73);
    }
    Shoot(kPages[page].shot);
    // The shared title control now shows this page's title.
    EXPECT_EQ(Text(title), kPages[page].title);
    if (page == 1) {
      EXPECT_NE(FindVisible(main, {L"Static",
                                   L"Назначте кнопкам пульта роль, которая будет "
                                   L"отведена им при работе в меню "}),
                nullptr)
          << "the caption of the role page";
    }
    // Checks both directions: the page's own control is visible, and the controls of the four
    // other pages are hidden.
    for (int other = 0; other < 5; ++other) {
      EXPECT_EQ(FindVisible(main, kPages[other].own) != nullptr, other == page)
          << "page " << page << " and the control of page " << other;
    }
  }
  // "Открыть" beside "Настройка программы" on the settings page.
  Command(main, kFirstPageButton + 2);
  // Posted rather than sent, so the click runs inside the program's own loop and the test keeps
  // pumping while the window it opens is up.
  PostMessageW(FindControl(main, kOpenSettings), BM_CLICK, 0, 0);
  HWND settings = nullptr;
  EXPECT_TRUE(PumpUntil([&] {
    settings = FindWindowW(nullptr, L"Настройки Zorvik");
    return settings && IsWindowVisible(settings);
  }, 5000)) << "the settings window";
  Shoot(L"settings_window");
  // IDOK closes the settings window.
  PostMessageW(settings, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(settings); }, 5000));

  // The volume indicator after a press of VOL+.
  Send("0000000000000001 00 VOL+ \xCF\xF3\xEB\xFC\xF2 \xF2\xE5\xEB\xE5\xE2\xE8\xE7\xEE\xF0\xE0\n");
  // The VOL+ press sent just before shows the volume indicator, found by its class.
  EXPECT_TRUE(PumpUntil([] { return Shown(L"TZORVIK_VL"); }, 5000)) << "volume indicator";
  Shoot(L"volume_indicator");
  Close();
}

// Presses the left button at `from` (screen), moves the mouse by `by` in steps, releases.
void DragWithTheMouse(POINT from, POINT by) {
  // The cursor is placed and allowed to settle before the button goes down, so the press lands at
  // `from`.
  SetCursorPos(from.x, from.y);
  PumpUntil([] { return false; }, 200);
  // With zero coordinates and no MOVEMENT flag, the press happens at the current cursor position.
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  // Ten steps of a tenth each. For a `by` of -60 the x offsets run -6, -12, … -60; with step 10
  // the product divided by 10 lands exactly on `by`.
  for (int step = 1; step <= 10; ++step) {
    PumpUntil([] { return false; }, 40);
    SetCursorPos(from.x + by.x * step / 10, from.y + by.y * step / 10);
    // A zero-length move input, so a mouse move is delivered at the position just set.
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
  }
  PumpUntil([] { return false; }, 200);
  // The release happens at the final position, after a pause.
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  PumpUntil([] { return false; }, 300);
}

TEST_F(ControllerEndToEnd, TheMainWindowIsDraggedByItsTitleStripOnly) {
  Configure();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  // Gives the window time to reach its final place before it is measured.
  PumpUntil([] { return false; }, 1000);
  RECT before;
  GetWindowRect(main, &before);
  // A point on the title strip, which drags the window.
  DragWithTheMouse({before.left + 300, before.top + 20}, {-60, -40});
  RECT after;
  GetWindowRect(main, &after);
  // The window must follow the drag exactly, in both directions.
  EXPECT_EQ(after.left - before.left, -60);
  EXPECT_EQ(after.top - before.top, -40);

  // Below the strip, on the page, the same drag moves nothing.
  DragWithTheMouse({after.left + 500, after.top + 400}, {-60, -40});
  RECT still;
  GetWindowRect(main, &still);
  EXPECT_EQ(still.left, after.left);
  EXPECT_EQ(still.top, after.top);
  Close();
}

// Keeps the text of the last child whose text names PREPEAR.BKV. It always returns TRUE, so every
// child is visited.
BOOL CALLBACK KeepTextNamingListsFile(HWND child, LPARAM text) {
  const std::wstring child_text = Text(child);
  if (child_text.find(L"PREPEAR.BKV") != std::wstring::npos) {
    *reinterpret_cast<std::wstring*>(text) = child_text;
  }
  return TRUE;
}

TEST_F(ControllerEndToEnd, ClosingTheMenuProgramListSavesTheListsFileAndAFailedSaveIsShown) {
  const fs::path prepear = folder_ / "SERVICE" / "PREPEAR.BKV";
  ProgramAndDeviceLists tables;
  AddProgram(tables.programs, {L"C:\\Far\\Far.exe", L"Фар"});
  tables.device_names.SetCell(0, 0, L"3");
  tables.device_names.SetCell(1, 0, L"Лампа в коридоре");
  // Written before Start, so the program reads these lists at start-up.
  ASSERT_TRUE(SaveListsFile(prepear.wstring(), tables));
  Configure();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  PumpUntil([] { return false; }, 1000);
  // Gone from the disk, the file comes back from what the program read at start-up.
  fs::remove(prepear);
  // An ASSERT inside the lambda only returns from the lambda, so each call is wrapped in
  // ASSERT_NO_FATAL_FAILURE to stop the test there too.
  auto open_and_close = [&] {
    Command(main, kFirstPageButton + 2);
    // Settings page first, since that page holds the button that opens the menu program list.
    PostMessageW(FindControl(main, kOpenMenuPrograms), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([] { return Shown(L"TKV_MENUPROGRAM"); }, 5000)) << "the list";
    // IDOK closes the list, and the lists file is written on that close.
    PostMessageW(FindWindowW(L"TKV_MENUPROGRAM", nullptr), WM_COMMAND, IDOK, 0);
  };
  ASSERT_NO_FATAL_FAILURE(open_and_close());
  ASSERT_TRUE(PumpUntil([&] { return fs::exists(prepear); }, 5000)) << "not saved on closing";
  ProgramAndDeviceLists saved;
  ASSERT_TRUE(LoadListsFile(prepear.wstring(), saved));
  // The file equals what was written before Start, so its contents came from what the program
  // read, not from the disk.
  EXPECT_EQ(saved, tables);

  // A folder in the file's place: the save fails and says so.
  fs::remove(prepear);
  // A directory at the file's path makes writing the file fail.
  fs::create_directory(prepear);
  ASSERT_NO_FATAL_FAILURE(open_and_close());
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    // #32770 is the dialog class, and the title "ERROR  " with its two trailing spaces has to
    // match exactly.
    box = FindWindowW(L"#32770", L"ERROR  ");
    return box && IsWindowVisible(box);
  }, 5000)) << "no error shown";
  Shoot(L"menu_programs_save_failed");
  std::wstring shown;
  EnumChildWindows(box, KeepTextNamingListsFile, reinterpret_cast<LPARAM>(&shown));
  // lstrcmpiW ignores case, so the path may be shown in any case.
  EXPECT_EQ(lstrcmpiW(shown.c_str(), (L"Не удалось записать файл " + prepear.wstring()).c_str()),
            0)
      << ToUtf8(shown);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  // The box is destroyed once it is answered, so IsWindow turns false.
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 5000));
  Close();
}

TEST_F(ControllerEndToEnd, MinimiseKeepsTheTaskbarButtonAndHidingToTheTrayLastsToTheNextStart) {
  SaveDatabase(RemoteDatabase());
  Configure();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  HWND minimise = nullptr, hide = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        // Exact text, so the hide-to-tray button, whose text starts with the same word, is not
        // taken as the minimise button.
        minimise = FindVisible(main, {L"Button", L"Свернуть"});
        hide = FindVisible(main, {L"Button", L"Свернуть в трей"});
        return minimise && hide;
      },
      10000))
      << "the window's own buttons at the top right";
  RECT place;
  GetWindowRect(hide, &place);
  // The cursor rests over the hide button so the shot shows it lit.
  SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  Shoot(L"main_window_hide_to_tray_lit");

  PostMessageW(minimise, BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(main) != FALSE; }, 5000)) << "not minimised";
  // Minimising keeps the window visible, unlike hiding to the tray.
  EXPECT_TRUE(IsWindowVisible(main)) << "a minimised window keeps its taskbar button";
  // The tray's open command also brings the window back from minimised.
  Command(main, kTrayOpen);
  EXPECT_TRUE(PumpUntil([&] { return !IsIconic(main); }, 5000));

  PostMessageW(hide, BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(main); }, 5000)) << "still shown";
  Close();
  // Closed while hidden in the tray, so Zagruz is -1 and the next start is in the tray.
  EXPECT_EQ(Param(L"Zagruz"), L"-1") << "closed from the tray: the next start is in the tray";
}

// The process whose tooltips count, the hint text wanted, and whether a match was found.
struct TipSearch {
  DWORD process;
  std::wstring text;
  bool found = false;
};

// Walks top-level windows, where tooltips live. `found` is recomputed for each window, so it ends
// true only when the enumeration stopped at a match, which returning !found ensures.
BOOL CALLBACK MatchTip(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<TipSearch*>(data);
  wchar_t window_class[64] = {};
  GetClassNameW(window, window_class, 64);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  search.found = process == search.process && IsWindowVisible(window) &&
                 lstrcmpiW(window_class, TOOLTIPS_CLASSW) == 0 && Text(window) == search.text;
  return !search.found;
}

// The mouse resting on a control shows its hint.
TEST_F(ControllerEndToEnd, ControlsShowTheirHintsUnderTheMouse) {
  SaveDatabase(RemoteDatabase());
  Configure();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
  constexpr int kButtonList = 101;
  const struct {
    HWND control;
    const wchar_t* hint;
  } cases[] = {
      {FindControl(main, kButtonList), L"Двойной щелчок эмулирует нажатие выбранной кнопки"},
      {FindVisible(main, {L"SysTreeView32", L""}),
       L"Нажмите правую кнопку мыши для управления заданиями"},
      {FindVisible(main, {L"Button", L"Свернуть в трей"}), L"Свернуть в трей"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.control, nullptr) << ToUtf8(c.hint);
    RECT place;
    GetWindowRect(c.control, &place);
    const POINT centre = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    SetCursorPos(centre.x - 2, centre.y - 2);  // the mouse moves onto the control
    SetCursorPos(centre.x, centre.y);
    // The process id restricts the search to the controller's own tooltips.
    TipSearch search{process_.dwProcessId, c.hint};
    EXPECT_TRUE(PumpUntil(
        [&] {
          EnumWindows(MatchTip, reinterpret_cast<LPARAM>(&search));
          return search.found;
        },
        5000))
        << "no hint " << ToUtf8(c.hint);
    // Only the first case's hint is kept as a picture.
    if (c.control == cases[0].control) Shoot(L"main_window_button_list_hint");
  }
  Close();
}

// Windows asks before it ends the session; another program may still cancel the end.
// A second start, by the user or by Windows' autostart, brings the running controller out of the
// tray and ends without touching anything: one controller, one receiver connection.
TEST_F(ControllerEndToEnd, ASecondStartShowsTheRunningControllerAndEnds) {
  SaveDatabase(RemoteDatabase());
  Configure({{L"Zagruz", L"-1"}});
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  // Zagruz -1 keeps the first instance in the tray, so its being shown later can only come from
  // the second start.
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(main); }, 5000)) << "not in the tray";

  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION second = {};
  // Quoted in case the folder path has spaces. It is a mutable std::wstring because CreateProcessW
  // may write into its command-line buffer.
  std::wstring command = L"\"" + (folder_ / "Zorvik.exe").wstring() + L"\"";
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             folder_.wstring().c_str(), &startup, &second));
  // Up to 20 seconds for the second instance to end by itself.
  const bool second_ended = WaitForSingleObject(second.hProcess, 20000) == WAIT_OBJECT_0;
  // Killed if still running, so it does not outlive the test.
  if (!second_ended) TerminateProcess(second.hProcess, 1);
  CloseHandle(second.hProcess);
  CloseHandle(second.hThread);
  // Asserted only after the handles are closed, so a failure does not leak them.
  ASSERT_TRUE(second_ended) << "the second start keeps running";

  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 5000))
      << "the running controller's window is not shown";
  // A zero wait returns WAIT_TIMEOUT while the first instance is still running.
  EXPECT_EQ(WaitForSingleObject(process_.hProcess, 0), WAIT_TIMEOUT) << "the first one ended";
  EXPECT_FALSE(AcceptConnection(0)) << "the second start connected to the receiver";
  Shoot(L"main_window_after_second_start");
  Close();
}

TEST_F(ControllerEndToEnd, SessionEndIsSavedForAndACancelledEndLeavesTheProgramWorking) {
  RemoteDatabase database;
  database.AppendRemote(L"R");
  database.AppendButton(0, L"PLAY");
  database.Scenario(0, 0, 0) = {L"APPCTRL.WINAMP_.0000002.0000000.FALSE__"};
  SaveDatabase(database);
  // WLD would close WinLIRC at a close; the end of the session leaves it to the session.
  const HWND winlirc = CreateWindowW(L"STATIC", L"WinLIRC", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                                     nullptr, nullptr, nullptr);
  Configure({{L"WLD", L"-1"}});
  const HWND winamp = MakeWinamp();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  // SendMessageTimeoutW returns 0 on failure or after 10 seconds without an answer, so a hung
  // program fails the test instead of blocking it. The window's answer is returned.
  const auto send = [&](UINT message, WPARAM wparam) {
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(main, message, wparam, 0, SMTO_NORMAL, 10000, &answer), 0);
    return answer;
  };

  // An answer of 1 allows the session to end; the database and settings are checked to have been
  // saved before that answer.
  EXPECT_EQ(send(WM_QUERYENDSESSION, 0), 1u) << "the session may end";
  EXPECT_NEAR(SecondsSinceDatabaseSave(), 0, 60) << "PULT.PUL saved before the answer";
  EXPECT_NE(Param(L"C1"), L"?") << "the settings saved before the answer";
  // WM_ENDSESSION with FALSE tells the program that the end was cancelled.
  send(WM_ENDSESSION, FALSE);
  Press("PLAY", "R");
  EXPECT_TRUE(PumpUntil([] { return !winamp_commands.empty(); }, 10000))
      << "the receiver still delivers presses";
  // The cancelled end left WinLIRC in place even though WLD is set.
  EXPECT_TRUE(IsWindow(winlirc)) << "WinLIRC was closed";

  // This time the session ends, and the program with it.
  send(WM_QUERYENDSESSION, 0);
  // The end goes ahead this time.
  send(WM_ENDSESSION, TRUE);
  EXPECT_TRUE(Ended()) << "the program outlived the session";
  // Extra time, so a late close of WinLIRC would be caught by the next check.
  PumpUntil([] { return false; }, 300);
  EXPECT_TRUE(IsWindow(winlirc)) << "WinLIRC was closed";
  DestroyWindow(winlirc);
  DestroyWindow(winamp);
}

// A database whose button PLAY of remote R sends Winamp's "play" command.
RemoteDatabase PlayOnWinamp() {
  RemoteDatabase database;
  database.AppendRemote(L"R");
  database.AppendButton(0, L"PLAY");
  database.Scenario(0, 0, 0) = {L"APPCTRL.WINAMP_.0000002.0000000.FALSE__"};
  return database;
}

TEST_F(ControllerEndToEnd, ARestartedReceiverIsReachedAgainWithoutTheUser) {
  SaveDatabase(PlayOnWinamp());
  Configure();
  const HWND winamp = MakeWinamp();
  Start();
  // The test's receiver stops listening, so the controller's connection is lost.
  StopListening();
  PumpUntil([] { return false; }, 5000);
  // The same port again, as a restarted receiver would use.
  Listen(port_);
  ASSERT_TRUE(AcceptConnection(20)) << "the controller gave the receiver up";
  Press("PLAY", "R");
  EXPECT_TRUE(PumpUntil([] { return !winamp_commands.empty(); }, 10000));
  DestroyWindow(winamp);
}

// The receiver was restarted while the computer slept: the old connection is dead but nothing
// told the controller so; here it simply stays open and unused.
TEST_F(ControllerEndToEnd, BackFromSleepTheControllerConnectsAfresh) {
  SaveDatabase(PlayOnWinamp());
  Configure();
  const HWND winamp = MakeWinamp();
  Start();
  // The connection from before the resume is kept, and stays open until the end of the test.
  const SOCKET before_sleep = client_;
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  // Sent synchronously, so the program has handled the resume before the new connection is
  // awaited.
  SendMessageW(main, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0);
  // A new connection is expected while the old socket is still open.
  ASSERT_TRUE(AcceptConnection(10)) << "no new connection after the resume";
  Press("PLAY", "R");
  EXPECT_TRUE(PumpUntil([] { return !winamp_commands.empty(); }, 10000));
  closesocket(before_sleep);
  DestroyWindow(winamp);
}

// For the length of a test, .html files open with `program`, which gets the file as its
// argument.
class HtmlOpener {
 public:
  explicit HtmlOpener(const fs::path& program) {
    HKEY html = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L".html", 0, KEY_QUERY_VALUE, &html) == ERROR_SUCCESS) {
      // One wchar_t is kept back, and old_type_ starts zeroed, so the stored value stays
      // null-terminated even when the registry keeps it without a terminator.
      DWORD size = sizeof old_type_ - sizeof(wchar_t);
      had_type_ = RegQueryValueExW(html, nullptr, nullptr, nullptr,
                                   reinterpret_cast<BYTE*>(old_type_), &size) == ERROR_SUCCESS;
      RegCloseKey(html);
    }
    // The open command passes the file as its quoted first argument; .html then points at this
    // type.
    SetDefault(std::wstring(kType) + L"\\shell\\open\\command",
               L"\"" + program.wstring() + L"\" \"%1\"");
    SetDefault(L".html", kType);
  }
  ~HtmlOpener() {
    if (had_type_) SetDefault(L".html", old_type_);
    // SHDeleteKeyW removes the key together with its subkeys.
    SHDeleteKeyW(HKEY_CLASSES_ROOT, kType);
  }

 private:
  static constexpr wchar_t kType[] = L"ZorvikTest.Html";
  // Writes `value` as the default value of `key` under HKEY_CLASSES_ROOT, creating the key if
  // needed; it gives up silently when the key cannot be opened.
  static void SetDefault(const std::wstring& key, const std::wstring& value) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS) {
      return;
    }
    RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
  }

  bool had_type_ = false;
  wchar_t old_type_[256] = {};
};

// The text a program opened by the shell was given (written by the argument writer), once it
// is there.
std::wstring OpenedFile(const fs::path& record) {
  // On a timeout it returns a marker text, so the caller's failure message shows that nothing was
  // opened.
  if (!PumpUntil([&] { return fs::exists(record); }, 10000)) return L"(nothing opened)";
  PumpUntil([] { return false; }, 300);  // written in full
  std::string bytes;
  {
    std::ifstream file{record, std::ios::binary};
    bytes.assign(std::istreambuf_iterator<char>(file), {});
  }
  std::wstring text;
  // Reads the bytes as UTF-16 little-endian: 0x5C 0x00 becomes L'\\'. A lone trailing byte is
  // dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                 static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  // Removed, so the next call waits for a fresh record.
  fs::remove(record);
  return text;
}

// The topics of the help page and the link "СПРАВКЕ" of the virtual remote open the help pages
// in the program that shows .html files.
TEST_F(ControllerEndToEnd, HelpLinksOpenTheirTopicsAndTheVirtualRemoteLinksToTopic3) {
  const fs::path help = folder_ / "SERVICE" / "help";
  fs::create_directories(help);
  for (int topic = 1; topic <= 4; ++topic) {
    // Four topic files, topic1.html to topic4.html, in SERVICE\help.
    std::ofstream(help / ("topic" + std::to_string(topic) + ".html")) << "<p>" << topic;
  }
  const fs::path browser = folder_ / "browser" / "browser.exe";
  fs::create_directories(browser.parent_path());
  // The argument writer stands in as the browser, recording the argument it was launched with.
  fs::copy_file(ARGUMENT_WRITER_EXE, browser);
  // Lives until the end of the test, and restores the .html association when it goes out of scope.
  const HtmlOpener opener(browser);
  const fs::path record = folder_ / "opened.txt";
  // Tells the argument writer where to record; it is set before Start so it is in place before any
  // process is launched.
  SetEnvironmentVariableW(L"ZORVIK_ARGUMENT_FILE", record.wstring().c_str());
  SaveDatabase(RemoteDatabase());
  Configure();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  // Compares the tail of `text` with `end`, ignoring case.
  const auto ends_with = [](const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() &&
           lstrcmpiW(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
  };

  // Page 3 is the help page.
  Command(main, kFirstPageButton + 3);
  const struct {
    const wchar_t* link;
    const wchar_t* page;
  } kTopics[] = {
      {L"Главное меню ", L"\\help\\topic1.html"},
      {L"Как все работает и что нужно сделать, чтобы все заработало", L"\\help\\topic2.html"},
      {L"Интерфейс программы. Работа с программой", L"\\help\\topic3.html"},
      {L"Внешние ZUL модули команд для управления программами", L"\\help\\topic4.html"},
  };
  for (const auto& topic : kTopics) {
    HWND link = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
          // Part-of-text match, since each topic's phrase may be only a piece of its link's text.
          return (link = FindVisible(main, {L"SysLink", topic.link, true})) != nullptr;
        },
        5000))
        << ToUtf8(topic.link);
    // A click near the link's top-left corner, in client coordinates, which falls on the link
    // text.
    PostMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 8));
    PostMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(4, 8));
    const std::wstring opened = OpenedFile(record);
    EXPECT_TRUE(ends_with(opened, topic.page)) << ToUtf8(topic.link) << ": " << ToUtf8(opened);
  }

  Command(main, kFirstPageButton + 4);
  HWND remote = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        return (remote = FindVisible(main, {L"TKV_VirtualRemote", L""})) != nullptr;
      },
      5000));
  // The centre of the help link's rectangle on the virtual remote, used as the click point.
  const RECT link = VirtualRemotePage::HelpLinkRect();
  const LPARAM middle = MAKELPARAM((link.left + link.right) / 2, (link.top + link.bottom) / 2);
  PostMessageW(remote, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  PostMessageW(remote, WM_LBUTTONUP, 0, middle);
  const std::wstring opened = OpenedFile(record);
  EXPECT_TRUE(ends_with(opened, L"\\SERVICE\\help\\topic3.html")) << ToUtf8(opened);
  Close();
}

}  // namespace
}  // namespace zorvik
