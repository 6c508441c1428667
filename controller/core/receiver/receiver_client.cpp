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

void ReceiverClient::Connect() {
  Close();
  state_ = State::kConnecting;
  socket_.Open(host_, port_);
}

void ReceiverClient::Reconnect() {
  retries_ = 0;
  Connect();
}

void ReceiverClient::Deactivate() { Close(); }

void ReceiverClient::Close() {
  retry_timer_.Stop();
  lines_.Clear();
  if (state_ == State::kInactive) return;
  const bool was_connected = state_ == State::kConnected;
  state_ = State::kInactive;
  socket_.Close();
  if (was_connected) {
    log_.Append(L"Status: Disconnected");
    ShowConnected(false);
  }
}

void ReceiverClient::OnRetryTimer() {
  retry_timer_.Stop();
  if (state_ == State::kWaitingToRetry) Connect();
}

void ReceiverClient::OnLookup() { log_.Append(L"Status: Lookup"); }

void ReceiverClient::OnConnecting() { log_.Append(L"Status: Connecting"); }

void ReceiverClient::OnConnected() {
  state_ = State::kConnected;
  ShowConnected(true);
  log_.Append(L"Status: Connected");
}

void ReceiverClient::OnDisconnected() {
  state_ = State::kInactive;
  lines_.Clear();
  log_.Append(L"Status: Disconnected");
  ShowConnected(false);
}

void ReceiverClient::OnError() {
  lines_.Clear();
  ShowConnected(false);
  if (retries_ >= kMaxRetries) {
    state_ = State::kInactive;
    return;
  }
  ++retries_;
  state_ = State::kWaitingToRetry;
  retry_timer_.Start();
}

void ReceiverClient::OnReceived(std::string_view bytes) {
  lines_.Append(bytes);
  // A nested call (from a command that pumps messages) only queues its lines: each report is
  // dispatched to its end, commands included, before the next one starts.
  if (dispatching_) return;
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
  log_.Append(L"Команда: " + FromCp1251(line));
  const std::optional<Report> report = ParseReportLine(line);
  if (report) sink_.DispatchPress(report->remote, report->button, report->repeat, true);
}

void ReceiverClient::ShowConnected(bool connected) {
  if (indicator_) indicator_(connected);
}

}  // namespace zorvik
