/*
 * Checks the request guard's three helpers against tables of inputs. The first table covers the
 * Host header: it accepts IPv4 literals and bracketed IPv6 literals with an optional port, and the
 * computer's own name compared without regard to case. The other tests check that an Origin must
 * equal the server's own, and that a token is taken only from a well-formed bearer header. Every
 * failed expectation prints its input, so the failing row is named.
 */
#include "controller/core/phone/request_guard.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(RequestGuard, HostMustBeAnIpLiteralOrThisComputersName) {
  const std::pair<const char*, bool> cases[] = {
      {"192.168.1.5:8766", true},  {"192.168.1.5", true},     {"0.0.0.0", true},
      {"255.255.255.255:1", true}, {"desktop-7:8766", true},  {"DESKTOP-7", true},
      {"[::1]:8766", true},        {"[::]", true},            {"[fe80::1:2]:80", true},
      {"[::ffff:10.0.0.1]", true}, {"[1:2:3:4:5:6:7:8]", true}, {"[1:2:3:4:5:6:7::]", true},
      {"evil.example:8766", false},       // DNS rebinding
      {"desktop-7.evil.example", false},  {"desktop-7x", false},     {"localhost", false},
      {"256.1.1.1", false},        {"1.2.3", false},          {"1.2.3.4.5", false},
      {"01.2.3.4", false},         {"1.2.3.4:", false},       {"1.2.3.4:65536", false},
      {"1.2.3.4:80x", false},      {"1.2.3.4:80:80", false},  {"::1", false},
      {"[::1", false},             {"[::1]8766", false},      {"[1::2::3]", false},
      {"[1:2:3:4:5:6:7:8:9]", false}, {"[12345::]", false},   {"[::g]", false},
      {"[1:2:3:4:5:6:7]", false},  {"[:1::]", false},         {"[::1%25eth0]", false},
      {"", false},                 {":8766", false},
  };
  for (const auto& [host, allowed] : cases) {
    EXPECT_EQ(IsAllowedHost(host, "Desktop-7"), allowed) << host;
  }
  // The explicit length 8 keeps the trailing NUL, which a plain C string would cut off before it
  // reached the guard.
  EXPECT_FALSE(IsAllowedHost(std::string_view("1.2.3.4\0", 8), "Desktop-7")) << "NUL inside";
  // With an empty computer name even an empty host is refused, so no name match can come from an
  // unknown name.
  EXPECT_FALSE(IsAllowedHost("", "")) << "an unknown computer name matches nothing";
}

TEST(RequestGuard, OriginMustBeTheServersOwn) {
  EXPECT_TRUE(IsOwnOrigin("http://192.168.1.5:8766", "192.168.1.5:8766"));
  EXPECT_TRUE(IsOwnOrigin("HTTP://Desktop-7:8766", "desktop-7:8766"));
  // A missing port, another scheme, a trailing slash, the literal "null" and a bare scheme are all
  // refused.
  for (const char* origin : {"http://192.168.1.5", "https://192.168.1.5:8766", "null",
                             "http://evil.example", "http://192.168.1.5:8766/", "",
                             "http://"}) {
    EXPECT_FALSE(IsOwnOrigin(origin, "192.168.1.5:8766")) << origin;
  }
}

TEST(RequestGuard, BearerTokenIsTakenFromItsHeaderOnly) {
  EXPECT_EQ(BearerToken("Bearer abc123"), "abc123");
  // The scheme word is matched without regard to case, and blanks around the token are dropped.
  EXPECT_EQ(BearerToken("bearer   abc123 "), "abc123");
  for (const char* header : {"Basic abc123", "Bearer", "Bearer ", "Bearerabc123", "abc123", ""}) {
    EXPECT_EQ(BearerToken(header), std::nullopt) << header;
  }
}

}  // namespace
}  // namespace zorvik
