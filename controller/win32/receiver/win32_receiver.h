// The receiver client with its Windows parts: the socket and the retry timer of the
// user-interface thread. Made once by the main window; the settings feed SetServer() and the
// settings window's indicator SetIndicator() through client().
#pragma once

#include "controller/core/receiver/receiver_client.h"
#include "controller/win32/input/win32_repeating_timer.h"
#include "controller/win32/receiver/win32_client_socket.h"

namespace zorvik {

class Win32Receiver : private SocketEvents {
 public:
  explicit Win32Receiver(PressSink& sink)
      : retry_timer_(ReceiverClient::kRetryDelayMs, [this] { client_.OnRetryTimer(); }),
        socket_(*this),
        client_(socket_, retry_timer_, sink) {}

  ReceiverClient& client() { return client_; }

 private:
  // The socket's reports, passed on to the client, which is made after the socket it drives.
  void OnLookup() override { client_.OnLookup(); }
  void OnConnecting() override { client_.OnConnecting(); }
  void OnConnected() override { client_.OnConnected(); }
  void OnDisconnected() override { client_.OnDisconnected(); }
  void OnError() override { client_.OnError(); }
  void OnReceived(std::string_view bytes) override { client_.OnReceived(bytes); }

  Win32RepeatingTimer retry_timer_;
  Win32ClientSocket socket_;
  ReceiverClient client_;
};

}  // namespace zorvik
