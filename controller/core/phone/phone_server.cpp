#include "controller/core/phone/phone_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvik {
namespace {

// A connection serves this many requests at most, then is closed (the phone opens another).
constexpr size_t kRequestsPerConnection = 100;
constexpr int kWaitForever = -1;

void CloseSocket(socket_t socket) {
  httplib::detail::shutdown_socket(socket);
  httplib::detail::close_socket(socket);
}

// Wakes every thread of the server that waits on a socket: a UDP socket on loopback, connected
// to itself, that Stop makes readable for good by sending it a datagram. (Shutting a socket
// down under a thread that waits on it does not wake the thread on Windows.)
class StopSignal {
 public:
  bool Open() {
    socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket_ == INVALID_SOCKET) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, any, length) != 0 || getsockname(socket_, any, &length) != 0 ||
        connect(socket_, any, length) != 0) {
      Close();
      return false;
    }
    return true;
  }
  void Raise() { send(socket_, "!", 1, 0); }
  void Close() {
    if (socket_ != INVALID_SOCKET) httplib::detail::close_socket(socket_);
    socket_ = INVALID_SOCKET;
  }
  socket_t socket() const { return socket_; }

 private:
  socket_t socket_ = INVALID_SOCKET;
};

enum class Direction { kRead, kWrite };

// Waits until the socket can be read or written, the stop signal is raised or the seconds
// pass; true only in the first case.
bool WaitFor(socket_t socket, Direction direction, const StopSignal& stop, int seconds) {
  fd_set readable;
  fd_set writable;
  FD_ZERO(&readable);
  FD_ZERO(&writable);
  FD_SET(stop.socket(), &readable);
  FD_SET(socket, direction == Direction::kRead ? &readable : &writable);
  timeval timeout{seconds, 0};
  const int highest = static_cast<int>(std::max(socket, stop.socket()));
  const auto ready = httplib::detail::handle_EINTR([&] {
    return select(highest + 1, &readable, &writable, nullptr,
                  seconds == kWaitForever ? nullptr : &timeout);
  });
  return ready > 0 && !FD_ISSET(stop.socket(), &readable) &&
         (FD_ISSET(socket, &readable) || FD_ISSET(socket, &writable));
}

// One connection as httplib reads and writes it: every wait cut short by the stop signal and
// ended after kIdleConnectionSeconds, and each request read up to its limits only (httplib
// 0.11 reads a whole line before it checks its length). Past a limit the stream ends, which
// httplib answers with 400.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(socket_t connection, const StopSignal& stop)
      : connection_(connection), stop_(stop) {}

  // True when a request starts: bytes already read or arriving within the idle time.
  bool NextRequest() {
    allowed_ = kMaxRequestHeaderBytes;
    return next_ < end_ || is_readable();
  }
  // The request line and headers are read: now its body may come.
  void HeadersRead() { allowed_ = kMaxRequestBody; }
  // True when a request went past its limits; the rest of the connection cannot be parsed.
  bool overrun() const { return overrun_; }

  bool is_readable() const override {
    return WaitFor(connection_, Direction::kRead, stop_, kIdleConnectionSeconds);
  }
  bool is_writable() const override {
    return WaitFor(connection_, Direction::kWrite, stop_, kIdleConnectionSeconds);
  }
  ssize_t read(char* out, size_t size) override {
    if (allowed_ == 0) {
      overrun_ = true;
      return 0;
    }
    if (next_ == end_) {
      if (!is_readable()) return -1;
      const ssize_t got = httplib::detail::read_socket(connection_, buffer_, sizeof(buffer_), 0);
      if (got <= 0) return got;
      next_ = 0;
      end_ = static_cast<size_t>(got);
    }
    const size_t count = std::min({size, end_ - next_, allowed_});
    allowed_ -= count;
    std::memcpy(out, buffer_ + next_, count);
    next_ += count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* data, size_t size) override {
    if (!is_writable()) return -1;
    return httplib::detail::send_socket(connection_, data, std::min<size_t>(size, 1 << 16),
                                        kSendFlags);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    httplib::detail::get_remote_ip_and_port(connection_, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    httplib::detail::get_local_ip_and_port(connection_, ip, port);
  }
  socket_t socket() const override { return connection_; }

 private:
#ifdef MSG_NOSIGNAL
  static constexpr int kSendFlags = MSG_NOSIGNAL;
#else
  static constexpr int kSendFlags = 0;
#endif
  socket_t connection_;
  const StopSignal& stop_;
  char buffer_[4096];
  size_t next_ = 0;
  size_t end_ = 0;
  size_t allowed_ = kMaxRequestHeaderBytes;  // of the current request
  bool overrun_ = false;
};

// httplib 0.11 reads a chunked body, or the body of a POST without a length up to the end of
// the connection, without any limit, and reads a declared body over the limit to its end before
// refusing it. Such a request is answered at once from its headers alone: 411 for a body of no
// declared length, 413 for one declared too long; 0 for a body it may read.
int BodyRefusal(const httplib::Request& request) {
  if (request.has_header("Transfer-Encoding")) return 411;
  if (!request.has_header("Content-Length")) {
    return httplib::detail::expect_content(request) ? 411 : 0;
  }
  const std::string length = request.get_header_value("Content-Length");
  if (length.size() > 9 || length.find_first_not_of("0123456789") != std::string::npos) return 413;
  return std::stoul(length) > kMaxRequestBody ? 413 : 0;
}

// httplib's server without its accept loop and its sockets' waits: the phone server accepts
// the connections itself, so that it can refuse those over the limit, and waits so that Stop
// ends every wait at once, which httplib's own loop cannot; httplib still reads, parses and
// answers each request.
class RequestServer : public httplib::Server {
 public:
  socket_t listener() const { return svr_sock_; }
  void CloseListener() {
    socket_t listener = svr_sock_.exchange(INVALID_SOCKET);
    if (listener != INVALID_SOCKET) CloseSocket(listener);
  }

  // Serves the requests of one connection until it is closed, idle too long or stopped.
  void Serve(socket_t connection, const StopSignal& stop) {
    ConnectionStream stream(connection, stop);
    for (size_t served = 0; served < kRequestsPerConnection && stream.NextRequest(); ++served) {
      bool closed = false;
      const bool last = served + 1 == kRequestsPerConnection;
      const bool answered = process_request(stream, last, closed, [&](httplib::Request& r) {
        stream.HeadersRead();
        // Its body stays unread: nothing after it can be parsed.
        if (BodyRefusal(r) != 0) closed = true;
      });
      if (!answered || closed || stream.overrun()) break;
    }
  }
};

// A second server on a taken port must fail rather than share it.
void ExclusivePort(socket_t socket) {
  int yes = 1;
#ifdef _WIN32
  setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<char*>(&yes), sizeof(yes));
#else
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
#endif
}

std::optional<std::string> HeaderOf(const httplib::Request& request, const char* name) {
  if (!request.has_header(name)) return std::nullopt;
  return request.get_header_value(name);
}

HttpRequest ApiRequest(const httplib::Request& request) {
  return {request.method,
          request.path,
          HeaderOf(request, "Host"),
          HeaderOf(request, "Origin"),
          HeaderOf(request, "Authorization"),
          HeaderOf(request, "Content-Type"),
          request.body};
}

void WriteResponse(const HttpResponse& response, httplib::Response& out) {
  out.status = response.status;
  std::string content_type = "text/plain; charset=utf-8";
  for (const auto& [name, value] : response.headers) {
    if (name == "Content-Type") {
      content_type = value;
    } else {
      out.set_header(name, value);
    }
  }
  if (!response.body.empty()) out.set_content(response.body, content_type);
}

}  // namespace

struct PhoneServer::Impl {
  explicit Impl(PhoneApi& api) : api(api) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      WriteResponse(this->api.Handle(ApiRequest(request)), response);
    };
    http.Get(".*", handle).Post(".*", handle).Put(".*", handle).Patch(".*", handle);
    http.Delete(".*", handle).Options(".*", handle);
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
      response.status = BodyRefusal(request);
      return response.status == 0 ? httplib::Server::HandlerResponse::Unhandled
                                  : httplib::Server::HandlerResponse::Handled;
    });
    http.set_payload_max_length(kMaxRequestBody);  // a second guard behind BodyRefusal
    http.set_keep_alive_timeout(kIdleConnectionSeconds);
    http.set_keep_alive_max_count(kRequestsPerConnection);
    http.set_socket_options(ExclusivePort);
  }

  void Accept() {
    while (WaitFor(http.listener(), Direction::kRead, stop, kWaitForever)) {
      const socket_t connection = accept(http.listener(), nullptr, nullptr);
      if (connection == INVALID_SOCKET) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // out of sockets: wait
        continue;
      }
      Admit(connection);
    }
  }

  // Queues the connection for a worker, or closes it when kMaxConnections are open.
  void Admit(socket_t connection) {
    std::lock_guard lock(mutex);
    bool refused = stopping || open >= kMaxConnections;
#ifndef _WIN32
    refused = refused || connection >= FD_SETSIZE;  // select cannot wait on it
#endif
    if (refused) {
      CloseSocket(connection);
      return;
    }
    ++open;
    waiting.push_back(connection);
    wake.notify_one();
  }

  void Work() {
    for (;;) {
      socket_t connection;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;
        connection = waiting.front();
        waiting.pop_front();
      }
      http.Serve(connection, stop);
      CloseSocket(connection);
      std::lock_guard lock(mutex);
      --open;
    }
  }

  PhoneApi& api;
  RequestServer http;
  StopSignal stop;
  int port = 0;
  std::thread acceptor;
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  int open = 0;                      // connections queued or being served
  std::deque<socket_t> waiting;      // accepted, not yet taken by a worker
};

PhoneServer::PhoneServer(PhoneApi& api) : impl_(std::make_unique<Impl>(api)) {}

PhoneServer::~PhoneServer() { Stop(); }

bool PhoneServer::Start(int port) {
  Impl& server = *impl_;
  if (server.port != 0) return false;
  const char* every_ipv4_address = "0.0.0.0";
  const int bound = port == 0 ? server.http.bind_to_any_port(every_ipv4_address)
                              : (server.http.bind_to_port(every_ipv4_address, port) ? port : -1);
  if (bound <= 0 || !server.stop.Open()) {
    server.http.CloseListener();
    return false;
  }
  server.port = bound;
  server.stopping = false;
  server.open = 0;
  server.acceptor = std::thread([&server] { server.Accept(); });
  for (int i = 0; i < kMaxConnections; ++i) {
    server.workers.emplace_back([&server] { server.Work(); });
  }
  return true;
}

void PhoneServer::Stop() {
  Impl& server = *impl_;
  if (server.port == 0) return;
  {
    std::lock_guard lock(server.mutex);
    server.stopping = true;
  }
  server.stop.Raise();
  server.wake.notify_all();
  server.acceptor.join();
  for (std::thread& worker : server.workers) worker.join();
  server.workers.clear();
  for (socket_t connection : server.waiting) CloseSocket(connection);
  server.waiting.clear();
  server.http.CloseListener();
  server.stop.Close();
  server.port = 0;
}

int PhoneServer::port() const { return impl_->port; }

}  // namespace zorvik
