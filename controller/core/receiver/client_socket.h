// One TCP client connection whose notifications arrive on the user-interface thread, one at a
// time, between other work.
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

// What the connection reports. After Close() nothing more is reported for that connection.
class SocketEvents {
 public:
  virtual ~SocketEvents() = default;
  virtual void OnLookup() = 0;      // resolving the host name has begun
  virtual void OnConnecting() = 0;  // the connection request is on its way
  virtual void OnConnected() = 0;
  // The server ended the connection in order; the data it sent before has been reported.
  virtual void OnDisconnected() = 0;
  // Resolving, connecting, reading or an abortive close failed; the connection is closed.
  virtual void OnError() = 0;
  virtual void OnReceived(std::string_view bytes) = 0;
};

class ClientSocket {
 public:
  virtual ~ClientSocket() = default;
  // Closes any connection and starts a new one to host:port. OnLookup and OnConnecting may come
  // from inside this call; the outcome comes later.
  virtual void Open(const std::wstring& host, int port) = 0;
  virtual void Close() = 0;
};

}  // namespace zorvik
