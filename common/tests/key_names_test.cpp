/*
 * Checks the table that maps key codes to display names and back. Rows are sorted by code, and
 * every row must round-trip through KeyCode and KeyName. SHIFT, ZIVA and ALT resolve by name only,
 * and unknown names or codes give 0 or empty text.
 */
#include "common/key_names.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvik {
namespace {

TEST(KeyNames, TableHas103RowsInCodeOrder) {
  const auto table = KeyNameTable();
  ASSERT_EQ(table.size(), 103u);
  EXPECT_EQ(table.front().name, L"BACKSPACE");
  EXPECT_EQ(table.back().name, L"Zoom");
  std::set<int> codes;
  for (size_t i = 0; i < table.size(); ++i) {
    codes.insert(table[i].code);
    if (i > 0) {
      // Strictly rising codes already rule out duplicates; the set count afterwards confirms this
      // separately.
      EXPECT_LT(table[i - 1].code, table[i].code);
    }
    EXPECT_EQ(KeyCode(table[i].name), table[i].code);
    EXPECT_EQ(KeyName(table[i].code), table[i].name);
  }
  EXPECT_EQ(codes.size(), 103u);
}

TEST(KeyNames, BothDirections) {
  const std::pair<std::wstring, int> rows[] = {
      {L"TAB", 9},          {L"ENTER", 13},      {L"ESC", 27},         {L"SPACEBAR", 32},
      {L"HELP", 47},        {L"0", 48},          {L"9", 57},           {L"A", 65},
      {L"C", 67},           {L"Z", 90},          {L"Numeric keypad 0", 96},
      {L"Numeric keypad 9", 105}, {L"MULTIPLY", 106}, {L"Divide", 111}, {L"F1", 112},
      {L"F24", 135},        {L"NUM LOCK", 144},  {L"SCROLL LOCK", 145}, {L"Play", 250},
      {L"Zoom", 251},       {L"PRINT SCREEN", 44}, {L"CAPS LOCK", 20},
  };
  for (const auto& [name, code] : rows) {
    EXPECT_EQ(KeyCode(name), code) << code;
    EXPECT_EQ(KeyName(code), name) << code;
  }
}

TEST(KeyNames, ModifiersOnlyByNameAndUnknownsGiveNothing) {
  EXPECT_EQ(KeyCode(L"SHIFT"), 16);
  EXPECT_EQ(KeyCode(L"ZIVA"), 17);
  EXPECT_EQ(KeyCode(L"ALT"), 18);
  // Name lookup is exact and case-sensitive, so lower case or a trailing space gives 0.
  EXPECT_EQ(KeyCode(L"ziva"), 0);
  EXPECT_EQ(KeyCode(L""), 0);
  EXPECT_EQ(KeyCode(L"TAB "), 0);
  // Codes past 255 do not wrap into the table: 256 + 65 gives empty text, not the name for 65.
  for (int code : {16, 17, 18, 0, 7, 255, 256, 256 + 65, -1}) EXPECT_EQ(KeyName(code), L"") << code;
}

}  // namespace
}  // namespace zorvik
