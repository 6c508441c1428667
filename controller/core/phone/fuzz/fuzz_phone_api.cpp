// Arbitrary bytes as a request to the phone API: method, path, Host, Origin, Authorization and
// Content-Type, one a line (an empty line is a missing header; an Authorization of "T" is the
// valid token of a paired phone), then the body. Whatever comes, the API answers with a status
// it knows, refuses a foreign Host or Origin, hands a press over only with a 204, and answers
// in JSON everywhere but the page.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/testing/fake_registry.h"
#include "common/testing/scripted_random.h"
#include "controller/core/phone/phone_api.h"
#include "controller/core/phone/request_guard.h"
#include "controller/core/phone/tests/phone_fakes.h"

namespace {

using namespace zorvik;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

struct World {
  World() {
    host.snapshot = PhoneSnapshot{{{L"Телефон", {{L"KEY_OK", L"Описание"}}}}, 0};
    token = pairing.Pair(pairing.NewCode(), L"Fuzz").token;
  }

  FakeRegistry registry;
  FakePhoneClock clock;
  ScriptedRandom codes{{123456}};
  CountingSecureRandom bytes;
  RecordingPhoneHost host;
  PhonePairing pairing{registry, clock, codes, bytes};
  PhoneApi api{{pairing, host, clock, "Desktop-7", "<html></html>"}};
  std::string token;
};

std::string_view NextLine(std::string_view& data) {
  const size_t end = data.find('\n');
  const std::string_view line = data.substr(0, end);
  data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
  return line;
}

std::optional<std::string> Header(std::string_view line) {
  if (line.empty()) return std::nullopt;
  return std::string(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  world.clock.milliseconds += 1000;  // a new second: the rate limit lets the next request in
  world.pairing.NewCode();           // "123456" pairs

  std::string_view input(reinterpret_cast<const char*>(data), size);
  HttpRequest request;
  request.method = NextLine(input);
  request.path = NextLine(input);
  request.host = Header(NextLine(input));
  request.origin = Header(NextLine(input));
  request.authorization = Header(NextLine(input));
  if (request.authorization == "T") request.authorization = "Bearer " + world.token;
  request.content_type = Header(NextLine(input));
  request.body = input;

  const size_t presses = world.host.presses.size();
  const HttpResponse response = world.api.Handle(request);

  static const std::set<int> kStatuses = {200, 204, 400, 401, 403, 404, 405, 413, 415, 429, 503};
  Check(kStatuses.contains(response.status));
  const bool foreign = !request.host || !IsAllowedHost(*request.host, "Desktop-7") ||
                       (request.origin && !IsOwnOrigin(*request.origin, *request.host));
  Check(!foreign || response.status >= 400);
  Check(world.host.presses.size() == presses + (response.status == 204 ? 1 : 0));
  if (response.status == 204) Check(world.host.presses.back().source == PressSource::kPhone);
  if (response.status != 204 && request.path != "/") {
    Check(!nlohmann::json::parse(response.body, nullptr, false).is_discarded());
  }

  // Phones the input paired are revoked again, so the world stays the same size.
  while (world.pairing.Phones().size() > 1) world.pairing.Revoke(1);
  return 0;
}
