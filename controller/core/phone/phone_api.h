// The phone remote's HTTP API as a function from request to response, so that the server
// (which parses HTTP and applies its own limits) only has to carry bytes:
//   GET  /              the page
//   POST /api/pair      {"pin":"123456","name":"..."} -> 200 {"token":"..."}, 403, 429
//   GET  /api/remotes   -> 200 {"scenario":1..3,"remotes":[{"name","buttons":[{"name",
//                       "description"}]}]}
//   POST /api/press     {"remote":"...","button":"...","repeat":N} -> 204, 404
// Every call but the page and the pairing needs "Authorization: Bearer <token>" (else 401);
// a foreign Host or Origin gets 403, a paired phone over 50 requests a second 429, malformed
// input a 400, 404, 405, 413 or 415. Runs on the server's thread; safe to call from several.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/phone/phone_clock.h"
#include "controller/core/phone/phone_host.h"
#include "controller/core/phone/phone_pairing.h"

namespace zorvik {

inline constexpr size_t kMaxRequestBody = 4096;
// The limits the HTTP server itself applies (the API sees only requests that passed them).
inline constexpr size_t kMaxRequestHeaderBytes = 8192;  // request line and headers
inline constexpr int kMaxConnections = 16;
inline constexpr int kIdleConnectionSeconds = 10;
inline constexpr int kMaxRequestsPerSecond = 50;
inline constexpr size_t kMaxPhoneNameLength = 64;   // characters
inline constexpr size_t kMaxButtonNameLength = 256;  // characters, remotes and buttons

// The parts of a request the API looks at; a header the request lacks is nothing.
struct HttpRequest {
  std::string method;
  std::string path;  // without the query
  std::optional<std::string> host;
  std::optional<std::string> origin;
  std::optional<std::string> authorization;
  std::optional<std::string> content_type;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Type, Retry-After, ...
  std::string body;

  // The value of a header, nothing when it is not set.
  std::optional<std::string> Header(const std::string& name) const;
};

struct PhoneApiParts {
  PhonePairing& pairing;
  PhoneHost& host;
  PhoneClock& clock;
  std::string computer_name;  // as a Host header may name this PC (UTF-8)
  std::string page;           // the HTML of the page, UTF-8
};

class PhoneApi {
 public:
  explicit PhoneApi(PhoneApiParts parts) : parts_(std::move(parts)) {}

  HttpResponse Handle(const HttpRequest& request);

 private:
  HttpResponse Pair(const HttpRequest& request);
  HttpResponse Remotes();
  HttpResponse Press(const HttpRequest& request);
  // The refusal of a request that needs a token and does not have a valid one, or that comes
  // too fast; nothing when it may go on.
  std::optional<HttpResponse> Refusal(const HttpRequest& request);
  // Counts the request of that phone; false when it made kMaxRequestsPerSecond already in the
  // last second.
  bool WithinRate(const std::string& token_hash);

  PhoneApiParts parts_;
  std::mutex rate_mutex_;
  std::map<std::string, std::deque<int64_t>> recent_requests_;  // by token hash
};

}  // namespace zorvik
