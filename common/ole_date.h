// Dates as OLE Automation stores them: a double counting days since 30 December 1899, with the
// time of day as the fraction. Before that day the whole part is negative while the fraction
// still counts forward (-1.25 is 29 December 1899, 06:00).
#pragma once

#include <optional>
#include <string>

namespace zorvik {

struct DateTime {
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
};

// The local date and time now.
DateTime LocalNow();

double ToOleDate(const DateTime& time);
// Rounded to the nearest second; nothing for a value that names no date of the years 100 to
// 9999 (and for infinities and NaNs).
std::optional<DateTime> FromOleDate(double date);

// "2024-03-07 09:05:00".
std::wstring DateTimeText(const DateTime& time);

}  // namespace zorvik
