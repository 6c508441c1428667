/*
 * Formats a double with std::to_chars at 15 significant digits, rewrites the exponent into the
 * suite's short "E" form and puts the caller's separator in place of the decimal point.
 */
#include "common/float_text.h"

#include <charconv>

namespace zorvik {

std::wstring FloatText(double value, wchar_t decimal_separator) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  // "1e+20" and "1e-05" are written "1E20" and "1E-5".
  if (const size_t e = text.find('e'); e != std::string::npos) {
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent[0] == '-';
    // Stripping signs and zeros can empty the exponent, as in "e+00", which then becomes "E0".
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    text = text.substr(0, e) + "E" + (negative ? "-" : "") + (exponent.empty() ? "0" : exponent);
  }
  std::wstring wide(text.begin(), text.end());
  for (auto& c : wide) {
    if (c == L'.') c = decimal_separator;
  }
  return wide;
}

}  // namespace zorvik
