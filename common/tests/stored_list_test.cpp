/*
 * Checks how a list of lines is written to and read from a byte stream. After a mode byte, mode 0
 * stores an int32 count and one mode-0 stored string per item. Mode 10 stores one stored string of
 * CRLF-ended lines. Modes 9 and 19 draw a random codec for each item or for the whole text. The
 * reader replaces old contents, stops at the end of a damaged stream, and gives a fixed error line
 * for an unknown mode. Line splitting and joining are checked too.
 */
#include <gtest/gtest.h>

#include "common/byte_stream.h"
#include "common/stored_fields.h"
#include "common/testing/scripted_random.h"

namespace zorvik {
namespace {

using Lines = std::vector<std::wstring>;

Lines ReadBack(const std::string& bytes) {
  MemoryStream stream(bytes);
  // Starts with a stale line, so every check also shows that reading clears the list first.
  Lines list = {L"stale"};
  ReadStoredList(stream, list);
  return list;
}

TEST(StoredList, TextModeStoresEveryItemFollowedByCrLf) {
  MemoryStream stream;
  WriteStoredList(stream, {L"a", L"b"}, 10);
  // The mode-10 payload is itself a mode-0 stored string whose length of 6 covers both letters and
  // both CRLF pairs.
  EXPECT_EQ(stream.Bytes(), Bytes({10, 0, 6, 0, 0, 0}) + "a\r\nb\r\n");
  EXPECT_EQ(ReadBack(stream.Bytes()), (Lines{L"a", L"b"}));
}

TEST(StoredList, ItemModeStoresCountThenFields) {
  MemoryStream stream;
  WriteStoredList(stream, {L"ab", L""}, 0);
  EXPECT_EQ(stream.Bytes(), Bytes({0, 2, 0, 0, 0, 0, 2, 0, 0, 0}) + "ab" + Bytes({0, 0, 0, 0, 0}));
}

TEST(StoredList, EveryModeReadsBack) {
  const Lines lists[] = {{}, {L""}, {L"один"}, {L"Громче", L"", L"тише", L"C:\\x y\\z.exe"}};
  // Each mode is followed by another field, to show the reader stops exactly at the end of the
  // list.
  for (int mode : {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 19}) {
    for (const auto& list : lists) {
      MemoryStream stream;
      WriteStoredList(stream, list, mode);
      WriteStoredString(stream, L"after", 0);
      stream.Seek(0);
      Lines read;
      ReadStoredList(stream, read);
      EXPECT_EQ(read, list) << "mode " << mode;
      EXPECT_EQ(ReadStoredString(stream), L"after") << "mode " << mode;
    }
  }
}

TEST(StoredList, RandomModesDrawRollingOrXorPerItemOrForTheText) {
  // Draws: codec 1 and its key 7 for "a", then codec 2 and its key 0x00000009 for "b".
  ScriptedRandom random({1, 7, 2, 0, 9});
  MemoryStream stream;
  WriteStoredList(stream, {L"a", L"b"}, 9, random);
  // Item "a" uses codec 1: key byte 7, length 1, then the byte plus 7 + 37 = 44. Item "b" uses
  // codec 2: an int32 key of 9, length 1, then the byte XOR 9.
  EXPECT_EQ(stream.Bytes(), Bytes({9, 2, 0, 0, 0, 1, 7, 1, 0, 0, 0, 'a' + 44,  //
                                   2, 9, 0, 0, 0, 1, 0, 0, 0, 'b' ^ 9}));

  ScriptedRandom text_random({2, 0, 9});
  MemoryStream text;
  WriteStoredList(text, {L"a"}, 19, text_random);
  // Mode 19 stores no item count. It encodes the joined text "a\r\n", three bytes, under a single
  // codec 2 key of 9.
  EXPECT_EQ(text.Bytes(), Bytes({19, 2, 9, 0, 0, 0, 3, 0, 0, 0, 'a' ^ 9, '\r' ^ 9, '\n' ^ 9}));
}

TEST(StoredList, UnknownModeLeavesTheErrorLine) {
  // An unknown mode byte leaves one fixed error line in place of the list.
  EXPECT_EQ(ReadBack(Bytes({20, 1, 2, 3})),
            (Lines{L"Неизвестный метод хранения данных MST ERROR 002"}));
}

TEST(StoredList, DamagedCountsNeverOutrunTheStream) {
  // A count of 2^31-1 with one real item: the reader stops at the end of the stream.
  EXPECT_EQ(ReadBack(Bytes({0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 1, 0, 0, 0, 'x'})), (Lines{L"x"}));
  // A count of 0xFFFFFFFF is negative as an int32, so the list reads as empty even though a valid
  // item follows.
  EXPECT_EQ(ReadBack(Bytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0, 0, 'x'})), Lines{});
  // A count cut short after two bytes, or a stream with no bytes at all, also gives an empty list.
  EXPECT_EQ(ReadBack(Bytes({0, 1, 0})), Lines{});
  EXPECT_EQ(ReadBack(""), Lines{});
}

TEST(StoredList, WriterRefusesUndefinedModes) {
  MemoryStream stream;
  for (int mode : {5, 8, 15, 18, 20, -1}) {
    // Modes with no layout, -1 among them, make the writer throw invalid_argument.
    EXPECT_THROW(WriteStoredList(stream, {L"x"}, mode), std::invalid_argument) << mode;
  }
}

TEST(Lines, SplitAtCrLfCrOrLf) {
  struct Case {
    std::wstring text;
    Lines lines;
  } cases[] = {
      {L"", {}},
      {L"a", {L"a"}},
      {L"a\r\nb\r\n", {L"a", L"b"}},
      {L"a\rb\nc", {L"a", L"b", L"c"}},
      {L"\r\n", {L""}},
      {L"a\r\n\r\nb", {L"a", L"", L"b"}},
      {L"a\n\rb", {L"a", L"", L"b"}},
  };
  // CRLF, a lone CR and a lone LF each end a line, and a final terminator adds no empty line. LF
  // followed by CR counts as two breaks. JoinLines ends every item with CRLF, including an empty
  // last one.
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines);
  EXPECT_EQ(JoinLines({L"a", L""}), L"a\r\n\r\n");
}

}  // namespace
}  // namespace zorvik
