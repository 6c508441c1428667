// Zorvik.exe for real: started from a program folder of its own, driven by a loopback server
// that plays the receiver, closed by a message to its main window.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_paths.h"
#include "controller/core/database/database_file.h"
#include "controller/core/database/menu_roles.h"
#include "controller/core/settings/registry_params.h"
#include "controller/win32/registry/win32_registry.h"
#include "tests/wine/screen_shot.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<UINT_PTR> winamp_commands;

LRESULT CALLBACK WinampProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) winamp_commands.push_back(wparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

// Identifiers of the main window's controls that the tests press (WM_COMMAND).
constexpr int kFirstPageButton = 110;  // five, in page order
constexpr int kTrayOpen = 200;
constexpr int kTrayExit = 201;
constexpr int kOpenSettings = 142;
// The countdown's lines (child windows of TKV_OFF).
constexpr int kCountdownSeconds = 2003;

// A window of Winamp's class that records the commands it receives.
HWND MakeWinamp() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = WinampProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"Winamp v1.x";
  RegisterClassW(&wc);
  winamp_commands.clear();
  return CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                         nullptr, wc.hInstance, nullptr);
}

bool Shown(const wchar_t* window_class) {
  const HWND window = FindWindowW(window_class, nullptr);
  return window && IsWindowVisible(window);
}

std::wstring Text(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// Pumps this thread's messages until `done` or the time is up.
template <typename Done>
bool PumpUntil(Done done, int milliseconds) {
  const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Clock::now() < end) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (done()) return true;
    Sleep(20);
  }
  return done();
}

class ControllerEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    folder_ = fs::temp_directory_path() / "zorvik_e2e";
    fs::remove_all(folder_);
    // Every test starts from no settings at all.
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Zorvik");
    registry_.DeleteValue(RegistryRoot::kLocalMachine, kRunKey, L"WL");
    fs::create_directories(folder_ / "SERVICE");
    fs::copy_file(ZORVIK_EXE, folder_ / "Zorvik.exe");
    fs::copy_file(DRIVERL_DLL, folder_ / "DriverL.dll");
    Listen();
  }

  void TearDown() override {
    if (process_.hProcess) TerminateProcess(process_.hProcess, 1);
    Forget();
    closesocket(listener_);
    WSACleanup();
  }

  // Lets go of the program's process and connection, so that it can be started again.
  void Forget() {
    if (process_.hProcess) {
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    process_ = {};
    if (client_ != INVALID_SOCKET) closesocket(client_);
    client_ = INVALID_SOCKET;
  }

  void Listen() {
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    int length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 1);
  }

  void SaveDatabase(const RemoteDatabase& database) {
    ASSERT_TRUE(SaveDatabaseFile((folder_ / "SERVICE" / "PULT.PUL").wstring(), database));
  }

  // The receiver at our loopback server; WinLIRC neither started nor closed unless a test
  // says otherwise.
  void Configure(std::initializer_list<std::pair<const wchar_t*, std::wstring>> changes = {}) {
    std::vector<std::pair<const wchar_t*, std::wstring>> values = {
        {L"WLServer", L"127.0.0.1"}, {L"WLPort", std::to_wstring(port_)}, {L"WLA", L"0"},
        {L"WLD", L"0"}, {L"PMP", L"-1"}, {L"Zagruz", L"0"}};
    values.insert(values.end(), changes);
    for (const auto& [name, value] : values) WriteParam(registry_, kProductName, name, value);
  }

  std::wstring Param(const wchar_t* name) { return ReadParam(registry_, kProductName, name, L"?"); }

  void Start() {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + (folder_ / "Zorvik.exe").wstring() + L"\"";
    // A countdown that runs out writes its action here instead of ending the session.
    SetEnvironmentVariableW(L"ZORVIK_POWER_LOG", PowerLog().c_str());
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               folder_.wstring().c_str(), &startup, &process_));
    // The controller connects to the receiver on its own.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(listener_, &set);
    timeval wait = {20, 0};
    ASSERT_EQ(select(0, &set, nullptr, nullptr, &wait), 1) << "the controller never connected";
    client_ = accept(listener_, nullptr, nullptr);
  }

  void Send(const std::string& lines) {
    send(client_, lines.data(), static_cast<int>(lines.size()), 0);
  }

  std::wstring PowerLog() const { return (folder_ / "power.txt").wstring(); }

  HWND MainWindow() {
    HWND main = nullptr;
    PumpUntil([&] { return (main = FindWindowW(L"TKV_P_D_ZIVA", nullptr)) != nullptr; }, 10000);
    return main;
  }

  void Command(HWND window, int id) { PostMessageW(window, WM_COMMAND, id, 0); }

  // Chooses "Выход" of the tray menu and waits for the program to end.
  void Close() {
    const HWND main = MainWindow();
    ASSERT_NE(main, nullptr);
    Command(main, kTrayExit);
    ASSERT_TRUE(Ended()) << "the program did not end";
  }

  bool Ended(int milliseconds = 20000) {
    return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
  }

  // Lets the screen settle, then keeps a picture of it with the test results.
  void Shoot(const wchar_t* name) {
    PumpUntil([] { return false; }, 700);
    EXPECT_TRUE(SaveScreenShot(ZORVIK_SHOTS_DIR, name)) << "screenshot " << ToUtf8(name);
  }

  fs::path folder_;
  Win32Registry registry_;
  SOCKET listener_ = INVALID_SOCKET;
  SOCKET client_ = INVALID_SOCKET;
  int port_ = 0;
  PROCESS_INFORMATION process_ = {};
};

TEST_F(ControllerEndToEnd, ReportsRunAssignedCommandsAndNewRemotesAreSaved) {
  RemoteDatabase database;
  database.AppendRemote(L"Пульт");
  database.AppendButton(0, L"PLAY");
  database.Scenario(0, 0, 0) = {L"APPCTRL.WINAMP_.0000002.0000000.FALSE__",
                                L"RULLER_.MENUGL_.0000000.FALSE__"};
  ASSERT_TRUE(SaveDatabaseFile((folder_ / "SERVICE" / "PULT.PUL").wstring(), database));
  Configure();

  const HWND winamp = MakeWinamp();

  Start();
  // Two reports in one write, the remote name in Windows-1251.
  Send("0000000000001234 00 PLAY \xCF\xF3\xEB\xFC\xF2\n0000000000005678 00 NEW UNKNOWN\n");
  EXPECT_TRUE(PumpUntil([] { return !winamp_commands.empty(); }, 10000));
  ASSERT_EQ(winamp_commands.size(), 1u);
  EXPECT_EQ(winamp_commands[0], 40045u);
  const HWND info = FindWindowW(L"TKV_INFO_TABLE", nullptr);
  EXPECT_TRUE(info && IsWindowVisible(info)) << "the command shows \"GUI Winamp \"";
  EXPECT_EQ(ReadParam(registry_, kProductName, L"PMP", L"?"), L"0") << "MENUGL_ switched it off";

  Close();
  RemoteDatabase saved;
  ASSERT_TRUE(LoadDatabaseFile((folder_ / "SERVICE" / "PULT.PUL").wstring(), saved));
  ASSERT_EQ(saved.RemoteCount(), 2);
  EXPECT_EQ(saved.RemoteName(1), L"UNKNOWN");
  EXPECT_EQ(saved.ButtonName(1, 0), L"NEW");
  EXPECT_EQ(saved.SelectedRemote(), 1);
  EXPECT_EQ(saved.Scenario(0, 0, 0).size(), 2u);
  DestroyWindow(winamp);
}

TEST_F(ControllerEndToEnd, HeldButtonRunsEachCommandAtItsDelayAndRepeat) {
  RemoteDatabase database;
  database.AppendRemote(L"R");
  database.AppendButton(0, L"FF");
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
    Send(std::string("0000000000000001 ") + pulse + " FF R\n");
    PumpUntil([] { return false; }, 150);
  }
  const std::vector<UINT_PTR> expected = {40045, 40048, 40048, 40046, 40048};
  EXPECT_TRUE(PumpUntil([&] { return winamp_commands.size() >= expected.size(); }, 10000));
  PumpUntil([] { return false; }, 300);  // nothing more arrives
  EXPECT_EQ(winamp_commands, expected);
  // A new press starts counting again.
  winamp_commands.clear();
  Send("0000000000000001 00 FF R\n");
  EXPECT_TRUE(PumpUntil([] { return !winamp_commands.empty(); }, 10000));
  EXPECT_EQ(winamp_commands, std::vector<UINT_PTR>{40045});
  Close();
  DestroyWindow(winamp);
}

class CountdownEndToEnd : public ControllerEndToEnd {
 protected:
  void SetUp() override {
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
    database.Roles().SetEntry(kRoleDigit1 + 4, L"R", L"5");
    database.Roles().SetEntry(kRoleDigit0, L"R", L"0");
    SaveDatabase(database);
    Configure();
    Start();
  }

  void Press(const char* button) {
    Send(std::string("000000000000000") + std::to_string(++presses_ % 10) + " 00 " + button +
         " R\n");
    PumpUntil([] { return false; }, 250);
  }

  std::wstring SecondsLine() {
    return Text(GetDlgItem(FindWindowW(L"TKV_OFF", nullptr), kCountdownSeconds));
  }

  bool CountdownShown() { return Shown(L"TKV_OFF"); }

  int presses_ = 0;
};

TEST_F(CountdownEndToEnd, OpensByCommandIsRetypedAndCancelledByTheRemote) {
  Press("POWER");
  ASSERT_TRUE(PumpUntil([&] { return CountdownShown(); }, 10000)) << "WINDOWS.OFF____ opens it";
  EXPECT_EQ(Text(FindWindowW(L"TKV_OFF", nullptr)), L"OFF____");
  // Down to the seconds line, choose it, type 5 and 0, choose again: 50 seconds from now.
  Press("DOWN");
  Press("OK");
  EXPECT_EQ(SecondsLine(), L"_");
  Press("5");
  Press("0");
  EXPECT_EQ(SecondsLine(), L"50_");
  Shoot(L"countdown_typing");
  Press("OK");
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
  EXPECT_FALSE(fs::exists(PowerLog()));
}

TEST_F(CountdownEndToEnd, ChoosingTheActionPerformsItAndClosesTheProgram) {
  Press("POWER");
  ASSERT_TRUE(PumpUntil([&] { return CountdownShown(); }, 10000));
  Press("OK");  // the action line is highlighted first: perform now
  ASSERT_TRUE(Ended()) << "the program closes after the action";
  std::ifstream log{fs::path(PowerLog())};
  int action = -1;
  log >> action;
  EXPECT_EQ(action, 0) << "shutdown asked for once";
  EXPECT_TRUE(fs::exists(folder_ / "SERVICE" / "PULT.PUL")) << "closed as always, saving";
}

TEST_F(ControllerEndToEnd, TrayExitSavesSettingsAndStartHiddenShowsFromTheTray) {
  RemoteDatabase database;
  database.AppendRemote(L"R");
  SaveDatabase(database);
  Configure({{L"Zagruz", L"-1"}});
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  PumpUntil([] { return false; }, 1000);
  EXPECT_FALSE(IsWindowVisible(main)) << "Zagruz starts it in the tray";
  Command(main, kTrayOpen);
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 5000));
  EXPECT_EQ(Param(L"C1"), L"?") << "nothing written before the close";
  Close();
  EXPECT_EQ(Param(L"Zagruz"), L"0") << "shown when closed";
  EXPECT_NE(Param(L"C1"), L"?");
  EXPECT_EQ(Param(L"WLPort"), std::to_wstring(port_));
  RemoteDatabase saved;
  ASSERT_TRUE(LoadDatabaseFile((folder_ / "SERVICE" / "PULT.PUL").wstring(), saved));
  EXPECT_EQ(saved.RemoteName(0), L"R");
}

// WinLIRC is started by the program only when no window titled "WinLIRC" exists, and closed
// with it when WLD says so.
TEST_F(ControllerEndToEnd, WinlircIsStartedOnlyWhenNotRunningAndClosedWithTheProgram) {
  const fs::path winlirc = folder_ / "winlirc" / "fake_winlirc.exe";
  fs::create_directories(winlirc.parent_path());
  fs::copy_file(FAKE_WINLIRC_EXE, winlirc);
  const fs::path started = winlirc.parent_path() / "started.txt";
  SaveDatabase(RemoteDatabase());
  Configure({{L"WLA", L"-1"}, {L"WLD", L"-1"}, {L"WLPath", winlirc.wstring()}});

  // One already runs: no second one.
  HWND running = CreateWindowW(L"STATIC", L"WinLIRC", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                               nullptr, nullptr, nullptr);
  Start();
  ASSERT_NE(MainWindow(), nullptr);
  PumpUntil([] { return false; }, 1500);
  EXPECT_FALSE(fs::exists(started)) << "a second WinLIRC was started";
  DestroyWindow(running);
  Close();

  // None runs: the program starts it from WLPath and closes it on its own close.
  Forget();
  Start();
  EXPECT_TRUE(PumpUntil([&] { return fs::exists(started); }, 10000)) << "WinLIRC not started";
  EXPECT_TRUE(PumpUntil([] { return FindWindowW(nullptr, L"WinLIRC") != nullptr; }, 10000));
  Close();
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
  database.Scenario(0, 1, 0) = {L"VOLUME_.+______.0000000.0000000.0000010.0000000.FALSE__"};
  database.Scenario(0, 2, 0) = {L"APPCTRL.WINAMP_.0000002.0000000.FALSE__",
                                L"WINDOWS.OFF____.0000030.0000000.FALSE__"};
  database.Roles().SetEntry(kRoleUp, L"Пульт телевизора", L"1");
  database.Roles().SetEntry(kRoleDown, L"Пульт телевизора", L"2");
  SaveDatabase(database);
  Configure();
  Start();
  const HWND main = MainWindow();
  ASSERT_NE(main, nullptr);
  static const wchar_t* const kPages[] = {L"page0_commands", L"page1_menu_roles",
                                          L"page2_settings", L"page3_help",
                                          L"page4_virtual_remote"};
  for (int page = 0; page < 5; ++page) {
    Command(main, kFirstPageButton + page);
    if (page == 3) {  // the mouse on "Эмулятор ПДУ": it lights up
      RECT frame;
      GetWindowRect(main, &frame);
      SetCursorPos(frame.left + 490, frame.top + 73);
    }
    Shoot(kPages[page]);
  }
  Command(main, kFirstPageButton);

  Command(main, kOpenSettings);
  HWND settings = nullptr;
  EXPECT_TRUE(PumpUntil([&] {
    settings = FindWindowW(nullptr, L"Настройки Zorvik");
    return settings && IsWindowVisible(settings);
  }, 5000)) << "the settings window";
  Shoot(L"settings_window");
  PostMessageW(settings, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(settings); }, 5000));

  // The volume indicator after a press of VOL+.
  Send("0000000000000001 00 VOL+ \xCF\xF3\xEB\xFC\xF2 \xF2\xE5\xEB\xE5\xE2\xE8\xE7\xEE\xF0\xE0\n");
  EXPECT_TRUE(PumpUntil([] { return Shown(L"TZORVIK_VL"); }, 5000)) << "volume indicator";
  Shoot(L"volume_indicator");
  Close();
}

}  // namespace
}  // namespace zorvik
