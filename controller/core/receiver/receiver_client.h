// The controller's connection to the IR receiver program (WinLIRC): connects, shows the state
// on the connection indicator, retries after errors, and hands every report line to the
// dispatcher.
//
// Retries: a connection attempt that fails is retried kMaxRetries times, kRetryDelayMs apart,
// and then given up. Once the receiver has been reached, losing it (WinLIRC closed or restarted)
// is never given up: the same ten quick retries, then one every kSlowRetryTicks ticks, until it
// is back, the user reconnects by hand or the program ends. The log names each state once per
// series of attempts, not once per attempt.
//
// Wiring: the socket reports to this client (SocketEvents); the retry timer ticks every
// kRetryDelayMs and its tick calls OnRetryTimer(). Everything runs on the user-interface thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "controller/core/receiver/client_socket.h"
#include "controller/core/receiver/line_assembler.h"
#include "controller/core/receiver/press_sink.h"
#include "controller/core/receiver/status_log.h"
#include "controller/core/timer/repeating_timer.h"

namespace zorvik {

class ReceiverClient : public SocketEvents {
 public:
  // Automatic retries after errors between two Reconnect() calls.
  static constexpr int kMaxRetries = 10;
  // Retries are spaced so that a receiver still starting up gets the time to listen; a refused
  // connection may fail at once.
  static constexpr unsigned kRetryDelayMs = 1000;
  // After the quick retries a lost receiver is tried every this many timer ticks.
  static constexpr int kSlowRetryTicks = 5;
  static constexpr wchar_t kDefaultHost[] = L"127.0.0.1";
  static constexpr int kDefaultPort = 8765;

  ReceiverClient(ClientSocket& socket, RepeatingTimer& retry_timer, PressSink& sink);
  ReceiverClient(const ReceiverClient&) = delete;
  ReceiverClient& operator=(const ReceiverClient&) = delete;

  // The settings `WLServer` and `WLPort`; used from the next connection on.
  void SetServer(std::wstring host, int port);
  // The connection indicator `WL_Ind`: true shows connected (frame 1), false not (frame 0).
  void SetIndicator(std::function<void(bool connected)> indicator);

  // Connects now, closing any connection and cancelling a pending retry; the retry count stays.
  void Connect();
  // "Переподключиться сейчас": allows kMaxRetries retries again and connects. A receiver that
  // was reached before and is missing now is given up after them, as at start.
  void Reconnect();
  // Back from sleep: a connection may have died unnoticed meanwhile, so a fresh one is made with
  // the retries of a new series; a receiver reached before the sleep is still never given up.
  void Resume();
  // Closes the connection for good (end of the session); no retry follows.
  void Deactivate();
  void OnRetryTimer();

  bool IsConnected() const { return state_ == State::kConnected; }
  int RetryCount() const { return retries_; }
  const StatusLog& Log() const { return log_; }
  const std::wstring& Host() const { return host_; }
  int Port() const { return port_; }

  void OnLookup() override;
  void OnConnecting() override;
  void OnConnected() override;
  void OnDisconnected() override;
  void OnError() override;
  void OnReceived(std::string_view bytes) override;

 private:
  enum class State { kInactive, kConnecting, kConnected, kWaitingToRetry };
  enum Status : unsigned { kLookup = 1, kConnecting = 2, kConnected = 4, kDisconnected = 8 };

  void Close();
  // A new series of attempts: kMaxRetries quick retries again, and every state logged afresh.
  void StartSeries();
  void Attempt();
  void RetryLater();
  void LogStatus(Status status);
  void ShowConnected(bool connected);
  void HandleLine(const std::string& line);

  ClientSocket& socket_;
  RepeatingTimer& retry_timer_;
  PressSink& sink_;
  std::function<void(bool)> indicator_;
  std::wstring host_ = kDefaultHost;
  int port_ = kDefaultPort;
  State state_ = State::kInactive;
  int retries_ = 0;        // in the current series
  int ticks_waited_ = 0;    // since the pending retry was planned
  bool keep_trying_ = false;  // the receiver was reached: losing it is never given up
  unsigned logged_ = 0;     // the Status values logged in the current series
  LineAssembler lines_;
  bool dispatching_ = false;  // a command may pump messages and so deliver more data meanwhile
  StatusLog log_;
};

}  // namespace zorvik
