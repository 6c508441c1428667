/*
 * Reads values out of dialog text and clicks: a signed 32-bit whole number, a version number in
 * its display form, and the icon pixel under a point of the enlarged icon. Both parsers first trim
 * blanks with Trimmed and take a leading sign with TakeSign, then read the digits themselves. Only
 * the whole-number parser rejects bad input; the version parser keeps whatever number it finds at
 * the start.
 */
#include "maker/core/dialog_fields.h"

#include <cmath>
#include <cwctype>
#include <limits>

namespace zorvik {
namespace {

constexpr std::wstring_view kBlanks = L" \t";

// Only space and tab count as blanks. An all-blank or empty text gives an empty view, so " 12\t"
// becomes "12" and " \t" becomes "".
std::wstring_view Trimmed(std::wstring_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Takes a leading "+" or "-" off `text`; true for "-".
bool TakeSign(std::wstring_view& text) {
  if (text.empty() || (text[0] != L'+' && text[0] != L'-')) return false;
  const bool negative = text[0] == L'-';
  text.remove_prefix(1);
  return negative;
}

bool EndsWithVer(std::wstring_view text) {
  if (text.size() < 3) return false;
  const std::wstring_view end = text.substr(text.size() - 3);
  return std::towlower(end[0]) == L'v' && std::towlower(end[1]) == L'e' &&
         std::towlower(end[2]) == L'r';
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::wstring_view text) {
  text = Trimmed(text);
  const bool negative = TakeSign(text);
  // This runs after the sign is taken off. Ten digits at most keep the int64 sum far from
  // overflow, so "99999999999" fails here while "9999999999" goes on to the range check.
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (wchar_t c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - L'0');
  }
  // The sign is applied before the range check, so "-2147483648" passes and "2147483648" fails.
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

double ParseVersionText(std::wstring_view text) {
  text = Trimmed(text);
  // "1,50ver" becomes "1,50". Blanks between the number and "ver" are trimmed too.
  if (EndsWithVer(text)) text = Trimmed(text.substr(0, text.size() - 3));
  const bool negative = TakeSign(text);
  // The digits as one whole number divided once, so that "2,35" reads as exactly as 2.35 can.
  constexpr int kMostDigits = 18;
  int64_t digits = 0;
  int count = 0, decimals = 0;
  bool after_separator = false;
  // The first "," or "." is skipped, and any other character ends the number. So "2,3.5" reads as
  // 2.3, and "ver" alone reads as 0. At most 18 digits are kept, which still fits an int64.
  for (wchar_t c : text) {
    if (!after_separator && (c == L',' || c == L'.')) {
      after_separator = true;
      continue;
    }
    if (!IsDigit(c)) break;
    if (count == kMostDigits) break;
    digits = digits * 10 + (c - L'0');
    ++count;
    if (after_separator) ++decimals;
  }
  const double value = static_cast<double>(digits) / std::pow(10.0, decimals);
  return negative ? -value : value;
}

std::optional<IconPixel> IconPixelAt(int x, int y) {
  constexpr int kSide = kIconSide * kIconZoom;
  // The enlarged side is 16 × 24 = 384. The point x=383 gives pixel 15, while x=384 or any
  // negative value gives nothing.
  if (x < 0 || y < 0 || x >= kSide || y >= kSide) return std::nullopt;
  return IconPixel{x / kIconZoom, y / kIconZoom};
}

}  // namespace zorvik
