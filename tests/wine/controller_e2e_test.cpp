// Zorvik.exe for real: started from a program folder of its own, driven by a loopback server
// that plays the receiver, closed by a message to its main window.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "common/win32/win32_registry.h"
#include "controller/core/database/database_file.h"
#include "controller/core/settings/registry_params.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<UINT_PTR> winamp_commands;

LRESULT CALLBACK WinampProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) winamp_commands.push_back(wparam);
  return DefWindowProcW(window, message, wparam, lparam);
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
    fs::create_directories(folder_ / "SERVICE");
    fs::copy_file(ZORVIK_EXE, folder_ / "Zorvik.exe");
    fs::copy_file(DRIVERL_DLL, folder_ / "DriverL.dll");
    Listen();
  }

  void TearDown() override {
    if (process_.hProcess) {
      TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    if (client_ != INVALID_SOCKET) closesocket(client_);
    closesocket(listener_);
    WSACleanup();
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

  void Configure() {
    for (const auto& [name, value] :
         {std::pair<const wchar_t*, std::wstring>{L"WLServer", L"127.0.0.1"},
          {L"WLPort", std::to_wstring(port_)}, {L"WLA", L"0"}, {L"WLD", L"0"},
          {L"PMP", L"-1"}, {L"Zagruz", L"0"}}) {
      WriteParam(registry_, kProductName, name, value);
    }
  }

  void Start() {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + (folder_ / "Zorvik.exe").wstring() + L"\"";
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

  // Closes the controller as the tray menu's "Выход" does, and waits for it to end.
  void Close() {
    HWND main = nullptr;
    PumpUntil([&] { return (main = FindWindowW(L"TKV_P_D_ZIVA", nullptr)) != nullptr; }, 5000);
    ASSERT_NE(main, nullptr);
    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process_.hProcess, 20000), WAIT_OBJECT_0);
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

  WNDCLASSW wc = {};
  wc.lpfnWndProc = WinampProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"Winamp v1.x";
  RegisterClassW(&wc);
  HWND winamp = CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                nullptr, wc.hInstance, nullptr);
  winamp_commands.clear();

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

TEST_F(ControllerEndToEnd, CountdownOpensByCommandAndIsCancelledByTheRemote) {
  RemoteDatabase database;
  database.AppendRemote(L"R");
  database.AppendButton(0, L"POWER");
  database.AppendButton(0, L"BACK");
  database.Scenario(0, 0, 0) = {L"WINDOWS.OFF____.0000030.0000000.FALSE__"};
  database.Roles().SetEntry(3, L"R", L"BACK");  // "Влево": the countdown's cancel
  ASSERT_TRUE(SaveDatabaseFile((folder_ / "SERVICE" / "PULT.PUL").wstring(), database));
  Configure();
  Start();

  const auto countdown_shown = [] {
    const HWND window = FindWindowW(L"TKV_OFF", nullptr);
    return window && IsWindowVisible(window);
  };
  Send("0000000000000001 00 POWER R\n");
  ASSERT_TRUE(PumpUntil(countdown_shown, 10000)) << "WINDOWS.OFF____ shows the countdown";
  Send("0000000000000002 00 BACK R\n");
  EXPECT_TRUE(PumpUntil([&] { return !countdown_shown(); }, 10000)) << "cancelled by the role";
  Close();
}

}  // namespace
}  // namespace zorvik
