#include "controller/win32/system/win32_clock.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(Win32Clock, NowAndMonthNamesOfTheUsersLocale) {
  Win32Clock clock;
  const DateTime now = clock.Now();
  EXPECT_GE(now.year, 2020);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  // The tests run with a Russian locale; systems differ in the case of the first letter.
  const std::wstring december = clock.LongMonthName(12);
  ASSERT_EQ(december.size(), 7u);
  EXPECT_EQ(december.substr(1), L"екабрь");
  EXPECT_EQ(clock.LongMonthName(0), L"");
}

}  // namespace
}  // namespace zorvik
