/*
 * Builds and reads the 7-character fields of command strings: numbers padded with zeros on the
 * left with the sign kept first, and flags as one of two fixed words. Parsing accepts only an
 * optional sign followed by digits, and checks the range as it goes.
 */
#include "common/command_fields.h"

#include <limits>

namespace zorvik {

std::wstring PadField(std::wstring_view text, wchar_t fill, bool left) {
  const bool negative = !text.empty() && text.front() == L'-';
  if (negative) text.remove_prefix(1);
  std::wstring field(text);
  if (field.size() < kFieldWidth) {
    const std::wstring padding(kFieldWidth - field.size(), fill);
    field = left ? padding + field : field + padding;
    // The sign takes the place of the first fill character, so the field stays 7 wide: "5" pads to
    // "0000005", which becomes "-000005".
    if (negative) field[0] = L'-';
  } else if (negative) {
    field.insert(field.begin(), L'-');
  }
  return field;
}

std::wstring FlagField(bool flag) { return flag ? kTrueField : kFalseField; }

std::wstring NumberField(int64_t value) { return PadField(std::to_wstring(value), L'0', true); }

bool IsTrueField(std::wstring_view field) { return field == kTrueField; }

int FlagFieldValue(std::wstring_view field) { return IsTrueField(field) ? 1 : 0; }

std::optional<int32_t> ParseNumberField(std::wstring_view field) {
  bool negative = false;
  if (!field.empty() && (field.front() == L'-' || field.front() == L'+')) {
    negative = field.front() == L'-';
    field.remove_prefix(1);
  }
  if (field.empty()) return std::nullopt;
  int64_t value = 0;
  for (wchar_t c : field) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + (c - L'0');
    // Stops once past 2147483648, the one value above the int32 maximum that a minus sign still
    // brings into range; this also keeps long digit runs from overflowing the int64.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // A positive 2147483648 passed the loop only for the sake of "-2147483648", and is refused here.
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace zorvik
