// The receiver client with its Windows parts: the socket and the retry timer of the
// user-interface thread. Made once by the main window; the settings feed SetServer() and the
// settings window's indicator SetIndicator() through client().
#pragma once

#include "controller/core/receiver/receiver_client.h"
#include "controller/win32/input/win32_repeating_timer.h"
#include "controller/win32/receiver/win32_client_socket.h"

namespace zorvik {

class Win32Receiver {
 public:
  explicit Win32Receiver(PressSink& sink)
      : retry_timer_(ReceiverClient::kRetryDelayMs, [this] { client_.OnRetryTimer(); }),
        client_(socket_, retry_timer_, sink),
        socket_(client_) {}

  ReceiverClient& client() { return client_; }

 private:
  Win32RepeatingTimer retry_timer_;
  ReceiverClient client_;  // made before the socket it reports to; uses it only later
  Win32ClientSocket socket_;
};

}  // namespace zorvik
