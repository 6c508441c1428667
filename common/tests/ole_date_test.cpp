/*
 * Checks conversion between DateTime values and OLE dates. An OLE date counts days from
 * 1899-12-30, with the time of day as the fraction, so noon on 2024-03-07 is 45358.5. Conversion
 * back rounds to the second and refuses values that name no date.
 */
#include "common/ole_date.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik {
namespace {

TEST(OleDate, KnownDates) {
  struct Case {
    DateTime time;
    double date;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},    {{1900, 1, 1, 0, 0, 0}, 2.0},
      {{2024, 3, 7, 12, 0, 0}, 45358.5}, {{2024, 3, 7, 18, 0, 0}, 45358.75},
      {{1899, 12, 29, 6, 0, 0}, -1.25},  // before the epoch the fraction counts forward
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ToOleDate(c.time), c.date) << DateTimeText(c.time).size();
    EXPECT_EQ(FromOleDate(c.date), c.time) << c.date;
  }
}

TEST(OleDate, RoundsToTheSecondAndRefusesWhatNamesNoDate) {
  // Adding 0.4 s to 23:59:59 rounds down to the same second. In contrast, 45358.99999999 is under
  // a millisecond before midnight and rounds up into the next day.
  EXPECT_EQ(FromOleDate(ToOleDate({2007, 1, 2, 23, 59, 59}) + 0.4 / 86400),
            (DateTime{2007, 1, 2, 23, 59, 59}));
  EXPECT_EQ(FromOleDate(45358.99999999), (DateTime{2024, 3, 8, 0, 0, 0}));
  // NaN, infinity and values far outside the calendar give nullopt instead of a wrapped date.
  EXPECT_EQ(FromOleDate(std::nan("")), std::nullopt);
  EXPECT_EQ(FromOleDate(HUGE_VAL), std::nullopt);
  EXPECT_EQ(FromOleDate(1e18), std::nullopt);
  EXPECT_EQ(FromOleDate(-1e7), std::nullopt);
  EXPECT_EQ(DateTimeText({2024, 3, 7, 9, 5, 0}), L"2024-03-07 09:05:00");
}

}  // namespace
}  // namespace zorvik
