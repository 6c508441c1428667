/*
 * Gives the local wall-clock time and the user locale's long month names through the Win32 API.
 */
#include "controller/win32/system/win32_clock.h"

#include <windows.h>

namespace zorvik {

DateTime Win32Clock::Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::wstring Win32Clock::LongMonthName(int month) {
  if (month < 1 || month > 12) return {};
  wchar_t name[80] = {};
  // Month 12 selects LOCALE_SMONTHNAME1 + 11; a failed lookup returns an empty string.
  if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SMONTHNAME1 + (month - 1), name, 80)) return {};
  return name;
}

}  // namespace zorvik
