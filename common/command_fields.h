// The fixed-width fields of command strings: every field is 7 characters, numbers padded with
// "0" on the left (a minus sign first), flags "TRUE___" or "FALSE__".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

inline constexpr size_t kFieldWidth = 7;
inline constexpr wchar_t kTrueField[] = L"TRUE___";
inline constexpr wchar_t kFalseField[] = L"FALSE__";

// Pads to 7 characters with `fill`, on the left when `left`, else on the right; a text of 7 or
// more characters is left as it is. A leading "-" is set aside first and then stands first:
// "-5" gives "-000005". A negative number too long for the field keeps every digit
// ("-1234567" stays whole) rather than losing one to the sign.
std::wstring PadField(std::wstring_view text, wchar_t fill, bool left);
std::wstring FlagField(bool flag);
// The decimal value through PadField with "0" on the left: 5 -> "0000005", -5 -> "-000005".
std::wstring NumberField(int64_t value);

// True only for exactly "TRUE___".
bool IsTrueField(std::wstring_view field);
// 1 for "TRUE___", 0 for anything else.
int FlagFieldValue(std::wstring_view field);
// Plain decimal: an optional sign, then digits (leading zeros allowed). Nothing for any other
// text or a value outside 32 bits.
std::optional<int32_t> ParseNumberField(std::wstring_view field);

}  // namespace zorvik
