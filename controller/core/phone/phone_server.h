// The phone remote's HTTP server: cpp-httplib listening on a port of every IPv4 address, each
// request handed to PhoneApi::Handle. It applies the limits of phone_api.h that the API does
// not see: the request line and each header at most kMaxRequestHeaderBytes, the body at most
// kMaxRequestBody (413), at most kMaxConnections at a time (more are closed at once) and idle
// connections closed after kIdleConnectionSeconds. It serves on threads of its own and reaches
// the program only through the API.
#pragma once

#include <memory>

#include "controller/core/phone/phone_api.h"

namespace zorvik {

class PhoneServer {
 public:
  explicit PhoneServer(PhoneApi& api);
  ~PhoneServer();  // stops
  PhoneServer(const PhoneServer&) = delete;
  PhoneServer& operator=(const PhoneServer&) = delete;

  // Listens on the port (0: any free one) and serves; false when it cannot listen (the port is
  // taken, no rights) or already serves.
  bool Start(int port);
  // Closes the port and every connection and waits for the server's threads; at once.
  void Stop();
  // The port it listens on; 0 when stopped.
  int port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zorvik
