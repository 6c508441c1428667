/*
 * Converts between DateTime fields and OLE Automation day counts by way of a count of days since 1
 * January 1970. DaysFromCivil and CivilFromDays map proleptic Gregorian dates to and from that
 * count, and kEpoch shifts it to 30 December 1899. ToOleDate adds the time of day as a fraction.
 * FromOleDate checks the range, splits the value into whole days and rounded seconds, then
 * rebuilds the date.
 */
#include "common/ole_date.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <cwchar>

namespace zorvik {
namespace {

// Days from 1 January 1970 of a date in the proleptic Gregorian calendar (H. Hinnant).
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February count as the last months of the previous year, so a leap day falls at the
  // end of a year; 2000-02-29 is computed in year 1999.
  year -= month <= 2;
  // Floor division for negative years: year -1 gives (-400)/400 = -1, not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  // Days are counted from 1 March: month 3 gives (0+2)/5 = 0, and month 1 gives (1530+2)/5 = 306.
  const int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // The offset makes 1970-01-01 come out as 0: year 1969, era 4, day of era 135080, 584388 +
  // 135080 - 719468 = 0.
  return era * 146097 + day_of_era - 719468;
}

void CivilFromDays(int64_t days, DateTime& time) {
  days += 719468;
  // Floor division again, so days before 0000-03-01 land in a negative era.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t month_index = (5 * day_of_year + 2) / 153;
  time.day = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
  // Month index 0 is March, so indices 10 and 11 are January and February.
  time.month = static_cast<int>(month_index < 10 ? month_index + 3 : month_index - 9);
  // Adds back the year that DaysFromCivil took from January and February.
  time.year = static_cast<int>(year_of_era + era * 400 + (time.month <= 2));
}

// Negative, because 1899 is before 1970; OLE days are days since 1970 minus kEpoch.
const int64_t kEpoch = DaysFromCivil(1899, 12, 30);
// 1 January 100 and 31 December 9999, the range OLE dates are defined for.
const int64_t kFirstDay = DaysFromCivil(100, 1, 1) - kEpoch;
const int64_t kLastDay = DaysFromCivil(9999, 12, 31) - kEpoch;

}  // namespace

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // When localtime fails, the default DateTime is returned, 1899-12-30 00:00:00, which is OLE date
  // 0.
  if (!local) return {};
  return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
          local->tm_hour,        local->tm_min,     local->tm_sec};
}

double ToOleDate(const DateTime& time) {
  const int64_t days = DaysFromCivil(time.year, time.month, time.day) - kEpoch;
  // For example, 06:00:00 gives 21600 / 86400 = 0.25.
  const double fraction = (time.hour * 3600 + time.minute * 60 + time.second) / 86400.0;
  // Before the epoch the fraction still counts forward from midnight.
  return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

std::optional<DateTime> FromOleDate(double date) {
  // The bounds allow one extra day on each side because a date on the first day with a time lies
  // up to 1 below kFirstDay; the exact check follows the rounding.
  if (!std::isfinite(date) || date < static_cast<double>(kFirstDay) - 1 ||
      date > static_cast<double>(kLastDay) + 1) {
    return std::nullopt;
  }
  // trunc rounds toward zero, so -1.25 gives day -1 and a fraction of 0.25, which is 06:00 on 29
  // December 1899.
  int64_t days = static_cast<int64_t>(std::trunc(date));
  // fabs is needed because negative dates subtract their forward-counting fraction.
  int64_t seconds = std::llround(std::fabs(date - static_cast<double>(days)) * 86400.0);
  if (seconds >= 86400) {  // rounded up to the next midnight (the time counts forward)
    seconds -= 86400;
    ++days;
  }
  // Only after rounding is it known whether the day really lies in the years 100 to 9999.
  if (days < kFirstDay || days > kLastDay) return std::nullopt;
  DateTime time;
  CivilFromDays(days + kEpoch, time);
  time.hour = static_cast<int>(seconds / 3600);
  time.minute = static_cast<int>(seconds / 60 % 60);
  time.second = static_cast<int>(seconds % 60);
  return time;
}

std::wstring DateTimeText(const DateTime& time) {
  wchar_t text[48];
  std::swprintf(text, 48, L"%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second);
  return text;
}

}  // namespace zorvik
