/*
 * Runs a four-state connection machine (inactive, connecting, connected, waiting to retry) driven
 * by socket events and retry timer ticks. Failures go through RetryLater, which either gives up or
 * starts the timer; OnRetryTimer counts ticks and then makes a fresh attempt. `retries_` and
 * `keep_trying_` choose between quick retries, slow retries and giving up, and `logged_` keeps
 * each status to one log line per series. Received bytes are cut into lines and dispatched one
 * report at a time to the press sink.
 */
#include "controller/core/receiver/receiver_client.h"

#include <optional>
#include <utility>

#include "common/cp1251.h"
#include "controller/core/receiver/report_line.h"

namespace zorvik {

ReceiverClient::ReceiverClient(ClientSocket& socket, RepeatingTimer& retry_timer, PressSink& sink)
    : socket_(socket), retry_timer_(retry_timer), sink_(sink) {}

void ReceiverClient::SetServer(std::wstring host, int port) {
  host_ = std::move(host);
  port_ = port;
}

void ReceiverClient::SetIndicator(std::function<void(bool connected)> indicator) {
  indicator_ = std::move(indicator);
}

// Resetting `logged_` after Close lets the new attempt log its states again, while `retries_` is
// left as it stands.
void ReceiverClient::Connect() {
  Close();
  logged_ = 0;
  Attempt();
}

void ReceiverClient::Reconnect() {
  // Clearing `keep_trying_` makes RetryLater give up once kMaxRetries is reached, even for a
  // receiver reached before.
  keep_trying_ = false;
  retries_ = 0;
  Connect();
}

void ReceiverClient::Resume() {
  retries_ = 0;
  Connect();
}

void ReceiverClient::Deactivate() { Close(); }

// The timer and partial lines are cleared even when already inactive; only a live connection logs
// Disconnected and turns the indicator off.
void ReceiverClient::Close() {
  retry_timer_.Stop();
  lines_.Clear();
  if (state_ == State::kInactive) return;
  const bool was_connected = state_ == State::kConnected;
  state_ = State::kInactive;
  socket_.Close();
  if (was_connected) {
    LogStatus(kDisconnected);
    ShowConnected(false);
  }
}

void ReceiverClient::StartSeries() {
  retries_ = 0;
  logged_ = 0;
}

void ReceiverClient::Attempt() {
  state_ = State::kConnecting;
  socket_.Open(host_, port_);
}

void ReceiverClient::RetryLater() {
  // Example: retries_ = 10 and keep_trying_ false lead to inactive with no timer; with
  // keep_trying_ true, retries_ becomes 11 and stays there.
  if (retries_ >= kMaxRetries && !keep_trying_) {
    state_ = State::kInactive;
    return;
  }
  if (retries_ <= kMaxRetries) ++retries_;  // past the quick ones the count need not grow
  ticks_waited_ = 0;
  state_ = State::kWaitingToRetry;
  retry_timer_.Start();
}

void ReceiverClient::OnRetryTimer() {
  // A tick that arrives when no retry is pending stops the timer.
  if (state_ != State::kWaitingToRetry) {
    retry_timer_.Stop();
    return;
  }
  // With retries_ at 10 or less, one tick (kRetryDelayMs) is waited; at 11 and after, five ticks
  // are waited.
  const int ticks_due = retries_ > kMaxRetries ? kSlowRetryTicks : 1;
  if (++ticks_waited_ < ticks_due) return;
  // Close stops the timer and closes the old socket before the new attempt.
  Close();
  Attempt();
}

void ReceiverClient::OnLookup() { LogStatus(kLookup); }

void ReceiverClient::OnConnecting() { LogStatus(kConnecting); }

void ReceiverClient::OnConnected() {
  state_ = State::kConnected;
  keep_trying_ = true;
  ShowConnected(true);
  logged_ = 0;  // whatever comes next is news
  LogStatus(kConnected);
}

void ReceiverClient::OnDisconnected() {
  lines_.Clear();
  // A lost connection starts a new series, so it gets ten quick retries again and logs its states
  // afresh.
  StartSeries();
  LogStatus(kDisconnected);
  ShowConnected(false);
  RetryLater();
}

// Errors are not logged; an established connection lost by one is.
void ReceiverClient::OnError() {
  lines_.Clear();
  // A failed attempt keeps the series, so the retry count keeps climbing toward the limit.
  if (state_ == State::kConnected) {
    StartSeries();
    LogStatus(kDisconnected);
  }
  ShowConnected(false);
  RetryLater();
}

void ReceiverClient::OnReceived(std::string_view bytes) {
  lines_.Append(bytes);
  // A nested call (from a command that pumps messages) only queues its lines: each report is
  // dispatched to its end, commands included, before the next one starts.
  if (dispatching_) return;
  // The guard clears the flag however the loop ends, so a later call is not left queuing forever.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  };
  dispatching_ = true;
  const Guard guard{dispatching_};
  std::string line;
  while (lines_.TakeLine(line)) HandleLine(line);
}

void ReceiverClient::HandleLine(const std::string& line) {
  // Every line is logged, including those that are no report.
  log_.Append(L"Команда: " + FromCp1251(line));
  const std::optional<Report> report = ParseReportLine(line);
  if (report) sink_.Press({report->remote, report->button, report->repeat, PressSource::kReceiver});
}

void ReceiverClient::LogStatus(Status status) {
  // Status values are bit flags; for example, Lookup repeated across retries is logged once, until
  // StartSeries or Connect clears `logged_`.
  if (logged_ & status) return;
  logged_ |= status;
  switch (status) {
    case kLookup:
      return log_.Append(L"Status: Lookup");
    case kConnecting:
      return log_.Append(L"Status: Connecting");
    case kConnected:
      return log_.Append(L"Status: Connected");
    case kDisconnected:
      return log_.Append(L"Status: Disconnected");
  }
}

void ReceiverClient::ShowConnected(bool connected) {
  if (indicator_) indicator_(connected);
}

}  // namespace zorvik
