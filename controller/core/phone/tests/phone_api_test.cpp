/*
 * Drives PhoneApi::Handle with hand-built HttpRequest values against fakes: a pairing on a fake
 * registry with scripted codes and counting random bytes, a host that records presses, and a clock
 * moved by hand. The fixture pairs once with the first scripted code, so each test starts with a
 * valid bearer token. Request builds a request carrying that token and the server's own Host, and
 * each test changes only what it needs. Responses are checked by status, by headers and, for
 * presses, by what reached the host.
 */
#include "controller/core/phone/phone_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/testing/fake_registry.h"
#include "common/testing/scripted_random.h"
#include "controller/core/phone/tests/phone_fakes.h"

namespace zorvik {
namespace {

using Json = nlohmann::json;

constexpr char kHost[] = "192.168.1.5:8766";
const std::string kPagePath = "/";

class PhoneApiTest : public ::testing::Test {
 protected:
  PhoneApiTest() {
    // The snapshot's scenario is 1 here; the remotes list reports it as 2.
    host.snapshot = PhoneSnapshot{{{L"Телефон", {{L"KEY_OK", L"Открыть \" notepad.exe \""},
                                                 {L"KEY_UP", L""}}},
                                   {L"RC-5", {{L"Mute", L""}}}},
                                  1};
    token = Paired();
  }

  // Pairs through the API rather than through the pairing object, and returns the token from the
  // 200 answer. Each call uses up the next scripted code.
  std::string Paired() {
    return Json::parse(Handle(PairRequest(pairing.NewCode())).body)["token"];
  }

  HttpRequest Request(std::string method, std::string path, std::string body = {}) {
    HttpRequest request{std::move(method), std::move(path), kHost, {}, "Bearer " + token, {},
                        std::move(body)};
    // Content-Type is set only when there is a body. So GET cases carry none, while a case that
    // later empties the body keeps application/json.
    if (!request.body.empty()) request.content_type = "application/json";
    return request;
  }
  HttpRequest PressRequest(const std::string& body) { return Request("POST", "/api/press", body); }
  HttpRequest PairRequest(const std::string& pin) {
    HttpRequest request = Request("POST", "/api/pair", Json{{"pin", pin}, {"name", "Pixel"}}.dump());
    // Pairing needs no token, so this request goes without Authorization.
    request.authorization.reset();
    return request;
  }
  HttpResponse Handle(const HttpRequest& request) { return api.Handle(request); }

  FakeRegistry registry;
  FakePhoneClock clock;
  // The constructor's pairing takes the first code, so tests that pair again get 222222 and then
  // 333333.
  ScriptedRandom codes{{111111, 222222, 333333}};
  CountingSecureRandom bytes;
  RecordingPhoneHost host;
  PhonePairing pairing{registry, clock, codes, bytes};
  // The computer name Desktop-7 lets the Host DESKTOP-7:8766 pass by case-insensitive comparison.
  // The HTML text is what GET / returns.
  PhoneApi api{{pairing, host, clock, "Desktop-7", "<html>Пульт</html>"}};
  std::string token;
};

const char kGoodPress[] = R"({"remote":"Телефон","button":"KEY_OK","repeat":3})";

// One request changed in one way each, and the status it must get. Only a press that passes
// every check reaches the program.
TEST_F(PhoneApiTest, EveryRequestGetsItsStatus) {
  struct Case {
    const char* what;
    std::function<void(HttpRequest&)> change;
    int status;
  };
  const auto press_body = [](std::string body) {
    return [body](HttpRequest& r) { r.body = body; };
  };
  // Notes on the cases. The page case starts from an empty request, so the page needs no token and
  // no body. "another scheme" keeps the token and only swaps the 7 characters "Bearer " for "Basic
  // ". The NUL path is 11 bytes, so the NUL is part of the compared path. The 4 KiB case pads the
  // good JSON with trailing spaces, which still parse. repeat must be a JSON number within signed
  // 32-bit range, and -1, 1.5 and "3" are refused.
  const Case cases[] = {
      {"a good press", [](HttpRequest&) {}, 204},
      {"the page", [](HttpRequest& r) { r = HttpRequest{}; r.method = "GET"; r.path = kPagePath; r.host = kHost; }, 200},
      {"the page posted to", [](HttpRequest& r) { r.path = kPagePath; }, 405},
      {"the remotes", [](HttpRequest& r) { r.method = "GET"; r.path = "/api/remotes"; }, 200},
      {"the remotes without a token",
       [](HttpRequest& r) { r.method = "GET"; r.path = "/api/remotes"; r.authorization.reset(); }, 401},
      {"no token", [](HttpRequest& r) { r.authorization.reset(); }, 401},
      {"a wrong token", [](HttpRequest& r) { r.authorization = "Bearer 0123"; }, 401},
      {"another scheme", [](HttpRequest& r) { r.authorization = "Basic " + r.authorization->substr(7); }, 401},
      {"a foreign Origin", [](HttpRequest& r) { r.origin = "http://evil.example"; }, 403},
      {"an Origin of null", [](HttpRequest& r) { r.origin = "null"; }, 403},
      {"the own Origin", [](HttpRequest& r) { r.origin = "http://192.168.1.5:8766"; }, 204},
      {"a rebinding Host", [](HttpRequest& r) { r.host = "evil.example:8766"; }, 403},
      {"the computer's name", [](HttpRequest& r) { r.host = "DESKTOP-7:8766"; }, 204},
      {"an IPv6 Host", [](HttpRequest& r) { r.host = "[fe80::1]:8766"; }, 204},
      {"no Host", [](HttpRequest& r) { r.host.reset(); }, 400},
      {"an unknown path", [](HttpRequest& r) { r.path = "/api/settings"; }, 404},
      {"a path with a NUL", [](HttpRequest& r) { r.path = std::string("/api/press\0", 11); }, 404},
      {"a press by GET", [](HttpRequest& r) { r.method = "GET"; }, 405},
      {"a lower-case method", [](HttpRequest& r) { r.method = "post"; }, 405},
      {"a body over 4 KiB", [](HttpRequest& r) { r.body.resize(kMaxRequestBody + 1, ' '); }, 413},
      {"a body of 4 KiB", [](HttpRequest& r) { r.body.resize(kMaxRequestBody, ' '); }, 204},
      {"no Content-Type", [](HttpRequest& r) { r.content_type.reset(); }, 415},
      {"a form", [](HttpRequest& r) { r.content_type = "text/plain"; }, 415},
      {"JSON with charset", [](HttpRequest& r) { r.content_type = "Application/JSON; charset=utf-8"; },
       204},
      {"bad JSON", press_body(R"({"remote":"Телефон")"), 400},
      {"an empty body", press_body(""), 400},
      {"an array", press_body(R"(["Телефон","KEY_OK"])"), 400},
      {"invalid UTF-8", press_body("{\"remote\":\"\xD0\",\"button\":\"KEY_OK\"}"), 400},
      {"a NUL in a name", press_body(R"({"remote":"Телефон","button":"KEY_OK\u0000"})"), 400},
      {"a raw NUL", press_body(std::string(R"({"remote":"Телефон","button":"KEY_OK)") + '\0' + "\"}"),
       400},
      {"a number for a name", press_body(R"({"remote":5,"button":"KEY_OK"})"), 400},
      {"no button", press_body(R"({"remote":"Телефон"})"), 400},
      {"an empty button", press_body(R"({"remote":"Телефон","button":""})"), 400},
      {"no repeat", press_body(R"({"remote":"Телефон","button":"KEY_OK"})"), 204},
      {"the largest repeat",
       press_body(R"({"remote":"Телефон","button":"KEY_OK","repeat":2147483647})"), 204},
      {"a repeat past int32",
       press_body(R"({"remote":"Телефон","button":"KEY_OK","repeat":2147483648})"), 400},
      {"a huge repeat",
       press_body(R"({"remote":"Телефон","button":"KEY_OK","repeat":99999999999999999999999})"), 400},
      {"a repeat of 1e400", press_body(R"({"remote":"Телефон","button":"KEY_OK","repeat":1e400})"),
       400},
      {"a negative repeat", press_body(R"({"remote":"Телефон","button":"KEY_OK","repeat":-1})"), 400},
      {"a fraction", press_body(R"({"remote":"Телефон","button":"KEY_OK","repeat":1.5})"), 400},
      {"a repeat as text", press_body(R"({"remote":"Телефон","button":"KEY_OK","repeat":"3"})"), 400},
      {"an unknown button", press_body(R"({"remote":"Телефон","button":"KEY_RED"})"), 404},
      {"an unknown remote", press_body(R"({"remote":"Sony","button":"KEY_OK"})"), 404},
      {"a pairing by GET", [](HttpRequest& r) { r.method = "GET"; r.path = "/api/pair"; }, 405},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.presses.clear();
    // Every case starts from the good press with the fixture's token, so each status comes from
    // that case's one change alone.
    HttpRequest request = PressRequest(kGoodPress);
    c.change(request);
    const HttpResponse response = Handle(request);
    EXPECT_EQ(response.status, c.status);
    // Only a 204 may leave a press with the host. Every other status must leave none, including
    // the 200s for the page and the remotes.
    const bool pressed = c.status == 204;
    EXPECT_EQ(host.presses.size(), pressed ? 1u : 0u);
    // All errors take one form. parse with exceptions off gives a discarded value for a body that
    // is not JSON, so such a body fails the contains check instead of throwing.
    if (response.status >= 400) {
      EXPECT_EQ(response.Header("Content-Type"), "application/json; charset=utf-8");
      EXPECT_TRUE(Json::parse(response.body, nullptr, false).contains("error")) << response.body;
    }
  }
}

TEST_F(PhoneApiTest, APressIsHandedOverAsThePhonesWithItsRepeat) {
  const HttpResponse response = Handle(PressRequest(kGoodPress));
  EXPECT_EQ(response.status, 204);
  EXPECT_TRUE(response.body.empty());
  // The source is set to kPhone, and the repeat of 3 is passed on.
  EXPECT_EQ(host.presses,
            (std::vector<ButtonPress>{{L"Телефон", L"KEY_OK", 3, PressSource::kPhone}}));

  // HandOver now reports kUnavailable, which the API answers with 503.
  host.available = false;
  EXPECT_EQ(Handle(PressRequest(kGoodPress)).status, 503);
}

TEST_F(PhoneApiTest, RemotesListNamesDescriptionsAndTheScenarioFromOne) {
  const HttpResponse response = Handle(Request("GET", "/api/remotes"));
  ASSERT_EQ(response.status, 200);
  EXPECT_EQ(response.Header("Cache-Control"), "no-store");
  // Descriptions go out as plain text, with their quotes escaped by JSON.
  EXPECT_EQ(Json::parse(response.body), Json::parse(R"({"scenario":2,"remotes":[
      {"name":"Телефон","buttons":[{"name":"KEY_OK","description":"Открыть \" notepad.exe \""},
                                   {"name":"KEY_UP","description":""}]},
      {"name":"RC-5","buttons":[{"name":"Mute","description":""}]}]})"));

  // With no snapshot there is nothing to list, so the answer is 503 rather than an empty list.
  host.snapshot.reset();
  EXPECT_EQ(Handle(Request("GET", "/api/remotes")).status, 503);
}

TEST_F(PhoneApiTest, PairingGivesATokenForTheRightCodeOnly) {
  // The host counts one PhonePaired call per successful pairing.
  EXPECT_EQ(host.pairings, 1) << "the fixture's pairing";
  const std::string code = pairing.NewCode();
  EXPECT_EQ(Handle(PairRequest("000000")).status, 403);
  const HttpResponse paired = Handle(PairRequest(code));
  ASSERT_EQ(paired.status, 200);
  const std::string new_token = Json::parse(paired.body)["token"];
  EXPECT_EQ(host.pairings, 2);
  EXPECT_EQ(Handle(PairRequest(code)).status, 403) << "a code pairs once";

  token = new_token;
  EXPECT_EQ(Handle(PressRequest(kGoodPress)).status, 204);
  EXPECT_EQ(pairing.Phones().back().name, L"Pixel");

  // These bodies get 400 before any code is compared. Counted as wrong codes, they and the two
  // wrong codes above would pass the lock limit, yet the pairing at the end still gets 200.
  for (const char* body : {R"({"pin":"12345"})", R"({"pin":123456})", R"({"pin":"12345a"})",
                           R"({"name":"Pixel"})", R"({"pin":"123456","name":""})",
                           R"({"pin":"123456","name":"a\u0001b"})", R"({"pin":"123456","name":7})"}) {
    HttpRequest request = PairRequest("000000");
    request.body = body;
    EXPECT_EQ(Handle(request).status, 400) << body;
  }
  // NewCode returns 333333 here, the third scripted code, which the bodies below use.
  HttpRequest long_name = PairRequest(pairing.NewCode());
  long_name.body = Json{{"pin", "333333"}, {"name", std::string(kMaxPhoneNameLength + 1, 'x')}}.dump();
  EXPECT_EQ(Handle(long_name).status, 400);
  long_name.body = Json{{"pin", "333333"}}.dump();
  EXPECT_EQ(Handle(long_name).status, 200) << "without a name";
  // A pairing sent without a name stores Телефон as the phone's name.
  EXPECT_EQ(pairing.Phones().back().name, L"Телефон");
}

TEST_F(PhoneApiTest, WrongCodesLockPairingWithRetryAfter) {
  const std::string code = pairing.NewCode();
  // NewCode gave 222222, which is only tried once the lock is in place.
  for (int i = 0; i < kWrongCodesBeforeLock; ++i) EXPECT_EQ(Handle(PairRequest("000000")).status, 403);
  // 20.5 s into the 60 s lock leaves 39.5 s, which Retry-After rounds up to 40.
  clock.milliseconds += 20500;
  const HttpResponse locked = Handle(PairRequest(code));
  EXPECT_EQ(locked.status, 429);
  EXPECT_EQ(locked.Header("Retry-After"), "40");
  clock.milliseconds += 40000;
  // 60.5 s after the lock began it has ended, and the code issued before it still pairs.
  EXPECT_EQ(Handle(PairRequest(code)).status, 200);
}

TEST_F(PhoneApiTest, ARevokedPhoneGets401) {
  // Index 0 is the fixture's phone, the only one paired.
  ASSERT_TRUE(pairing.Revoke(0));
  EXPECT_EQ(Handle(PressRequest(kGoodPress)).status, 401);
  EXPECT_EQ(Handle(Request("GET", "/api/remotes")).status, 401);
  EXPECT_TRUE(host.presses.empty());
}

// Fifty requests of a phone in any second; the rest get 429 and are not acted on, while
// another phone is not held back.
TEST_F(PhoneApiTest, APhoneOverFiftyRequestsASecondGets429) {
  // A second phone, paired through the API, shows that the limit is counted per token.
  const std::string first = token, second = Paired();
  token = first;
  for (int i = 0; i < kMaxRequestsPerSecond; ++i) {
    // Adds 0 and 1 in turn, so the accepted requests run from the start to 25 ms later.
    clock.milliseconds += i % 2;
    ASSERT_EQ(Handle(PressRequest(kGoodPress)).status, 204) << i;
  }
  // The limit covers every path. A GET of the remotes is refused like a press, with Retry-After 1.
  const HttpResponse refused = Handle(Request("GET", "/api/remotes"));
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.Header("Retry-After"), "1");
  EXPECT_EQ(Handle(PressRequest(kGoodPress)).status, 429);
  // The refused requests were not handed over.
  EXPECT_EQ(host.presses.size(), static_cast<size_t>(kMaxRequestsPerSecond));

  token = second;
  EXPECT_EQ(Handle(PressRequest(kGoodPress)).status, 204);

  token = first;
  clock.milliseconds += 975;  // the first request is a second old; the second is not
  // Only the request made at +0 ms has left the window, freeing one slot. If the two refused
  // requests had counted, the window would still be full and this would be 429.
  EXPECT_EQ(Handle(PressRequest(kGoodPress)).status, 204);
  EXPECT_EQ(Handle(PressRequest(kGoodPress)).status, 429);
}

}  // namespace
}  // namespace zorvik
