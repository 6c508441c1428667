// Zorvik.exe for real: started from a program folder of its own, driven by a loopback server
// that plays the receiver, closed by a message to its main window.
#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <oleauto.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/data/database_file.h"
#include "common/data/menu_roles.h"
#include "common/file_paths.h"
#include "common/win32/win32_registry.h"
#include "controller/core/settings/registry_params.h"
#include "tests/wine/screen_shot.h"

namespace zorvik {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Identifiers of the main window's controls that the tests press (WM_COMMAND).
constexpr int kFirstPageButton = 110;  // five, in page order
constexpr int kTrayOpen = 200;
constexpr int kTrayExit = 201;
constexpr int kOpenMenuPrograms = 141;
constexpr int kOpenSettings = 142;
// The countdown's lines (child windows of TKV_OFF).
constexpr int kCountdownSeconds = 2003;

inline bool Shown(const wchar_t* window_class) {
  const HWND window = FindWindowW(window_class, nullptr);
  return window && IsWindowVisible(window);
}

// The text of a window or control, also of another program (GetWindowText would give a control
// of another process its creation text only, not what an edit holds now).
inline std::wstring Text(HWND window) {
  wchar_t text[1024] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      2000, &copied);
  return text;
}

struct IdSearch {
  int id;
  HWND found = nullptr;
};

inline BOOL CALLBACK MatchId(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<IdSearch*>(data);
  if (GetDlgCtrlID(child) != search.id) return TRUE;
  search.found = child;
  return FALSE;
}

// The control with this id anywhere in the main window, or null.
inline HWND FindControl(HWND main, int id) {
  IdSearch search{id};
  EnumChildWindows(main, MatchId, reinterpret_cast<LPARAM>(&search));
  return search.found;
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
    std::error_code error;
    fs::remove_all(folder_, error);
    ASSERT_FALSE(error) << "the test folder is still in use: " << error.message();
    // Every test starts from no settings at all.
    SHDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Zorvik");
    registry_.DeleteValue(RegistryRoot::kLocalMachine, kRunKey, L"WL");
    fs::create_directories(folder_ / "SERVICE");
    fs::copy_file(ZORVIK_EXE, folder_ / "Zorvik.exe");
    fs::copy_file(DRIVERL_DLL, folder_ / "DriverL.dll");
    Listen();
  }

  void TearDown() override {
    Kill();
    Forget();
    closesocket(listener_);
    WSACleanup();
  }

  // Ends the program at once, as a crash would, and waits until it is gone (the next start
  // would otherwise find it still running).
  void Kill() {
    if (!process_.hProcess) return;
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 10000);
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

  // On a free port, or again on the receiver's port after StopListening().
  void Listen(int port = 0) {
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(port));
    ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    int length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 1);
  }

  // Stamped with a save time long past, so that a save by the program shows in the file.
  void SaveDatabase(const RemoteDatabase& database) {
    ASSERT_TRUE(SaveDatabaseFile(DatabasePath(), database, DateTime{2001, 2, 3, 4, 5, 6}));
  }

  std::wstring DatabasePath() const { return (folder_ / "SERVICE" / "PULT.PUL").wstring(); }

  // How long ago PULT.PUL was saved, by the save time in its header: a double at byte 16
  // counting days since 30 December 1899, local time.
  double SecondsSinceDatabaseSave() {
    std::ifstream file{fs::path(DatabasePath()), std::ios::binary};
    double saved = 0;
    file.seekg(16);
    file.read(reinterpret_cast<char*>(&saved), sizeof saved);
    SYSTEMTIME local;
    GetLocalTime(&local);
    double now = 0;
    SystemTimeToVariantTime(&local, &now);
    return std::round((now - saved) * 24 * 60 * 60);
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
    ASSERT_NO_FATAL_FAILURE(Launch());
    // The controller connects to the receiver on its own.
    ASSERT_TRUE(AcceptConnection(20)) << "the controller never connected";
  }

  // Starts the program without waiting for anything.
  void Launch() {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + (folder_ / "Zorvik.exe").wstring() + L"\"";
    // A countdown that runs out writes its action here instead of ending the session.
    SetEnvironmentVariableW(L"ZORVIK_TEST_POWER_LOG_ONLY", PowerLog().c_str());
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               folder_.wstring().c_str(), &startup, &process_));
  }

  // Starts the program and looks at its main window as often as it can, from the moment the
  // window exists until start-up is over: the program has connected to the receiver and its
  // housekeeping timer has ticked (each tick gives the window a new caption). Fails when the
  // window was visible at any look.
  ::testing::AssertionResult StartsUnseen() {
    Launch();
    if (!process_.hProcess) return ::testing::AssertionFailure() << "not started";
    HWND main = nullptr;
    std::wstring first_caption;
    bool ticked = false;
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (client_ == INVALID_SOCKET || !ticked) {
      if (Clock::now() > end) {
        return ::testing::AssertionFailure() << "start-up never ended: window " << (main != nullptr)
                                             << ", connected " << (client_ != INVALID_SOCKET)
                                             << ", timer ticked " << ticked;
      }
      if (!main) main = FindWindowW(L"TKV_P_D_ZIVA", nullptr);
      if (main) {
        if (IsWindowVisible(main)) {
          return ::testing::AssertionFailure()
                 << "the main window showed " << (ticked ? "after" : "before") << " the first tick";
        }
        wchar_t caption[64] = {};
        GetWindowTextW(main, caption, 64);
        if (first_caption.empty()) first_caption = caption;
        ticked = ticked || first_caption != caption;
      }
      if (client_ == INVALID_SOCKET) AcceptConnection(0);
    }
    return ::testing::AssertionSuccess();
  }

  // The receiver program ends: its connection closes in order and nobody listens any more.
  void StopListening() {
    closesocket(client_);
    client_ = INVALID_SOCKET;
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
  }

  // Takes the controller's next connection; false when none comes within the time.
  bool AcceptConnection(int seconds) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(listener_, &set);
    timeval wait = {seconds, 0};
    if (select(0, &set, nullptr, nullptr, &wait) != 1) return false;
    client_ = accept(listener_, nullptr, nullptr);
    return client_ != INVALID_SOCKET;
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

  // A report of a new press of `button` on `remote` (names in ASCII); waits a little for it.
  void Press(const std::string& button, const std::string& remote) {
    presses_ = presses_ % 9 + 1;
    Send("000000000000000" + std::to_string(presses_) + " 00 " + button + " " + remote + "\n");
    PumpUntil([] { return false; }, 250);
  }

  bool Ended(int milliseconds = 20000) {
    return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
  }

  // Keeps a picture of the screen with the test results, once every window shown has repainted;
  // the window in front must show something drawn (ShowsContent).
  void Shoot(const wchar_t* name) {
    EXPECT_TRUE(SaveScreenShot(ZORVIK_SHOTS_DIR, name)) << "screenshot " << ToUtf8(name);
  }

  fs::path folder_;
  Win32Registry registry_;
  SOCKET listener_ = INVALID_SOCKET;
  SOCKET client_ = INVALID_SOCKET;
  int port_ = 0;
  PROCESS_INFORMATION process_ = {};
  int presses_ = 0;
};

}  // namespace zorvik
