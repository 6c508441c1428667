// The receiver client with its real socket and timer against a TCP server of the test's own on
// 127.0.0.1. The test thread pumps messages while it waits, as the controller's loop would.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controller/core/testing/recording_press_sink.h"
#include "controller/win32/receiver/win32_receiver.h"

namespace zorvik {
namespace {

constexpr DWORD kWaitMs = 5000;

void PumpPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Pumps until `done` holds or the time is up; says whether it holds.
bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms = kWaitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    PumpPending();
    if (done()) return true;
    if (GetTickCount() - start >= timeout_ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

void PumpFor(DWORD ms, const std::function<void()>& each) {
  PumpUntil(
      [&] {
        each();
        return false;
      },
      ms);
}

void PumpFor(DWORD ms) {
  PumpFor(ms, [] {});
}

// A socket bound to 127.0.0.1 on a port the system chose.
SOCKET BindLoopback(int& port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int size = sizeof address;
  if (s == INVALID_SOCKET || bind(s, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ADD_FAILURE() << "cannot bind 127.0.0.1: " << WSAGetLastError();
  }
  port = ntohs(address.sin_port);
  return s;
}

// The IR receiver's side: listens on loopback and writes what the test gives it.
class LoopbackServer {
 public:
  LoopbackServer() {
    listener_ = BindLoopback(port_);
    u_long non_blocking = 1;
    ioctlsocket(listener_, FIONBIO, &non_blocking);
    EXPECT_EQ(listen(listener_, 4), 0);
  }
  ~LoopbackServer() {
    CloseClient();
    closesocket(listener_);
  }

  int port() const { return port_; }

  // Takes a waiting connection, if any.
  bool TryAccept() {
    const SOCKET accepted = accept(listener_, nullptr, nullptr);
    if (accepted == INVALID_SOCKET) return false;
    CloseClient();
    client_ = accepted;
    ++accepted_;
    const BOOL no_delay = TRUE;  // each write its own segment
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&no_delay),
               sizeof no_delay);
    return true;
  }
  int accepted() const { return accepted_; }

  void Send(const std::string& bytes) {
    ASSERT_EQ(send(client_, bytes.data(), static_cast<int>(bytes.size()), 0),
              static_cast<int>(bytes.size()));
  }
  void CloseClient() {
    if (client_ != INVALID_SOCKET) closesocket(client_);
    client_ = INVALID_SOCKET;
  }

 private:
  SOCKET listener_ = INVALID_SOCKET;
  SOCKET client_ = INVALID_SOCKET;
  int port_ = 0;
  int accepted_ = 0;
};

class Win32ReceiverTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  }
  static void TearDownTestSuite() { WSACleanup(); }

  Win32ReceiverTest() {
    client().SetIndicator([this](bool connected) { indicator_.push_back(connected); });
  }

  ReceiverClient& client() { return receiver_.client(); }

  size_t LogCount(const std::wstring& line) {
    const auto& lines = client().Log().Lines();
    return std::count(lines.begin(), lines.end(), line);
  }

  // Connects to the server and waits until both sides see the connection.
  void ConnectToServer() {
    client().SetServer(L"127.0.0.1", server_.port());
    client().Connect();
    ASSERT_TRUE(PumpUntil([&] { return server_.TryAccept(); }));
    ASSERT_TRUE(PumpUntil([&] { return client().IsConnected(); }));
  }

  bool WaitForPresses(size_t count) {
    return PumpUntil([&] { return sink_.presses.size() >= count; });
  }

  LoopbackServer server_;
  RecordingPressSink sink_;
  Win32Receiver receiver_{sink_};
  std::vector<bool> indicator_;
};

const ButtonPress kVolumeUp{L"EUR511211", L"VOL+", 0};
const ButtonPress kVolumeUpHeld{L"EUR511211", L"VOL+", 10};

TEST_F(Win32ReceiverTest, ConnectsAndShowsIt) {
  ConnectToServer();
  const auto& log = client().Log().Lines();
  EXPECT_EQ(std::vector<std::wstring>(log.begin(), log.end()),
            (std::vector<std::wstring>{L"Status: Lookup", L"Status: Connecting",
                                       L"Status: Connected"}));
  EXPECT_EQ(indicator_, std::vector<bool>{true});
}

TEST_F(Win32ReceiverTest, OneLinePerWrite) {
  ConnectToServer();
  server_.Send("0000000000001234 00 VOL+ EUR511211\n");
  ASSERT_TRUE(WaitForPresses(1));
  server_.Send("0000000000001234 0a VOL+ EUR511211\n");
  ASSERT_TRUE(WaitForPresses(2));
  EXPECT_EQ(sink_.presses, (std::vector<ButtonPress>{kVolumeUp, kVolumeUpHeld}));
}

TEST_F(Win32ReceiverTest, TwoLinesInOneWrite) {
  ConnectToServer();
  server_.Send("0000000000001234 00 VOL+ EUR511211\n0000000000001234 0a VOL+ EUR511211\n");
  ASSERT_TRUE(WaitForPresses(2));
  EXPECT_EQ(sink_.presses, (std::vector<ButtonPress>{kVolumeUp, kVolumeUpHeld}));
}

TEST_F(Win32ReceiverTest, LineSplitOverTwoWrites) {
  ConnectToServer();
  server_.Send("0000000000001234 00 VO");
  PumpFor(300);
  EXPECT_TRUE(sink_.presses.empty());
  server_.Send("L+ EUR511211\n");
  ASSERT_TRUE(WaitForPresses(1));
  PumpFor(100);
  EXPECT_EQ(sink_.presses, std::vector<ButtonPress>{kVolumeUp});
}

TEST_F(Win32ReceiverTest, DisconnectionByTheServerIsRetriedUntilItIsBack) {
  ConnectToServer();
  // A report written just before the close still counts.
  server_.Send("0000000000001234 00 VOL+ EUR511211\n");
  server_.CloseClient();
  ASSERT_TRUE(PumpUntil([&] { return LogCount(L"Status: Disconnected") == 1; }));
  EXPECT_EQ(sink_.presses, std::vector<ButtonPress>{kVolumeUp});
  EXPECT_EQ(indicator_, (std::vector<bool>{true, false}));

  // The receiver still listens: the next try, a second later, reaches it again.
  ASSERT_TRUE(PumpUntil([&] { return server_.TryAccept(); }, 3000));
  ASSERT_TRUE(PumpUntil([&] { return client().IsConnected(); }));
  EXPECT_EQ(server_.accepted(), 2);
  EXPECT_EQ(indicator_.back(), true);
  server_.Send("0000000000001234 00 VOL+ EUR511211\n");
  ASSERT_TRUE(WaitForPresses(2));
}

// A socket bound but not listening refuses every connection until it listens.
class NothingListening : public Win32ReceiverTest {
 protected:
  NothingListening() : reserved_(BindLoopback(port_)) { client().SetServer(L"127.0.0.1", port_); }
  ~NothingListening() override { closesocket(reserved_); }
  void StartListening() { ASSERT_EQ(listen(reserved_, 4), 0); }

  int port_ = 0;
  SOCKET reserved_;
};

TEST_F(NothingListening, TheTriesGoOnASecondApart) {
  // A refused try fails at once and counts as a retry: the moments the count grows are the
  // moments of the tries.
  std::vector<DWORD> tries;
  client().Connect();
  PumpFor(3500, [&] {
    if (client().RetryCount() > static_cast<int>(tries.size())) tries.push_back(GetTickCount());
  });
  EXPECT_FALSE(client().IsConnected());
  ASSERT_GE(tries.size(), 3u) << "the first try and at least two retries";
  for (size_t i = 1; i < tries.size(); ++i) {
    const DWORD gap = tries[i] - tries[i - 1];
    EXPECT_GE(gap, 800u) << "retry " << i << " came early";
    EXPECT_LE(gap, 2000u) << "retry " << i << " came late";
  }
  StartListening();
  const DWORD listening = GetTickCount();
  ASSERT_TRUE(PumpUntil([&] { return client().IsConnected(); }, 3000));
  EXPECT_LE(GetTickCount() - listening, 1600u) << "the next try came late";
  EXPECT_EQ(LogCount(L"Status: Connecting"), 1u) << "each state once, not once a try";
}

TEST_F(NothingListening, TenRetriesThenSilenceUntilReconnectedByHand) {
  client().Connect();
  // The first try and ten retries a second apart take ten seconds.
  PumpFor(12500);
  StartListening();
  PumpFor(2500);
  EXPECT_FALSE(client().IsConnected()) << "tried again after the tenth retry";
  EXPECT_TRUE(std::all_of(indicator_.begin(), indicator_.end(), [](bool on) { return !on; }));

  client().Reconnect();
  EXPECT_TRUE(PumpUntil([&] { return client().IsConnected(); }, 3000));
}

}  // namespace
}  // namespace zorvik
