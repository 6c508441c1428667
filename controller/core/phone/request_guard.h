// The checks a request to the phone server passes before anything else: a Host header that
// names the server by an IP literal or by this computer's name (a page that got its own domain
// name to resolve to this PC is refused: DNS rebinding), and an Origin, when the browser sends
// one, that is the server's own (another site open in the phone's browser may not press buttons).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// `host` is the Host header: an IPv4 literal, a bracketed IPv6 literal or the computer's name,
// each with an optional ":port". Names compare without regard to ASCII case.
bool IsAllowedHost(std::string_view host, std::string_view computer_name);

// True when `origin` is "http://" + host, compared without regard to ASCII case.
bool IsOwnOrigin(std::string_view origin, std::string_view host);

// The token of an "Authorization: Bearer <token>" header; nothing for any other header.
std::optional<std::string_view> BearerToken(std::string_view authorization);

bool IsIpv4Literal(std::string_view text);
bool IsIpv6Literal(std::string_view text);  // without the brackets

}  // namespace zorvik
