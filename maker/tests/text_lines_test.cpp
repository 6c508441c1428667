// The lines dialog's two clean-ups.
#include "maker/core/text_lines.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

using Lines = std::vector<std::wstring>;

// Lines that are empty or hold only spaces and tabs are deleted; every other line stays exactly as
// it was, blanks included.
TEST(RemoveBlankLinesTest, DeletesEmptyAndBlankLinesOnly) {
  struct Case {
    const char* what;
    Lines before, after;
  } cases[] = {
      {"a line of three blanks", {L"a", L"   ", L"b"}, {L"a", L"b"}},
      {"empty lines anywhere", {L"", L"a", L"", L"", L"b", L""}, {L"a", L"b"}},
      {"tabs are blanks", {L"\t \t", L"a"}, {L"a"}},
      {"blanks around text keep the line", {L"  a  "}, {L"  a  "}},
      {"nothing but blanks", {L" ", L""}, {}},
      {"no lines", {}, {}},
  };
  for (const Case& c : cases) {
    Lines lines = c.before;
    RemoveBlankLines(lines);
    EXPECT_EQ(lines, c.after) << c.what;
  }
}

// Every line is kept, so an all-blank line becomes empty and blanks inside the text remain.
TEST(TrimLinesTest, StripsBlanksAtBothEndsOfEveryLine) {
  Lines lines = {L"  Пауза  ", L"\tСтоп", L"Громче \t", L"   ", L"а  б", L""};
  TrimLines(lines);
  EXPECT_EQ(lines, (Lines{L"Пауза", L"Стоп", L"Громче", L"", L"а  б", L""}));
}

}  // namespace
}  // namespace zorvik
