/*
 * Routes a phone's HTTP request to the page or to one of three JSON endpoints. Handle first
 * refuses a missing or foreign Host, a foreign Origin or an oversized body, then matches the exact
 * path and method. /api/remotes and /api/press also need a bearer token that the pairing
 * authorizes and room in that token's one-second request window. Pairing trades a six-digit code
 * and an optional name for a token. A press hands a remote and button name to the host. Every
 * error answer is a JSON object with an "error" text.
 */
#include "controller/core/phone/phone_api.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "common/file_paths.h"
#include "controller/core/phone/request_guard.h"

namespace zorvik {
namespace {

using Json = nlohmann::json;

constexpr char kJsonType[] = "application/json; charset=utf-8";
// Given to a phone whose pairing request has no "name" field.
constexpr wchar_t kDefaultPhoneName[] = L"Телефон";

// With the replace handler, invalid UTF-8 in a string is written as a replacement character
// instead of throwing. Every JSON answer, the token included, is marked no-store.
HttpResponse JsonResponse(int status, const Json& body) {
  return {status,
          {{"Content-Type", kJsonType}, {"Cache-Control", "no-store"}},
          body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

HttpResponse Error(int status, const char* text) { return JsonResponse(status, {{"error", text}}); }

// The 405 answer names the one method the path accepts in its Allow header.
HttpResponse MethodNotAllowed(const char* allowed) {
  HttpResponse response = Error(405, "Метод не поддерживается");
  response.headers.emplace_back("Allow", allowed);
  return response;
}

// Only ASCII letters change; bytes of other characters pass unchanged.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// "application/json", with any parameters (charset) after a ";".
bool IsJsonType(const std::optional<std::string>& content_type) {
  if (!content_type) return false;
  // For example "Application/JSON ; charset=utf-8" is cut at ";" and lowered to "application/json
  // ", and its space is then removed. Without a ";" the whole value is compared.
  std::string type = LowerAscii(content_type->substr(0, content_type->find(';')));
  std::erase_if(type, [](char c) { return c == ' ' || c == '\t'; });
  return type == "application/json";
}

// The body as a JSON object; nothing for anything else (the parser checks the UTF-8 too).
std::optional<Json> JsonObject(const std::string& body) {
  // Parsing without exceptions turns any syntax or UTF-8 error into a discarded value.
  Json json = Json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

// A name field: a string of 1..max_length characters with no control characters (NUL
// included). Nothing when it is missing, of another type or not such a string.
std::optional<std::wstring> NameField(const Json& object, const char* key, size_t max_length) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  // The length limit counts wide characters after conversion, not UTF-8 bytes.
  const std::wstring name = FromUtf8(found->get_ref<const std::string&>());
  if (name.empty() || name.size() > max_length ||
      std::any_of(name.begin(), name.end(), [](wchar_t c) { return c < 0x20 || c == 0x7F; })) {
    return std::nullopt;
  }
  return name;
}

// A whole number 0..INT_MAX. The parser reads a non-negative whole number as unsigned, a
// negative one as signed, and anything with a fraction, an exponent or too many digits as a
// float.
std::optional<int> RepeatCount(const Json& field) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Examples: 3 gives 3, while -1, 1.0 and 2147483648 each give nothing.
  if (field.is_number_unsigned() && field.get<uint64_t>() <= static_cast<uint64_t>(kMax)) {
    return static_cast<int>(field.get<uint64_t>());
  }
  return std::nullopt;
}

Json ToJson(const PhoneSnapshot& snapshot) {
  Json remotes = Json::array();
  for (const PhoneRemote& remote : snapshot.remotes) {
    Json buttons = Json::array();
    for (const PhoneButton& button : remote.buttons) {
      buttons.push_back({{"name", ToUtf8(button.name)},
                         {"description", ToUtf8(button.description)}});
    }
    remotes.push_back({{"name", ToUtf8(remote.name)}, {"buttons", std::move(buttons)}});
  }
  // The scenario index is sent counted from 1, so index 0 goes out as 1.
  return {{"scenario", snapshot.scenario + 1}, {"remotes", std::move(remotes)}};
}

}  // namespace

// Names are compared without ASCII case, and the first match wins.
std::optional<std::string> HttpResponse::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (LowerAscii(key) == LowerAscii(name)) return value;
  }
  return std::nullopt;
}

HttpResponse PhoneApi::Handle(const HttpRequest& request) {
  if (!request.host) return Error(400, "Нет заголовка Host");
  if (!IsAllowedHost(*request.host, parts_.computer_name)) return Error(403, "Чужой адрес");
  // The Origin is compared with the request's own Host, which has already been found allowed.
  if (request.origin && !IsOwnOrigin(*request.origin, *request.host)) {
    return Error(403, "Чужой сайт");
  }
  // The size limit comes before routing, so it holds for every path and method.
  if (request.body.size() > kMaxRequestBody) return Error(413, "Слишком большой запрос");

  // The page needs no token.
  if (request.path == "/") {
    if (request.method != "GET") return MethodNotAllowed("GET");
    return {200, {{"Content-Type", "text/html; charset=utf-8"}}, parts_.page};
  }
  if (request.path == "/api/pair") {
    if (request.method != "POST") return MethodNotAllowed("POST");
    // Pairing needs no token and no request window; repeated wrong codes are met by the pairing's
    // own lock, answered below as 429.
    return Pair(request);
  }
  if (request.path == "/api/remotes") {
    if (request.method != "GET") return MethodNotAllowed("GET");
    if (auto refusal = Refusal(request)) return *refusal;
    return Remotes();
  }
  if (request.path == "/api/press") {
    if (request.method != "POST") return MethodNotAllowed("POST");
    if (auto refusal = Refusal(request)) return *refusal;
    return Press(request);
  }
  return Error(404, "Нет такой страницы");
}

std::optional<HttpResponse> PhoneApi::Refusal(const HttpRequest& request) {
  // A missing header, a value that is not a bearer token and an unknown token all end in the same
  // 401.
  const std::optional<std::string_view> token =
      request.authorization ? BearerToken(*request.authorization) : std::nullopt;
  const std::optional<std::string> hash = token ? parts_.pairing.Authorize(*token) : std::nullopt;
  if (!hash) {
    HttpResponse response = Error(401, "Телефон не подключён");
    response.headers.emplace_back("WWW-Authenticate", "Bearer");
    return response;
  }
  if (!WithinRate(*hash)) {
    HttpResponse response = Error(429, "Слишком много запросов");
    response.headers.emplace_back("Retry-After", "1");
    return response;
  }
  return std::nullopt;
}

// A sliding window per token hash. Times 1000 ms old or older are dropped first, then a request is
// refused while kMaxRequestsPerSecond remain. A refused request is not recorded, so it does not
// prolong the wait. The mutex guards the shared map across concurrent calls.
bool PhoneApi::WithinRate(const std::string& token_hash) {
  const int64_t now = parts_.clock.SteadyMilliseconds();
  std::lock_guard lock(rate_mutex_);
  std::deque<int64_t>& recent = recent_requests_[token_hash];
  while (!recent.empty() && now - recent.front() >= 1000) recent.pop_front();
  if (recent.size() >= static_cast<size_t>(kMaxRequestsPerSecond)) return false;
  recent.push_back(now);
  return true;
}

HttpResponse PhoneApi::Pair(const HttpRequest& request) {
  if (!IsJsonType(request.content_type)) return Error(415, "Нужен JSON");
  const std::optional<Json> json = JsonObject(request.body);
  if (!json) return Error(400, "Неверный JSON");
  const auto pin = json->find("pin");
  // The pin must be a JSON string of exactly six ASCII digits; the number 123456 or "12345a" is
  // refused.
  const bool six_digits = pin != json->end() && pin->is_string() &&
                          pin->get_ref<const std::string&>().size() == 6 &&
                          std::all_of(pin->get_ref<const std::string&>().begin(),
                                      pin->get_ref<const std::string&>().end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
  if (!six_digits) return Error(400, "Код - это шесть цифр");
  std::optional<std::wstring> name = kDefaultPhoneName;
  // A "name" that is present but not a valid string is refused rather than replaced by the
  // default.
  if (json->contains("name")) name = NameField(*json, "name", kMaxPhoneNameLength);
  if (!name) return Error(400, "Неверное имя телефона");

  const PairResult result = parts_.pairing.Pair(pin->get_ref<const std::string&>(), *name);
  switch (result.status) {
    case PairStatus::kPaired:
      // The host hears of a pairing only when it succeeded.
      parts_.host.PhonePaired();
      return JsonResponse(200, {{"token", result.token}});
    case PairStatus::kWrongCode:
      return Error(403, "Неверный или устаревший код");
    case PairStatus::kLocked: {
      HttpResponse response = Error(429, "Слишком много неверных кодов. Подождите");
      response.headers.emplace_back("Retry-After", std::to_string(result.retry_after_seconds));
      return response;
    }
    case PairStatus::kNoGenerator:
      break;
  }
  return Error(503, "Не удалось создать ключ");
}

HttpResponse PhoneApi::Remotes() {
  const std::optional<PhoneSnapshot> snapshot = parts_.host.Snapshot();
  if (!snapshot) return Error(503, "Программа не отвечает");
  return JsonResponse(200, ToJson(*snapshot));
}

HttpResponse PhoneApi::Press(const HttpRequest& request) {
  if (!IsJsonType(request.content_type)) return Error(415, "Нужен JSON");
  const std::optional<Json> json = JsonObject(request.body);
  if (!json) return Error(400, "Неверный JSON");
  const std::optional<std::wstring> remote = NameField(*json, "remote", kMaxButtonNameLength);
  const std::optional<std::wstring> button = NameField(*json, "button", kMaxButtonNameLength);
  if (!remote || !button) return Error(400, "Неверное имя пульта или кнопки");
  const auto field = json->find("repeat");
  // A missing "repeat" means 0; one that is present must be a whole number 0..INT_MAX.
  const std::optional<int> repeat = field == json->end() ? 0 : RepeatCount(*field);
  if (!repeat) return Error(400, "Неверный номер повтора");

  // Only kHandedOver gives 204. Every other outcome reaches an error, kUnavailable through the 503
  // after the switch.
  switch (parts_.host.HandOver({*remote, *button, *repeat, PressSource::kPhone})) {
    case PressOutcome::kHandedOver:
      return {204, {{"Cache-Control", "no-store"}}, {}};
    case PressOutcome::kUnknownButton:
      return Error(404, "Нет такого пульта или кнопки");
    case PressOutcome::kUnavailable:
      break;
  }
  return Error(503, "Программа не отвечает");
}

}  // namespace zorvik
