#include "tools/documents/documents.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(WindowsText, WritesWindows1251WithCrLfLineEnds) {
  const struct {
    std::wstring_view source;
    std::string expected;
  } cases[] = {
      {L"Ая\nb", "\xC0\xFF\r\nb\r\n"},      // the last line ended too
      {L"Ёё\r\n\r\nx\n", "\xA8\xB8\r\n\r\nx\r\n"},  // CR LF kept single, empty lines kept
      {L"", ""},
      {L"№ 1 — да\n", "\xB9 1 \x97 \xE4\xE0\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsText(c.source), c.expected) << testing::PrintToString(std::wstring(c.source));
  }
}

// True when every unescaped brace closes one opened before it and all are closed at the end.
bool BracesBalance(const std::string& rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

TEST(RtfDocument, HeadingsParagraphsAndEscapes) {
  const std::string rtf = RtfDocument(L"# Пульт\n\nа {b}\nc\\d\n\n\nвторой\n");
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1251")) << rtf;
  EXPECT_NE(rtf.find("\\fcharset204"), std::string::npos);
  // The heading bold; the paragraph's lines joined with a blank; several empty lines are one
  // paragraph break.
  const std::string body = "{\\b\\fs28 \\'cf\\'f3\\'eb\\'fc\\'f2}\\par\\par\r\n"
                           "\\'e0 \\{b\\} c\\\\d\\par\\par\r\n"
                           "\\'e2\\'f2\\'ee\\'f0\\'ee\\'e9\\par\\par\r\n}\r\n";
  ASSERT_GE(rtf.size(), body.size());
  EXPECT_EQ(rtf.substr(rtf.size() - body.size()), body) << rtf;
  EXPECT_TRUE(BracesBalance(rtf)) << rtf;
  // Nothing but ASCII in the document itself.
  for (const char byte : rtf) EXPECT_LT(static_cast<unsigned char>(byte), 0x80);
}

TEST(RtfDocument, UnbalancedBracesInTheTextStayBalancedInTheDocument) {
  EXPECT_TRUE(BracesBalance(RtfDocument(L"}}} {\n")));
  EXPECT_TRUE(BracesBalance(RtfDocument(L"# {\n\\")));
}

}  // namespace
}  // namespace zorvik
