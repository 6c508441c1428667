/*
 * Checks the fixed-width text fields used in commands. PadField pads text to seven characters,
 * NumberField and FlagField format values into that form, IsTrueField and FlagFieldValue read a
 * flag back, and ParseNumberField turns a field into an int32. Text of seven or more characters
 * comes back unchanged, so the width is a minimum and never cuts anything.
 */
#include "common/command_fields.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(CommandFields, PadField) {
  struct Case {
    std::wstring text;
    wchar_t fill;
    bool left;
    std::wstring field;
  } cases[] = {
      {L"5", L'0', true, L"0000005"},        {L"-5", L'0', true, L"-000005"},
      {L"30", L'0', true, L"0000030"},       {L"OFF", L'_', false, L"OFF____"},
      {L"", L'0', true, L"0000000"},         {L"-", L'0', true, L"-000000"},
      {L"1234567", L'0', true, L"1234567"},  {L"12345678", L'0', true, L"12345678"},
      {L"-999999", L'0', true, L"-999999"},  {L"-1234567", L'0', true, L"-1234567"},
      {L"-12", L'_', false, L"-2_____"},
  };
  for (const auto& c : cases) EXPECT_EQ(PadField(c.text, c.fill, c.left), c.field) << c.field;
}

TEST(CommandFields, NumberAndFlagFields) {
  EXPECT_EQ(NumberField(5), L"0000005");
  EXPECT_EQ(NumberField(-5), L"-000005");
  EXPECT_EQ(NumberField(120), L"0000120");
  EXPECT_EQ(NumberField(123456789), L"123456789");
  EXPECT_EQ(FlagField(true), L"TRUE___");
  EXPECT_EQ(FlagField(false), L"FALSE__");
  EXPECT_TRUE(IsTrueField(L"TRUE___"));
  // IsTrueField accepts only the exact padded form "TRUE___". A missing pad, lower case, an extra
  // pad character or empty text all read as false, and FlagFieldValue maps each of them to 0.
  for (const wchar_t* other : {L"TRUE", L"true___", L"FALSE__", L"TRUE____", L""}) {
    EXPECT_FALSE(IsTrueField(other)) << other;
    EXPECT_EQ(FlagFieldValue(other), 0) << other;
  }
  EXPECT_EQ(FlagFieldValue(L"TRUE___"), 1);
}

TEST(CommandFields, ParseNumberField) {
  const std::pair<std::wstring, std::optional<int32_t>> cases[] = {
      {L"0000005", 5},         {L"-000005", -5},          {L"0000000", 0},
      {L"9999999", 9999999},   {L"+000012", 12},          {L"2147483647", 2147483647},
      {L"-2147483648", INT32_MIN}, {L"2147483648", std::nullopt}, {L"", std::nullopt},
      {L"-", std::nullopt},    {L"00000x5", std::nullopt}, {L"OFF____", std::nullopt},
      {L" 000005", std::nullopt},
  };
  // Parsing fails with nullopt instead of wrapping. One past INT32_MAX fails while INT32_MIN
  // parses. A leading plus sign is accepted, but a leading space, a letter or a bare minus is not.
  for (const auto& [field, value] : cases) EXPECT_EQ(ParseNumberField(field), value) << field;
}

}  // namespace
}  // namespace zorvik
