/*
 * Tests the two steps that turn received bytes into reports. LineAssembler cuts a byte stream into
 * lines at line feeds, whatever the chunk boundaries, keeps an unfinished tail and drops lines
 * over its limit. ParseReportLine turns one such line into a Report (remote, button, repeat) or
 * gives none. Feed joins the assembler's Append and TakeLine the same way a receiving client
 * would.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controller/core/receiver/line_assembler.h"
#include "controller/core/receiver/report_line.h"

namespace zorvik {

// Lets gtest print a Report that fails to match; it is found through argument-dependent lookup
// because it lives in namespace zorvik.
void PrintTo(const Report& report, std::ostream* os) {
  *os << testing::PrintToString(report.remote) << " " << testing::PrintToString(report.button)
      << " " << report.repeat;
}

namespace {

struct LineCase {
  const char* line;  // without its line feed
  // nullopt when the line is no report.
  std::optional<Report> expected;
};

class ReportLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ReportLineTest, Parses) {
  EXPECT_EQ(ParseReportLine(GetParam().line), GetParam().expected) << GetParam().line;
}

// The repeat field is hex without "0x", up to 0x7fffffff: "0a" gives 10 and "1F" gives 31. A sign,
// a prefix, 80000000 or a 19-digit value all give no report. The code field only has to be
// non-empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReportLineTest,
    testing::Values(
        LineCase{"0000000000001234 00 VOL+ EUR511211", Report{L"EUR511211", L"VOL+", 0}},
        LineCase{"0000000000001234 0a VOL+ EUR511211", Report{L"EUR511211", L"VOL+", 10}},
        LineCase{"1 1F B R", Report{L"R", L"B", 31}},
        LineCase{"1 7fffffff B R", Report{L"R", L"B", 0x7fffffff}},
        // The remote is the rest of the line: blanks and a carriage return stay in it.
        LineCase{"1 00 B My remote", Report{L"My remote", L"B", 0}},
        LineCase{"1 00 B R\r", Report{L"R\r", L"B", 0}},
        LineCase{"1 00 B R ", Report{L"R ", L"B", 0}},
        // Names are Windows-1251.
        LineCase{"1 00 \xC2\xEA\xEB \xCF\xF3\xEB\xFC\xF2", Report{L"Пульт", L"Вкл", 0}},
        // No report: empty code, bad or missing repeat, missing names.
        LineCase{"", std::nullopt},
        LineCase{" 00 B R", std::nullopt},
        LineCase{"1234", std::nullopt},
        LineCase{"1 zz B R", std::nullopt},
        LineCase{"1 -1 B R", std::nullopt},
        LineCase{"1 0x1 B R", std::nullopt},
        LineCase{"1  B R", std::nullopt},
        LineCase{"1 80000000 B R", std::nullopt},
        LineCase{"1 123456789abcdef0123 B R", std::nullopt},
        LineCase{"1 00 B", std::nullopt},
        LineCase{"1 00  R", std::nullopt},
        LineCase{"1 00 B ", std::nullopt}));

// Appends each chunk, then takes every complete line it now holds, so the result is the lines in
// order however the bytes were split.
std::vector<std::string> Feed(LineAssembler& lines, const std::vector<std::string>& chunks) {
  std::vector<std::string> taken;
  for (const std::string& chunk : chunks) {
    lines.Append(chunk);
    // TakeLine returns false once no line feed is left; the unfinished tail stays inside for the
    // next Append.
    for (std::string line; lines.TakeLine(line);) taken.push_back(line);
  }
  return taken;
}

using Lines = std::vector<std::string>;

// A carriage return before the line feed stays in the line, an empty line comes out as an empty
// string, and a tail without a line feed gives nothing.
TEST(LineAssemblerTest, CutsAtLineFeedsWhateverTheChunks) {
  const struct {
    Lines chunks;
    Lines expected;
  } cases[] = {
      {{"a 0 b r\n"}, {"a 0 b r"}},
      {{"one\ntwo\nthree\n"}, {"one", "two", "three"}},
      {{"on", "e\ntw", "o\n"}, {"one", "two"}},
      {{"one\r\n", "\n"}, {"one\r", ""}},
      {{"incomplete"}, {}},
      {{"\n", "\n"}, {"", ""}},
  };
  for (const auto& c : cases) {
    LineAssembler lines;
    EXPECT_EQ(Feed(lines, c.chunks), c.expected) << testing::PrintToString(c.chunks);
  }
}

TEST(LineAssemblerTest, KeepsTheTailUntilItsLineFeed) {
  LineAssembler lines;
  const std::string report = "0000000000001234 00 VOL+ EUR511211\n";
  Lines taken;
  // Fed one byte at a time, nothing comes out until the final line feed.
  for (char c : report) {
    const Lines now = Feed(lines, {std::string(1, c)});
    taken.insert(taken.end(), now.begin(), now.end());
    if (c != '\n') {
      EXPECT_TRUE(taken.empty());
    }
  }
  EXPECT_EQ(taken, Lines{report.substr(0, report.size() - 1)});
}

// kMaxLineBytes bytes is still kept, while one byte more drops the whole line and the lines after
// it still come through.
TEST(LineAssemblerTest, DropsOverlongLinesWholeAndGoesOn) {
  const std::string longest(LineAssembler::kMaxLineBytes, 'x');
  const std::string too_long = longest + "y";
  {
    LineAssembler lines;
    EXPECT_EQ(Feed(lines, {longest + "\n"}), Lines{longest});
  }
  {
    LineAssembler lines;
    EXPECT_EQ(Feed(lines, {"a\n" + too_long + "\nb\n"}), (Lines{"a", "b"}));
  }
  {
    // Spread over many chunks, far beyond the limit: nothing of it survives, not even its end.
    LineAssembler lines;
    // 5000 bytes of 'z' followed by "tail": all of it is one overlong line, so "tail" is dropped
    // with it.
    Lines chunks(50, std::string(100, 'z'));
    chunks.push_back("tail\nnext\n");
    EXPECT_EQ(Feed(lines, chunks), Lines{"next"});
  }
}

TEST(LineAssemblerTest, ClearForgetsTheTail) {
  LineAssembler lines;
  lines.Append("done\nhalf");
  // Clear drops both the untaken complete line "done" and the tail "half".
  lines.Clear();
  EXPECT_EQ(Feed(lines, {" line\n"}), Lines{" line"});
}

}  // namespace
}  // namespace zorvik
