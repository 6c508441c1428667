/*
 * Checks the header texts of a phone's request. Host must name this PC, either by its name or by
 * an IP literal, with an optional port. Origin must be plain http on that same host, and the
 * Bearer token is taken from the authorization. Case folding covers only ASCII letters, so other
 * bytes of a computer name must match exactly.
 */
#include "controller/core/phone/request_guard.h"

#include <algorithm>

namespace zorvik {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f'); }

bool IsPort(std::string_view text) {
  // The five-digit cap also keeps stoi in range; "65536" passes the digit test and fails the
  // bound.
  if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), IsDigit)) {
    return false;
  }
  return std::stoi(std::string(text)) <= 65535;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

// Four decimal numbers 0..255 without leading zeros (which some readers take for octal).
bool IsIpv4Literal(std::string_view text) {
  for (int part = 0; part < 4; ++part) {
    // The first three parts end at a dot and the last at the end: "1.2.3" runs out of dots and
    // "1.2.3.4.5" leaves a dot in the last part, so both fail.
    const size_t end = part < 3 ? text.find('.') : text.size();
    if (end == std::string_view::npos) return false;
    const std::string_view number = text.substr(0, end);
    if (number.empty() || number.size() > 3 || !std::all_of(number.begin(), number.end(), IsDigit) ||
        (number.size() > 1 && number[0] == '0') || std::stoi(std::string(number)) > 255) {
      return false;
    }
    text.remove_prefix(part < 3 ? end + 1 : end);
  }
  return text.empty();
}

// Eight groups of 1..4 hex digits, or fewer with one "::" standing for the missing ones; the
// last two groups may be an IPv4 literal.
bool IsIpv6Literal(std::string_view text) {
  const size_t gap = text.find("::");
  // A second "::" would leave the missing groups undefined, so "1::2::3" and ":::" fail.
  if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos) {
    return false;
  }
  int groups = 0;
  const auto count = [&](std::string_view part, bool ipv4_allowed) {
    if (part.empty()) return true;
    while (true) {
      const size_t colon = part.find(':');
      const std::string_view group = part.substr(0, colon);
      if (colon == std::string_view::npos && ipv4_allowed && IsIpv4Literal(group)) {
        groups += 2;
        return true;
      }
      if (group.empty() || group.size() > 4 || !std::all_of(group.begin(), group.end(), IsHexDigit)) {
        return false;
      }
      ++groups;
      if (colon == std::string_view::npos) return true;
      part.remove_prefix(colon + 1);
    }
  };
  if (gap == std::string_view::npos) return count(text, true) && groups == 8;
  // With a gap, fewer than eight groups must be written, since "::" stands for at least one.
  return count(text.substr(0, gap), false) && count(text.substr(gap + 2), true) && groups < 8;
}

bool IsAllowedHost(std::string_view host, std::string_view computer_name) {
  if (host.starts_with('[')) {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view rest = host.substr(close + 1);
    return IsIpv6Literal(host.substr(1, close - 1)) &&
           (rest.empty() || (rest[0] == ':' && IsPort(rest.substr(1))));
  }
  const size_t colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  if (colon != std::string_view::npos && !IsPort(host.substr(colon + 1))) return false;
  // An empty name, as in ":8080", matches neither an IPv4 literal nor the computer name.
  return IsIpv4Literal(name) || (!name.empty() && SameIgnoringCase(name, computer_name));
}

bool IsOwnOrigin(std::string_view origin, std::string_view host) {
  constexpr std::string_view kScheme = "http://";
  return origin.size() > kScheme.size() && SameIgnoringCase(origin.substr(0, kScheme.size()), kScheme) &&
         SameIgnoringCase(origin.substr(kScheme.size()), host);
}

std::optional<std::string_view> BearerToken(std::string_view authorization) {
  authorization = Trim(authorization);
  constexpr std::string_view kScheme = "bearer ";
  if (authorization.size() <= kScheme.size() ||
      !SameIgnoringCase(authorization.substr(0, kScheme.size()), kScheme)) {
    return std::nullopt;
  }
  // The view points into the caller's text and lives only as long as it: "Bearer  ab " gives "ab".
  const std::string_view token = Trim(authorization.substr(kScheme.size()));
  if (token.empty()) return std::nullopt;
  return token;
}

}  // namespace zorvik
