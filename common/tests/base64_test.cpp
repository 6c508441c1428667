#include "common/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {
namespace {

TEST(Base64, RoundTripsTheRfcVectors) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {"\xFB\xFF", "+/8="},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
  const std::pair<std::string, std::string> cases[] = {
      {"Zm9vY", ""},              // 5 characters
      {"Zm9", ""},                // not a multiple of 4
      {"Zm9vYg==Zm9v", "foob"},   // everything after "=" is ignored
      {"Zm9vY===", "foo"},        // "=" as second character of a group: nothing of it
      {"Zm9vYm=x", "foob"},       // third character: one byte
      {"Zm9vYmE!", "fooba"},      // fourth character: two bytes
      {"Zm\n9vYmFy", ""},         // a line break makes the length odd
      {"====", ""},
      {"Zg==", "f"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(Base64Decode(text), bytes) << text;
}

}  // namespace
}  // namespace zorvik
