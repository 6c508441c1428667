/*
 * Checks how a block of raw bytes is stored: an int32 mode, an int64 length, a key byte for modes
 * 1 and 2, and then the data. Mode 0 copies the bytes as they are. Mode 1 adds a rolling offset
 * that starts at key + 3. Mode 2 adds the key to every byte. The reader returns a memory stream at
 * position 0 and leaves the source just after the block.
 */
#include <gtest/gtest.h>

#include "common/byte_stream.h"
#include "common/stored_fields.h"
#include "common/testing/scripted_random.h"

namespace zorvik {
namespace {

// Builds the 12 header bytes: a 4-byte mode followed by an 8-byte length.
std::string Header(int mode, int64_t size) {
  MemoryStream stream;
  stream.WriteInt32(mode);
  stream.WriteInt64(size);
  return stream.Bytes();
}

std::string Decode(const std::string& bytes) { 
  MemoryStream stream(bytes);
  return ReadStoredStream(stream).Bytes();
}

TEST(StoredStream, Layouts) {
  ScriptedRandom random({9});
  MemoryStream source(std::string("ab"));
  source.Seek(2);  // the writer rewinds the source
  struct Case {
    int mode;
    std::string bytes;
  } cases[] = {
      {0, Header(0, 2) + "ab"},
      // Key 9: the stream offset starts at 9 + 3 = 12.
      {1, Header(1, 2) + Bytes({9, 'a' + 12, 'b' + 13})},
      {2, Header(2, 2) + Bytes({9, 'a' + 9, 'b' + 9})},
  };
  for (const auto& c : cases) {
    MemoryStream target;
    WriteStoredStream(target, source, c.mode, random);
    EXPECT_EQ(target.Bytes(), c.bytes) << "mode " << c.mode;
  }
}

TEST(StoredStream, EveryModeReadsBackLargeBlocks) {
  std::string payload;
  // The 200000-byte payload is long enough that the rolling offset of mode 1 runs through every
  // byte value many times.
  for (int i = 0; i < 200000; ++i) payload += static_cast<char>(i * 7 + i / 251);
  for (int mode : {0, 1, 2}) {
    MemoryStream source(payload), target;
    WriteStoredStream(target, source, mode);
    // A marker byte after the block shows the reader took exactly the block and nothing more.
    target.WriteByte(0x5A);
    target.Seek(0);
    MemoryStream block = ReadStoredStream(target);
    EXPECT_EQ(block.Position(), 0u);
    EXPECT_TRUE(block.Bytes() == payload) << "mode " << mode;
    uint8_t after = 0;
    EXPECT_TRUE(target.ReadByte(after));
    EXPECT_EQ(after, 0x5A);
  }
}

TEST(StoredStream, EmptyBlocksKeepTheirKeyByte) {
  for (int mode : {0, 1, 2}) {
    MemoryStream source, target;
    WriteStoredStream(target, source, mode);
    WriteStoredString(target, L"after", 0);
    target.Seek(0);
    EXPECT_EQ(ReadStoredStream(target).Size(), 0u);
    EXPECT_EQ(ReadStoredString(target), L"after") << "mode " << mode;
  }
  // A negative length in mode 1 still consumes the key byte, so the following string reads cleanly
  // as "x".
  MemoryStream negative(Header(1, -4) + Bytes({9}) + Bytes({0, 1, 0, 0, 0}) + "x");
  ReadStoredStream(negative);
  EXPECT_EQ(ReadStoredString(negative), L"x");
}

TEST(StoredStream, OtherModesAndDamagedFieldsReadEmptyOrShort) {
  // Modes 3 and -1 and a negative length give no bytes. A length longer than the data returns only
  // the bytes present, and mode 1 with no key byte or a header cut short gives nothing.
  EXPECT_EQ(Decode(Header(3, 2) + "ab"), "");
  EXPECT_EQ(Decode(Header(-1, 2) + "ab"), "");
  EXPECT_EQ(Decode(Header(0, -2) + "ab"), "");
  EXPECT_EQ(Decode(Header(0, INT64_MAX) + "ab"), "ab");
  EXPECT_EQ(Decode(Header(0, 5) + "ab"), "ab");
  EXPECT_EQ(Decode(Header(1, 5)), "");
  EXPECT_EQ(Decode(Bytes({0, 0})), "");
  MemoryStream other(Header(7, 2) + "ab");
  ReadStoredStream(other);
  EXPECT_EQ(other.Position(), 4u) << "nothing follows the mode of another stream mode";
}

TEST(StoredStream, WriterRefusesUndefinedModes) {
  MemoryStream source, target;
  EXPECT_THROW(WriteStoredStream(target, source, 3), std::invalid_argument);
}

}  // namespace
}  // namespace zorvik
