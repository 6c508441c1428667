#include "common/letter_case.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(LetterCase, RaisesLatinAndRussianLettersOnly) {
  EXPECT_EQ(UpperCase(L"azAZ аяАЯ ёЁ"), L"AZAZ АЯАЯ ЁЁ");
  // Letters of other alphabets, Ukrainian ones of Windows-1251 among them, the characters
  // next to the letter ranges, digits and signs stay as they are.
  EXPECT_EQ(UpperCase(L"`{@[ 09_.\\ ѐ є і ї ў é ß ђ"), L"`{@[ 09_.\\ ѐ є і ї ў é ß ђ");
  EXPECT_EQ(UpperCase(L""), L"");
}

TEST(LetterCase, ComparesIgnoringCase) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool equal;
  };
  const Case cases[] = {
      {L"Notepad.EXE", L"notepad.exe", true},
      {L"Блокнот.exe", L"БЛОКНОТ.EXE", true},
      {L"ёлка", L"ЁЛКА", true},
      {L"ёлка", L"елка", false},  // Ё is a letter of its own
      {L"True", L"TRUE", true},
      {L"True", L"TRUE ", false},
      {L"", L"", true},
      {L"a", L"", false},
      {L"Ї", L"ї", false},  // no case outside Latin and Russian
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal);
    EXPECT_EQ(EqualIgnoringCase(c.b, c.a), c.equal);
  }
}

TEST(LetterCase, EndsWithIgnoringCase) {
  EXPECT_TRUE(EndsWithIgnoringCase(L"Modules\\Winamp.zul", L".ZUL"));
  EXPECT_TRUE(EndsWithIgnoringCase(L"ЗВУК.Wav", L".wav"));
  EXPECT_TRUE(EndsWithIgnoringCase(L".zul", L".ZUL"));
  EXPECT_FALSE(EndsWithIgnoringCase(L"zul", L".ZUL"));
  EXPECT_FALSE(EndsWithIgnoringCase(L"a.zulu", L".ZUL"));
  EXPECT_TRUE(EndsWithIgnoringCase(L"anything", L""));
}

}  // namespace
}  // namespace zorvik
