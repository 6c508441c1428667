/*
 * Checks the stored string field, which starts with a mode byte. Mode 0 follows it with an int32
 * length and Windows-1251 bytes, and mode 3 does the same with base64 text. Mode 1 adds a key byte
 * and a rolling offset, and mode 2 stores an int32 key whose low byte is XORed in. Mode 4 stores
 * the base64 text under the rolling offset. Every mode must read back any text and stop exactly
 * where its field ends. Damaged fields read as much text as exists.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/byte_stream.h"
#include "common/cp1251.h"
#include "common/stored_fields.h"
#include "common/testing/scripted_random.h"

namespace zorvik {
namespace {

// Defaults to the system random source, so keyed modes get unpredictable keys unless a script is
// passed in.
std::string Write(std::wstring_view text, int mode, RandomSource& random = SystemRandom()) {
  MemoryStream stream;
  WriteStoredString(stream, text, mode, random);
  return stream.Bytes();
}

TEST(StoredString, FixedLayouts) {
  ScriptedRandom random({5});
  struct Case {
    std::wstring text;
    int mode;
    std::string bytes;
  } cases[] = {
      {L"", 0, Bytes({0, 0, 0, 0, 0})},
      {L"", 3, Bytes({3, 0, 0, 0, 0})},
      {L"abc", 0, Bytes({0, 3, 0, 0, 0}) + "abc"},
      {L"abc", 3, Bytes({3, 4, 0, 0, 0}) + "YWJj"},
      {L"abcd", 3, Bytes({3, 8, 0, 0, 0}) + "YWJjZA=="},
      {L"Я", 0, Bytes({0, 1, 0, 0, 0, 0xDF})},
      // Key 5: the codec offset starts at 5 + 37 = 42 and grows by one per byte.
      {L"ab", 1, Bytes({1, 5, 2, 0, 0, 0, 'a' + 42, 'b' + 43})},
      // Key 0x00000505 (low byte 5 drawn after the high bits 5): XOR 5.
      {L"ab", 2, Bytes({2, 5, 5, 0, 0, 2, 0, 0, 0, 'a' ^ 5, 'b' ^ 5})},
      {L"a", 4, Bytes({4, 5, 4, 0, 0, 0, 'Y' + 42, 'Q' + 43, '=' + 44, '=' + 45})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Write(c.text, c.mode, random), c.bytes) << "mode " << c.mode;
  }
}

TEST(StoredString, EveryModeReadsBackEveryText) {
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
  // Decoding all 256 bytes gives a text containing every character the code page can store. The
  // 1000-character text carries the rolling offset of modes 1 and 4 past 255 several times.
  const std::wstring texts[] = {L"", L"x", L"Громче звук", L"C:\\A.B\\x.exe",
                                std::wstring(1000, L'щ'), FromCp1251(all_bytes)};
  for (int mode = 0; mode <= 4; ++mode) {
    for (const auto& text : texts) {
      MemoryStream stream;
      WriteStoredString(stream, text, mode);
      WriteStoredString(stream, L"next", mode);
      stream.Seek(0);
      EXPECT_EQ(ReadStoredString(stream), text) << "mode " << mode;
      EXPECT_EQ(ReadStoredString(stream), L"next") << "the field must end where it began";
      EXPECT_EQ(stream.Remaining(), 0u);
    }
  }
}

TEST(StoredString, KeyedModesStoreTheSameTextDifferently) {
  for (int mode : {1, 2, 4}) {
    // Four scripted values give the two writes different keys, so their bytes differ while both
    // still decode.
    ScriptedRandom random({7, 9, 11, 13});
    const std::string first = Write(L"Выключение", mode, random);
    const std::string second = Write(L"Выключение", mode, random);
    EXPECT_NE(first, second) << "mode " << mode;
    for (const auto& bytes : {first, second}) {
      MemoryStream stream(bytes);
      EXPECT_EQ(ReadStoredString(stream), L"Выключение");
    }
  }
}

TEST(StoredString, SystemKeysVary) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) seen.insert(Write(L"text", 1));
  // More than 20 distinct outputs from 50 writes show that a fresh key is drawn on each write.
  EXPECT_GT(seen.size(), 20u);
}

TEST(StoredString, UnknownModeReadsAsErrorTextAndConsumesOnlyTheModeByte) {
  MemoryStream stream(Bytes({5, 0, 3, 0, 0, 0, 'a', 'b', 'c'}));
  EXPECT_EQ(ReadStoredString(stream), L"Неизвестный метод хранения/сжатия  данных SDR ERROR 001");
  // Only the mode byte is consumed, so the next read starts a new field: mode byte 0 with length
  // 3, reading "abc".
  EXPECT_EQ(stream.Position(), 1u);
  EXPECT_EQ(ReadStoredString(stream), L"abc");
}

// A length longer than the data gives the bytes that remain and leaves the position at the end. A
// negative length gives empty text after the five header bytes. Base64 cut to 4 of its 8
// characters still yields the 3 bytes those characters hold.
TEST(StoredString, DamagedFieldsReadShortOrEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring text;
    uint64_t position;
  } cases[] = {
      {"nothing at all", "", L"", 0},
      {"length cut short", Bytes({0, 3, 0}), L"", 3},
      {"text cut short", Bytes({0, 5, 0, 0, 0}) + "ab", L"ab", 7},
      {"negative length", Bytes({0, 0xFF, 0xFF, 0xFF, 0xFF}) + "ab", L"", 5},
      {"huge length", Bytes({0, 0xFF, 0xFF, 0xFF, 0x7F}) + "ab", L"ab", 7},
      {"mode 1 without key", Bytes({1}), L"", 1},
      {"mode 2 key cut short", Bytes({2, 1, 2}), L"", 3},
      {"base64 cut short", Bytes({3, 8, 0, 0, 0}) + "YWJj", L"abc", 9},
  };
  for (const auto& c : cases) {
    MemoryStream stream(c.bytes);
    EXPECT_EQ(ReadStoredString(stream), c.text) << c.what;
    EXPECT_EQ(stream.Position(), c.position) << c.what;
  }
}

// Characters outside Windows-1251 become '?' when written, so they cannot read back as themselves.
TEST(StoredString, CharactersOutsideTheCodePageAreStoredAsQuestionMarks) {
  MemoryStream stream;
  WriteStoredString(stream, L"a\u4E2Db", 0);
  stream.Seek(0);
  EXPECT_EQ(ReadStoredString(stream), L"a?b");
}

TEST(StoredString, WriterRefusesUndefinedModes) {
  MemoryStream stream;
  EXPECT_THROW(WriteStoredString(stream, L"x", 5), std::invalid_argument);
  // Modes 5 and -1 have no layout, so the writer throws invalid_argument for them.
  EXPECT_THROW(WriteStoredString(stream, L"x", -1), std::invalid_argument);
}

}  // namespace
}  // namespace zorvik
