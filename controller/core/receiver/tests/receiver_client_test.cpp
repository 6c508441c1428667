/*
 * Tests ReceiverClient by driving it by hand with a fake socket, a fake repeating timer and a sink
 * that records presses. Each test calls the socket's callbacks (OnLookup, OnConnecting,
 * OnConnected, OnReceived, OnError, OnDisconnected) and the timer's OnRetryTimer in the order a
 * real connection would. It then checks what the fakes kept: servers opened, closes, whether the
 * timer runs, presses dispatched, log lines and the indicator's history. The helpers measure retry
 * pacing in timer ticks, so the quick and slow retry series can be compared as plain vectors.
 */
#include "controller/core/receiver/receiver_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/testing/fake_client_socket.h"
#include "controller/core/testing/fake_repeating_timer.h"
#include "controller/core/testing/recording_press_sink.h"

namespace zorvik {
namespace {

class ReceiverClientTest : public testing::Test {
 protected:
  ReceiverClientTest() {
    // Every value the client reports is appended, so a test compares the whole sequence of on and
    // off changes, not only the last state.
    client_.SetIndicator([this](bool connected) { indicator_.push_back(connected); });
  }

  std::vector<std::wstring> LogLines() const {
    const auto& lines = client_.Log().Lines();
    // Copies the log's lines into a vector so they compare directly with a Log literal.
    return {lines.begin(), lines.end()};
  }

  // One failed attempt, then the retry timer's tick when the client asked for one.
  void FailAttempt() {
    client_.OnError();
    // Ticks only when the client started the timer; once it has given up, the timer stays stopped
    // and a failure opens nothing more.
    if (timer_.running) client_.OnRetryTimer();
  }

  // Ticks of the retry timer until the client opens the next connection; 0 when it opens none.
  int TicksToNextAttempt() {
    const size_t opens = socket_.opens.size();
    // The cap of 100 ticks ends the loop for a client that keeps the timer running but never
    // reopens; the loop also ends as soon as the timer stops.
    for (int tick = 1; tick <= 100 && timer_.running; ++tick) {
      client_.OnRetryTimer();
      // A new entry in opens means this tick started an attempt, so the tick count is returned,
      // for example 5 in the slow series.
      if (socket_.opens.size() > opens) return tick;
    }
    return 0;
  }

  // The ticks before each of the next attempts, every one of which the socket reports as
  // looking up, connecting and failing; stops at the first attempt that does not come.
  std::vector<int> PacingOfFailedAttempts(int attempts) {
    std::vector<int> pacing;
    for (int i = 0; i < attempts; ++i) {
      pacing.push_back(TicksToNextAttempt());
      // A 0 means the client stopped retrying, so the rest of the attempts are not measured and
      // the vector comes out shorter.
      if (pacing.back() == 0) break;
      // Each measured attempt then fails the way a real one does: lookup, connecting, error.
      client_.OnLookup();
      client_.OnConnecting();
      client_.OnError();
    }
    return pacing;
  }

  // A member pointer lets one helper end the connection either in order (OnDisconnected) or by a
  // reset (OnError).
  void ConnectAndLose(void (ReceiverClient::*loss)()) {
    client_.Connect();
    client_.OnConnected();
    (client_.*loss)();
  }

  FakeClientSocket socket_;
  FakeRepeatingTimer timer_;
  RecordingPressSink sink_;
  // Declared after socket_, timer_ and sink_ because it is built from references to them, and
  // members are initialised in declaration order.
  ReceiverClient client_{socket_, timer_, sink_};
  std::vector<bool> indicator_;
};

using Log = std::vector<std::wstring>;

TEST_F(ReceiverClientTest, ConnectsToTheServerOfTheSettings) {
  client_.Connect();
  client_.SetServer(L"winlirc.local", 9000);
  client_.Reconnect();
  EXPECT_EQ(socket_.opens, (std::vector<FakeClientSocket::Server>{{L"127.0.0.1", 8765},
                                                                  {L"winlirc.local", 9000}}));
}

TEST_F(ReceiverClientTest, LogsStatusAndShowsItOnTheIndicator) {
  client_.Connect();
  client_.OnLookup();
  client_.OnConnecting();
  client_.OnConnected();
  EXPECT_TRUE(client_.IsConnected());
  // A received line is logged with the "Команда: " prefix and without its line feed.
  client_.OnReceived("1 00 B R\n");
  client_.OnDisconnected();
  EXPECT_FALSE(client_.IsConnected());
  EXPECT_EQ(LogLines(), (Log{L"Status: Lookup", L"Status: Connecting", L"Status: Connected",
                             L"Команда: 1 00 B R", L"Status: Disconnected"}));
  // Only Connected and Disconnected reach the indicator; lookup and connecting leave it alone.
  EXPECT_EQ(indicator_, (std::vector<bool>{true, false}));
}

TEST_F(ReceiverClientTest, DispatchesEveryCompleteLineInOrder) {
  client_.Connect();
  client_.OnConnected();
  // "1 0" is incomplete and waits for the next chunks. "bad line" and the empty line are not
  // reports, so they are not dispatched. The last line's carriage return stays at the end of the
  // remote.
  client_.OnReceived("0000000000001234 00 VOL+ EUR511211\n1 01 VOL+ EUR511211\n1 0");
  client_.OnReceived("2 VOL+ EUR");
  client_.OnReceived("511211\nbad line\n\n2 00 \xCA\xED \xCF\r\n");
  // ButtonPress lists remote, button and repeat, the reverse of the line's field order, and the
  // repeat field is hex: "01" gives 1 and "02" gives 2.
  EXPECT_EQ(sink_.presses, (std::vector<ButtonPress>{{L"EUR511211", L"VOL+", 0},
                                                     {L"EUR511211", L"VOL+", 1},
                                                     {L"EUR511211", L"VOL+", 2},
                                                     {L"П\r", L"Кн", 0}}));
  // Every received line is logged, the ones that are no report too.
  EXPECT_EQ(LogLines().size(), 1u + 6u);  // "Status: Connected" and the lines
  EXPECT_EQ(LogLines().back(), L"Команда: 2 00 Кн П\r");
}

TEST_F(ReceiverClientTest, ReportsArrivingDuringADispatchWaitTheirTurn) {
  client_.Connect();
  client_.OnConnected();
  bool fed = false;
  // std::exchange makes the extra line arrive only during the first press, while A's dispatch is
  // still running.
  sink_.on_press = [&] {
    if (!std::exchange(fed, true)) client_.OnReceived("1 00 C R\n");
  };
  client_.OnReceived("1 00 A R\n1 00 B R\n");
  // deepest is the sink's greatest nesting of presses; 1 means C was queued behind A and B rather
  // than dispatched inside A.
  EXPECT_EQ(sink_.deepest, 1) << "a press dispatched inside another";
  ASSERT_EQ(sink_.presses.size(), 3u);
  EXPECT_EQ(sink_.presses[0].button, L"A");
  EXPECT_EQ(sink_.presses[1].button, L"B");
  EXPECT_EQ(sink_.presses[2].button, L"C");
}

TEST_F(ReceiverClientTest, ANewConnectionStartsANewStream) {
  client_.Connect();
  client_.OnConnected();
  client_.OnReceived("1 00 VOL+ EUR");
  client_.Reconnect();
  client_.OnConnected();
  client_.OnReceived("2 00 B R\n");
  // The tail "1 00 VOL+ EUR" from the old connection is dropped on Reconnect; otherwise it would
  // join the new bytes into one report whose remote is "EUR2 00 B R".
  EXPECT_EQ(sink_.presses, (std::vector<ButtonPress>{{L"R", L"B", 0, PressSource::kReceiver}}));
}

TEST_F(ReceiverClientTest, AfterAnErrorRetriesOnlyWhenTheTimerTicks) {
  client_.Connect();
  client_.OnError();
  // An error turns the indicator off even on a connection that never came up, and nothing is
  // opened until the timer ticks.
  EXPECT_EQ(indicator_, std::vector<bool>{false});
  EXPECT_EQ(socket_.opens.size(), 1u);
  EXPECT_TRUE(timer_.running);
  client_.OnRetryTimer();
  EXPECT_FALSE(timer_.running);
  EXPECT_EQ(socket_.opens.size(), 2u);
  EXPECT_EQ(client_.RetryCount(), 1);
  // An error is not logged.
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(ReceiverClientTest, RetriesTenTimesUntilAReconnect) {
  client_.Connect();
  // Fifteen failures are more than the limit: after ten retries the timer is not restarted, so the
  // last failures open nothing.
  for (int i = 0; i < 15; ++i) FailAttempt();
  EXPECT_EQ(socket_.opens.size(), 1u + 10u) << "the first attempt and ten retries";
  EXPECT_FALSE(timer_.running);

  // Reconnect starts a new series, so ten more retries follow.
  client_.Reconnect();
  for (int i = 0; i < 15; ++i) FailAttempt();
  EXPECT_EQ(socket_.opens.size(), 1u + 10u + 1u + 10u);
}

// After a lost connection: ten retries one tick apart, then retries every five ticks that do not
// stop; 13 are measured here and the 14th is checked on its own.
const std::vector<int> kQuickThenSlow = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 5, 5};

// WinLIRC closed or restarted: the connection ends in order, or by an error (a reset).
TEST_F(ReceiverClientTest, ALostReceiverIsRetriedUntilItIsBack) {
  // Both ways a connection can end must lead to the same pacing.
  for (auto loss : {&ReceiverClient::OnDisconnected, &ReceiverClient::OnError}) {
    indicator_.clear();
    ConnectAndLose(loss);
    EXPECT_EQ(PacingOfFailedAttempts(13), kQuickThenSlow);
    EXPECT_EQ(TicksToNextAttempt(), 5);
    client_.OnConnected();
    EXPECT_TRUE(client_.IsConnected());
    // True only at the first connection and at the one after the retries; each failed attempt
    // reports false.
    EXPECT_EQ(std::count(indicator_.begin(), indicator_.end(), true), 2);
    EXPECT_EQ(indicator_.front(), true);
    EXPECT_EQ(indicator_.back(), true);
    EXPECT_EQ(indicator_[1], false) << "the loss shows at once";
    // Stops the endless slow retries, so the second loss starts from a client that is closed.
    client_.Deactivate();
  }
}

TEST_F(ReceiverClientTest, RetryingALostReceiverEndsWithReconnectOrDeactivate) {
  ConnectAndLose(&ReceiverClient::OnDisconnected);
  EXPECT_EQ(PacingOfFailedAttempts(13), kQuickThenSlow);
  // By hand: ten quick retries and no more, as at start.
  client_.Reconnect();
  client_.OnError();
  // After a manual Reconnect the client no longer treats the receiver as one it had reached: ten
  // quick retries, then the 0 shows it gave up.
  EXPECT_EQ(PacingOfFailedAttempts(12), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));

  ConnectAndLose(&ReceiverClient::OnError);
  // After a loss by error, the first retry comes one tick later.
  EXPECT_EQ(TicksToNextAttempt(), 1);
  client_.OnError();
  client_.Deactivate();
  // Deactivate stopped the timer that the failed retry had started, so no attempt follows.
  EXPECT_EQ(TicksToNextAttempt(), 0);
}

// Statuses are logged once per series, not once per retry: the retries' lookups and connectings
// add nothing, errors are never logged, and the closing Reconnect logs Disconnected.
TEST_F(ReceiverClientTest, TheLogNamesEachStateOnceNotOncePerAttempt) {
  client_.Connect();
  client_.OnLookup();
  client_.OnConnecting();
  client_.OnError();
  PacingOfFailedAttempts(3);
  client_.OnLookup();
  client_.OnConnecting();
  client_.OnConnected();
  client_.OnDisconnected();
  PacingOfFailedAttempts(14);
  client_.OnConnected();
  client_.Reconnect();
  EXPECT_EQ(LogLines(), (Log{L"Status: Lookup", L"Status: Connecting", L"Status: Connected",
                             L"Status: Disconnected", L"Status: Lookup", L"Status: Connecting",
                             L"Status: Connected", L"Status: Disconnected"}));
}

TEST_F(ReceiverClientTest, ResumeMakesAFreshConnection) {
  // A connection that looks alive may have died during the sleep.
  client_.Connect();
  client_.OnConnected();
  // Resume closes even a live connection and opens a new one, turning the indicator off at once.
  client_.Resume();
  EXPECT_EQ(socket_.opens.size(), 2u);
  EXPECT_EQ(socket_.closes, 1);
  EXPECT_EQ(indicator_, (std::vector<bool>{true, false}));
  client_.OnConnected();
  EXPECT_EQ(indicator_, (std::vector<bool>{true, false, true}));

  // A receiver reached before the sleep is not given up when it is missing after it.
  client_.Resume();
  client_.OnError();
  // The receiver was reached before the sleep, so a failure after Resume gets the endless
  // quick-then-slow pacing.
  EXPECT_EQ(PacingOfFailedAttempts(13), kQuickThenSlow);

  // One never reached: the retries of a start, after the last series had given up.
  ReceiverClient fresh{socket_, timer_, sink_};
  fresh.Connect();
  for (int i = 0; i < 15; ++i) {
    fresh.OnError();
    if (timer_.running) fresh.OnRetryTimer();
  }
  socket_.opens.clear();
  fresh.Resume();
  for (int i = 0; i < 15; ++i) {
    fresh.OnError();
    if (timer_.running) fresh.OnRetryTimer();
  }
  EXPECT_EQ(socket_.opens.size(), 1u + 10u);
}

TEST_F(ReceiverClientTest, ReconnectAndDeactivateCancelAPendingRetry) {
  client_.Connect();
  client_.OnError();
  client_.Reconnect();
  EXPECT_FALSE(timer_.running);
  // Reconnect stopped the pending retry and reset the count.
  EXPECT_EQ(client_.RetryCount(), 0);
  client_.OnError();
  client_.Deactivate();
  EXPECT_FALSE(timer_.running);
  client_.OnRetryTimer();
  // The late tick after Deactivate opens nothing: the two opens come from Connect and Reconnect.
  EXPECT_EQ(socket_.opens.size(), 2u);
  // One close from Reconnect and one from Deactivate.
  EXPECT_EQ(socket_.closes, 2);
}

TEST_F(ReceiverClientTest, ClosingAConnectionTurnsTheIndicatorOff) {
  client_.Connect();
  client_.OnConnected();
  client_.Deactivate();
  // Deactivate closes the socket, turns the indicator off and logs Disconnected.
  EXPECT_FALSE(socket_.open);
  EXPECT_EQ(indicator_, (std::vector<bool>{true, false}));
  EXPECT_EQ(LogLines().back(), L"Status: Disconnected");
}

TEST_F(ReceiverClientTest, DeactivatingInsideADispatchDropsTheRest) {
  client_.Connect();
  client_.OnConnected();
  sink_.on_press = [&] { client_.Deactivate(); };
  client_.OnReceived("1 00 A R\n1 00 B R\n");
  // B had already arrived but is dropped, because the client was deactivated while A was being
  // dispatched.
  EXPECT_EQ(sink_.presses.size(), 1u);
}

TEST_F(ReceiverClientTest, TheLogKeepsTheLatestThousandLines) {
  client_.Connect();
  client_.OnConnected();
  std::string bytes;
  // 1500 lines plus "Status: Connected" make 1501. Keeping StatusLog::kMaxLines drops the oldest
  // ones, so the log starts at "x 500".
  for (int i = 0; i < 1500; ++i) bytes += "x " + std::to_string(i) + "\n";
  client_.OnReceived(bytes);
  const auto& lines = client_.Log().Lines();
  ASSERT_EQ(lines.size(), StatusLog::kMaxLines);
  EXPECT_EQ(lines.front(), L"Команда: x 500");
  EXPECT_EQ(lines.back(), L"Команда: x 1499");
}

}  // namespace
}  // namespace zorvik
