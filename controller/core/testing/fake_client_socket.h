// A ClientSocket that records what was asked; the test plays the network through the client's
// SocketEvents.
#pragma once

#include <string>
#include <vector>

#include "controller/core/receiver/client_socket.h"

namespace zorvik {

class FakeClientSocket : public ClientSocket {
 public:
  struct Server {
    std::wstring host;
    int port;
    friend bool operator==(const Server&, const Server&) = default;
  };

  void Open(const std::wstring& host, int port) override {
    opens.push_back({host, port});
    open = true;
  }
  void Close() override {
    ++closes;
    open = false;
  }

  std::vector<Server> opens;
  int closes = 0;
  bool open = false;
};

}  // namespace zorvik
