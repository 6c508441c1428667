/*
 * Checks the random source. Between draws stay inside their inclusive bounds and cover nearly all
 * of 1 to 200 within 4000 draws, and a one-value range returns that value. The system generator
 * fills two buffers that differ.
 */
#include "common/random_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace zorvik {
namespace {

TEST(RandomSource, DrawsStayInRangeAndCoverIt) {
  std::set<uint32_t> seen;
  for (int i = 0; i < 4000; ++i) {
    const uint32_t v = SystemRandom().Between(1, 200);
    ASSERT_GE(v, 1u);
    ASSERT_LE(v, 200u);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 190u);
  EXPECT_EQ(SystemRandom().Between(7, 7), 7u);
  // Only shows that asking for the full uint32 range runs; the result is not inspected.
  SystemRandom().Between(0, UINT32_MAX);
}

TEST(RandomSource, SystemGeneratorIsAvailable) {
  uint8_t a[32] = {}, b[32] = {};
  ASSERT_TRUE(FillSystemRandom(a, sizeof a));
  ASSERT_TRUE(FillSystemRandom(b, sizeof b));
  EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
}

}  // namespace
}  // namespace zorvik
