#include "controller/win32/phone/bcrypt_random.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zorvik {
namespace {

// Two tokens' worth of bytes: filled (not left as they were) and different from each other.
TEST(BcryptRandom, FillsEveryByteAndNeverTheSameTwice) {
  BcryptRandom random;
  unsigned char first[32], second[32];
  std::memset(first, 0, sizeof first);
  std::memset(second, 0, sizeof second);
  ASSERT_TRUE(random.Fill(first, sizeof first));
  ASSERT_TRUE(random.Fill(second, sizeof second));
  const unsigned char zeros[32] = {};
  EXPECT_NE(std::memcmp(first, zeros, sizeof first), 0);
  EXPECT_NE(std::memcmp(first, second, sizeof first), 0);
}

}  // namespace
}  // namespace zorvik
