/*
 * Exercises CommandReader, which walks a dot-separated command string from left to right. Each
 * call consumes the next seven-character field as text, number or flag, or reads a counted text
 * whose length field says how many characters follow. ok() turns false once a read runs past the
 * end or meets a malformed field, and the tests check it after the reads. ActsAt decides from the
 * delay, the repeat text and the pulse count whether a command fires.
 */
#include "common/commands/command_reader.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(CommandReader, FixedWidthFields) {
  CommandReader r(L"VOLUME_.+______.0000000.0000001.0000010.0000000.FALSE__");
  EXPECT_EQ(r.Group(), L"VOLUME_");
  EXPECT_EQ(r.Action(), L"+______");
  EXPECT_EQ(r.Number(), 0);
  EXPECT_EQ(r.Number(), 1);
  EXPECT_EQ(r.Number(), 10);
  EXPECT_EQ(r.Number(), 0);
  EXPECT_FALSE(r.Flag());
  EXPECT_TRUE(r.ok());
  r.Field();
  EXPECT_FALSE(r.ok()) << "reading past the end";
}

TEST(CommandReader, CountedTextsShiftLaterFields) {
  // The length field ends at 22 and the text runs from 24 to 35, so after the dot the delay starts
  // at 37. The dots inside the path are not taken as separators because the length governs.
  const std::wstring command = L"APPLICA.OPEN___.0000012.C:\\A.B\\x.exe.0000003.TRUE___";
  EXPECT_EQ(command.substr(37, 7), L"0000003") << "the delay starts at character 26 + 12";
  CommandReader r(command);
  EXPECT_EQ(r.CountedText(), L"C:\\A.B\\x.exe");
  EXPECT_EQ(r.Number(), 3);
  EXPECT_TRUE(r.Flag());
  EXPECT_TRUE(r.ok());

  // The first length of zero is followed directly by the separator, so the next counted text
  // starts right after the two dots.
  CommandReader empty(L"INFORM_.SYSINFO.0000000..0000002.ab.0000000.FALSE__");
  EXPECT_EQ(empty.CountedText(), L"");
  EXPECT_EQ(empty.CountedText(), L"ab");
  EXPECT_EQ(empty.Number(), 0);
  EXPECT_TRUE(empty.ok());
}

TEST(CommandReader, ModifiersAreAltZivaShiftFlags) {
  struct Case {
    const wchar_t* fields;
    KeyModifiers modifiers;
  };
  const Case cases[] = {
      {L"TRUE___.FALSE__.FALSE__", {.alt = true}},
      {L"FALSE__.TRUE___.FALSE__", {.ziva = true}},
      {L"FALSE__.FALSE__.TRUE___", {.shift = true}},
      {L"TRUE___.TRUE___.true___", {.ziva = true, .alt = true}},  // only "TRUE___" is true
  };
  for (const Case& c : cases) {
    // r holds only a view, so command is built first and outlives r within the loop body.
    const std::wstring command = std::wstring(L"KEY____.EMUL___.") + c.fields + L".0000065";
    CommandReader r(command);  // reads through a view of the string
    EXPECT_EQ(r.Modifiers(), c.modifiers) << c.fields;
    EXPECT_EQ(r.Number(), 65);
  }
}

TEST(CommandReader, DamagedStringsFail) {
  const wchar_t* damaged[] = {
      L"APPLICA.OPEN___.0000099.short.0000000.FALSE__",  // length beyond the end
      L"APPLICA.OPEN___.-000001.x.0000000.FALSE__",      // negative length
      L"APPLICA.OPEN___.00000x1.x.0000000.FALSE__",      // length not a number
      L"APPLICA",                                        // nothing after the group
  };
  // ok() is checked only after both reads, so a failure in the counted text must still show after
  // the following Number call.
  for (const wchar_t* command : damaged) {
    CommandReader r(command);
    r.CountedText();
    r.Number();
    EXPECT_FALSE(r.ok()) << command;
  }
  // A leading minus takes one of the seven positions and parses as a number here, while the same
  // form fails as a counted-text length above.
  CommandReader r(L"MOUSE__.SETPOS_.-000005.0000120.0000000.FALSE__");
  EXPECT_EQ(r.Number(), -5);
  EXPECT_EQ(r.Number(), 120);
}

TEST(CommandReader, ActingTest) {
  struct Case {
    int delay;
    const wchar_t* repeat;
    int pulse;
    bool acts;
  } cases[] = {
      {0, L"FALSE__", 0, true},  {0, L"FALSE__", 1, false}, {2, L"FALSE__", 1, false},
      {2, L"FALSE__", 2, true},  {2, L"FALSE__", 3, false}, {2, L"TRUE___", 1, false},
      {2, L"TRUE___", 2, true},  {2, L"TRUE___", 9, true},  {0, L"MAYBE__", 0, false},
      {0, L"TRUE", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ActsAt(c.delay, c.repeat, c.pulse), c.acts)
        << c.delay << " " << c.pulse;
  }
}

}  // namespace
}  // namespace zorvik
