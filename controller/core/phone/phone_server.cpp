#include "controller/core/phone/phone_server.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace zorvik {
namespace {

// A connection serves this many requests at most, then is closed (the phone opens another).
constexpr size_t kRequestsPerConnection = 100;
// How often the accepting thread looks whether it should stop.
constexpr time_t kAcceptWaitMicroseconds = 50000;

// httplib 0.11 reads a chunked body without any limit and reads a declared body over the limit
// to its end before refusing it; such a request is answered at once from its headers alone:
// 411 for a chunked body, 413 for one declared too long, 0 for a body it may read.
int BodyRefusal(const httplib::Request& request) {
  if (request.has_header("Transfer-Encoding")) return 411;
  if (!request.has_header("Content-Length")) return 0;
  const std::string length = request.get_header_value("Content-Length");
  if (length.size() > 9 || length.find_first_not_of("0123456789") != std::string::npos) return 413;
  return std::stoul(length) > kMaxRequestBody ? 413 : 0;
}

// httplib's server without its accept loop: the phone server accepts the connections itself,
// so that it can refuse those over the limit and cut the open ones when it stops, which
// httplib's own loop cannot; httplib still reads, parses and answers each request.
class RequestServer : public httplib::Server {
 public:
  const std::atomic<socket_t>& listener() const { return svr_sock_; }
  void CloseListener();

  // Serves the requests of one connection until it is closed, idle too long or the server
  // stops listening.
  void Serve(socket_t connection) {
    httplib::detail::process_server_socket(
        svr_sock_, connection, kRequestsPerConnection, kIdleConnectionSeconds,
        kIdleConnectionSeconds, 0, kIdleConnectionSeconds, 0,
        [this](httplib::Stream& stream, bool close_connection, bool& connection_closed) {
          return process_request(stream, close_connection, connection_closed,
                                 [&connection_closed](httplib::Request& request) {
                                   // Its body stays unread: nothing after it can be parsed.
                                   if (BodyRefusal(request) != 0) connection_closed = true;
                                 });
        });
  }
};

void CloseConnection(socket_t connection) {
  httplib::detail::shutdown_socket(connection);
  httplib::detail::close_socket(connection);
}

void RequestServer::CloseListener() {
  socket_t listener = svr_sock_.exchange(INVALID_SOCKET);
  if (listener != INVALID_SOCKET) CloseConnection(listener);
}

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
    http.set_payload_max_length(kMaxRequestBody);
    http.set_keep_alive_timeout(kIdleConnectionSeconds).set_keep_alive_max_count(kRequestsPerConnection);
    http.set_socket_options(ExclusivePort);
  }

  void Accept() {
    while (!stopping) {
      if (httplib::detail::select_read(http.listener(), 0, kAcceptWaitMicroseconds) <= 0) continue;
      socket_t connection = accept(http.listener(), nullptr, nullptr);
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
    if (stopping || open.size() >= static_cast<size_t>(kMaxConnections)) {
      CloseConnection(connection);
      return;
    }
    open.insert(connection);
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
      http.Serve(connection);
      // Closed under the lock, so that Stop never shuts a socket number already reused.
      std::lock_guard lock(mutex);
      open.erase(connection);
      CloseConnection(connection);
    }
  }

  PhoneApi& api;
  RequestServer http;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::thread acceptor;
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;
  std::set<socket_t> open;          // every connection queued or being served
  std::deque<socket_t> waiting;     // accepted, not yet taken by a worker
};

PhoneServer::PhoneServer(PhoneApi& api) : impl_(std::make_unique<Impl>(api)) {}

PhoneServer::~PhoneServer() { Stop(); }

bool PhoneServer::Start(int port) {
  Impl& server = *impl_;
  if (server.port != 0) return false;
  const char* every_ipv4_address = "0.0.0.0";
  const int bound = port == 0 ? server.http.bind_to_any_port(every_ipv4_address)
                              : (server.http.bind_to_port(every_ipv4_address, port) ? port : -1);
  if (bound <= 0) {
    server.http.CloseListener();
    return false;
  }
  server.port = bound;
  server.stopping = false;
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
    for (socket_t connection : server.open) httplib::detail::shutdown_socket(connection);
  }
  server.wake.notify_all();
  server.acceptor.join();
  for (std::thread& worker : server.workers) worker.join();
  server.workers.clear();
  for (socket_t connection : server.waiting) CloseConnection(connection);
  server.waiting.clear();
  server.open.clear();
  server.http.CloseListener();
  server.port = 0;
}

int PhoneServer::port() const { return impl_->port; }

}  // namespace zorvik
