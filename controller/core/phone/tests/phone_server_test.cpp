/*
 * Runs PhoneServer on a real loopback socket over the same PhoneApi and fakes as the API tests.
 * Port 0 lets the system pick a free port, which port() then reports. httplib's client covers
 * well-formed traffic. RawConnection sends bytes that client would not, holds connections open and
 * times how long the server takes to answer or close. Several tests then check that GET / still
 * answers 200, showing the server went on.
 */
#include "controller/core/phone/phone_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "common/testing/fake_registry.h"
#include "common/testing/scripted_random.h"
#include "controller/core/phone/tests/phone_fakes.h"

namespace zorvik {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

// A connection of our own on loopback, for what httplib's client will not send.
class RawConnection {
 public:
  // Connects at once; whether the connect worked is kept for the test to assert on.
  explicit RawConnection(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~RawConnection() { httplib::detail::close_socket(socket_); }

  bool connected() const { return connected_; }
  void Send(const std::string& bytes) {
    send(socket_, bytes.data(), static_cast<int>(bytes.size()), 0);
  }
  // The status of the server's answer; 0 when the server closes the connection without one
  // or says nothing for `seconds`.
  int Status(int seconds = 5) {
    std::string reply;
    while (reply.find("\r\n") == std::string::npos) {
      // select_read bounds each wait by seconds, so a silent server gives 0 rather than a hang.
      // The wait starts again with each chunk received.
      if (httplib::detail::select_read(socket_, seconds, 0) <= 0) return 0;
      char buffer[512];
      const auto got = recv(socket_, buffer, sizeof(buffer), 0);
      if (got <= 0) return 0;
      reply.append(buffer, static_cast<size_t>(got));
    }
    // Only the status line is read: the number after the 9 characters of "HTTP/1.1 ". Any other
    // start gives -1.
    return reply.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(reply.c_str() + 9) : -1;
  }
  // True when the server closes the connection within `seconds` without answering.
  bool ClosedWithin(int seconds) { return Status(seconds) == 0 && Waited() < seconds; }
  // Seconds since it was opened.
  double Waited() const { return std::chrono::duration<double>(Clock::now() - opened_).count(); }

 private:
  socket_t socket_;
  bool connected_ = false;
  // Set when the object is built, before the connect in the constructor body, so Waited includes
  // the connect.
  Clock::time_point opened_ = Clock::now();
};

class PhoneServerTest : public ::testing::Test {
 protected:
  PhoneServerTest() {
    host.snapshot = PhoneSnapshot{{{L"Телефон", {{L"KEY_OK", L""}}}}, 0};
  }
  void SetUp() override { ASSERT_TRUE(server.Start(0)); }

  httplib::Client Client() {
    httplib::Client client("127.0.0.1", server.port());
    // Timeouts of 5 s keep a test from hanging if the server stops answering.
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    return client;
  }
  // The status of the page, 0 when there is no answer.
  int PageStatus() {
    const auto result = Client().Get("/");
    // A failed request has no result, so 0 stands for no answer.
    return result ? result->status : 0;
  }

  FakeRegistry registry;
  FakePhoneClock clock;
  ScriptedRandom codes{{111111, 222222}};
  CountingSecureRandom bytes;
  RecordingPhoneHost host;
  PhonePairing pairing{registry, clock, codes, bytes};
  PhoneApi api{{pairing, host, clock, "Desktop-7", "<html>Пульт</html>"}};
  PhoneServer server{api};
};

TEST_F(PhoneServerTest, PairedPhonePressReachesTheProgram) {
  httplib::Client client = Client();
  const auto page = client.Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body, "<html>Пульт</html>");

  const auto paired = client.Post("/api/pair", Json{{"pin", pairing.NewCode()}, {"name", "Pixel"}}.dump(),
                                  "application/json");
  ASSERT_TRUE(paired);
  ASSERT_EQ(paired->status, 200);
  const std::string token = Json::parse(paired->body)["token"];

  const char press[] = R"({"remote":"Телефон","button":"KEY_OK","repeat":2})";
  const auto refused = client.Post("/api/press", press, "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);

  // Only from here does the Authorization header carry the token from the pairing answer.
  client.set_bearer_token_auth(token);
  const auto pressed = client.Post("/api/press", press, "application/json");
  ASSERT_TRUE(pressed);
  EXPECT_EQ(pressed->status, 204);
  EXPECT_EQ(host.presses,
            (std::vector<ButtonPress>{{L"Телефон", L"KEY_OK", 2, PressSource::kPhone}}));
}

TEST_F(PhoneServerTest, TakenPortFailsToStartAndTheFirstGoesOn) {
  PhoneServer second(api);
  // The fixture's server already holds the port, so Start fails and the second server keeps port
  // 0.
  EXPECT_FALSE(second.Start(server.port()));
  EXPECT_EQ(second.port(), 0);
  EXPECT_EQ(PageStatus(), 200);
}

// Bytes no good client sends: each gets its 4xx at once (not after a timeout), and the server
// answers the next request.
TEST_F(PhoneServerTest, MalformedRequestsGetA4xxAndTheServerGoesOn) {
  // Longer than 8 KiB, for both a path and a single header line.
  const std::string long_line(9000, 'a');
  std::string many_headers;
  // 100 lines of about 98 bytes each: every one is small, but together they come to about 9.8 KB.
  for (int i = 0; i < 100; ++i) many_headers += "X-" + std::to_string(i) + ": " + std::string(90, 'a') + "\r\n";
  // Byte strings with NULs give their lengths, 8 and 38, so the NULs are sent. The 413 must come
  // from the declared length alone, since the body never arrives.
  const struct {
    const char* what;
    std::string bytes;
    int status;
  } cases[] = {
      {"a request line without a version", "GET /\r\n\r\n", 400},
      {"garbage", std::string("\x16\x03\x01\x00\xa5\x01\0\0", 8) + "\r\n\r\n", 400},
      {"a NUL in the path", std::string("GET /a\0b HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 38), 400},
      {"a path over 8 KiB", "GET /" + long_line + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400},
      {"a header over 8 KiB", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-A: " + long_line + "\r\n\r\n",
       400},
      {"headers over 8 KiB in all", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + many_headers + "\r\n",
       400},
      {"a body declared over 4 KiB and not sent",
       "POST /api/press HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000000\r\n\r\n{}", 413},
      {"a body without a length", "POST /api/press HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n{", 411},
      {"a chunked body",
       "POST /api/press HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
       "100000\r\n{", 411},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.connected());
    connection.Send(c.bytes);
    // Status waits at most 5 s. A server still waiting for more bytes would give 0 here and fail
    // the case.
    EXPECT_EQ(connection.Status(), c.status);
    EXPECT_EQ(PageStatus(), 200);
  }
  // None of the malformed requests reached the program.
  EXPECT_TRUE(host.presses.empty());
}

// The connection over the limit is closed at once; the server serves again once the others go.
TEST_F(PhoneServerTest, RefusesConnectionsOverTheLimit) {
  std::vector<std::unique_ptr<RawConnection>> idle;
  // Fills every connection slot with a connection that sends nothing.
  for (int i = 0; i < kMaxConnections; ++i) {
    idle.push_back(std::make_unique<RawConnection>(server.port()));
    ASSERT_TRUE(idle.back()->connected());
  }
  RawConnection over(server.port());
  EXPECT_TRUE(over.ClosedWithin(2));

  idle.front()->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");  // the held ones are served
  EXPECT_EQ(idle.front()->Status(), 200);

  idle.clear();
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  int status = 0;
  // Freeing the closed slots may take a moment, so the page is polled every 20 ms for up to 5 s.
  while ((status = PageStatus()) != 200 && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(status, 200);
}

TEST_F(PhoneServerTest, ClosesIdleConnections) {
  RawConnection idle(server.port());
  // It sends nothing, so the server must close it after the idle limit; 3 s are allowed on top.
  EXPECT_TRUE(idle.ClosedWithin(kIdleConnectionSeconds + 3));
  // It must not be closed well before the idle limit.
  EXPECT_GT(idle.Waited(), kIdleConnectionSeconds - 0.5);
}

TEST_F(PhoneServerTest, StopsAtOnceWithClientsConnected) {
  RawConnection idle(server.port());
  RawConnection halfway(server.port());
  // Declares 100 bytes but sends one, leaving the server waiting on the body.
  halfway.Send("POST /api/press HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{");
  ASSERT_EQ(PageStatus(), 200);  // both are accepted by now

  const auto start = Clock::now();
  server.Stop();
  // Stop must not wait out the idle or the half-sent connection.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(idle.ClosedWithin(2));
  EXPECT_EQ(server.port(), 0);
  // Nothing listens any more, so the client gets no answer.
  EXPECT_EQ(PageStatus(), 0);

  EXPECT_TRUE(server.Start(0));  // and it can serve again
  EXPECT_EQ(PageStatus(), 200);
}

}  // namespace
}  // namespace zorvik
