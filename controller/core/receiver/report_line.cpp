/*
 * Splits a report line at its first three blanks into code, repeat and button, and keeps the rest
 * as the remote name. The repeat field is read as hexadecimal and bounded by INT_MAX.
 */
#include "controller/core/receiver/report_line.h"

#include <climits>

#include "common/cp1251.h"

namespace zorvik {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Checking after each digit keeps the value within long long, since at most INT_MAX * 16 + 15 is
// reached; "7FFFFFFF" passes and "80000000" fails.
std::optional<int> ParseHexCount(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

std::optional<Report> ParseReportLine(std::string_view line) {
  std::string_view rest = line;
  std::string_view fields[3];  // code, repeat, button
  for (std::string_view& field : fields) {
    const size_t blank = rest.find(' ');
    // A missing blank leaves this field empty and `rest` unchanged; for example, "abc" gives an
    // empty code and no report.
    if (blank == std::string_view::npos) continue;
    field = rest.substr(0, blank);
    rest.remove_prefix(blank + 1);
  }
  const auto [code, repeat_field, button] = fields;
  if (code.empty()) return std::nullopt;
  const std::optional<int> repeat = ParseHexCount(repeat_field);
  if (!repeat) return std::nullopt;
  // Not a press of any button; the database would gain a nameless entry.
  if (button.empty() || rest.empty()) return std::nullopt;
  // The remote is everything after the third blank, a carriage return included.
  return Report{FromCp1251(rest), FromCp1251(button), *repeat};
}

}  // namespace zorvik
