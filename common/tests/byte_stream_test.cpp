/*
 * Tests MemoryStream and FileStream: integers are written and read back little-endian, reads stop
 * short at the end instead of running past it, a file with a Cyrillic name survives a write and a
 * read back, and on POSIX a failed write is reported by Close. The last test checks that ToUtf8
 * and FromUtf8 round-trip, and that invalid sequences come back as U+FFFD.
 */
#include "common/byte_stream.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_paths.h"

namespace zorvik {
namespace {

TEST(ByteStream, IntegersAreLittleEndian) {
  MemoryStream stream;
  stream.WriteInt32(-2);
  stream.WriteInt64(0x0102030405060708);
  // -2 is FE FF FF FF in two's complement, and the 64-bit value's lowest byte, 08, comes first.
  EXPECT_EQ(stream.Bytes(), std::string("\xFE\xFF\xFF\xFF\x08\x07\x06\x05\x04\x03\x02\x01", 12));
  stream.Seek(0);
  int32_t a;
  int64_t b;
  ASSERT_TRUE(stream.ReadInt32(a));
  ASSERT_TRUE(stream.ReadInt64(b));
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 0x0102030405060708);
  EXPECT_FALSE(stream.ReadInt32(a)) << "nothing left";
}

TEST(ByteStream, ReadsStopAtTheEnd) {
  MemoryStream stream(std::string("abc"));
  // Asking for UINT64_MAX bytes gives only the three that are there.
  EXPECT_EQ(stream.ReadBytes(UINT64_MAX), "abc");
  EXPECT_EQ(stream.ReadBytes(5), "");
  // Seeking to 4, past the three-byte end, fails; position 1 leaves two bytes, too few for an
  // int32.
  EXPECT_FALSE(stream.Seek(4));
  EXPECT_TRUE(stream.Seek(1));
  int32_t value;
  EXPECT_FALSE(stream.ReadInt32(value));
}

TEST(ByteStream, FileWithRussianNameRoundTrips) {
  const auto folder = std::filesystem::temp_directory_path() / "zorvik_stream_test";
  std::filesystem::create_directories(folder);
  const std::wstring path = folder.wstring() + L"/Пульт файл.PUL";
  {
    FileStream file;
    ASSERT_TRUE(file.Open(path, FileStream::Mode::kCreate));
    file.WriteInt32(7);
    file.WriteBytes("tail");
    EXPECT_EQ(file.Size(), 8u);
    EXPECT_TRUE(file.Close());
  }
  FileStream file;
  ASSERT_TRUE(file.Open(path, FileStream::Mode::kRead));
  EXPECT_EQ(file.Size(), 8u);
  EXPECT_TRUE(file.Seek(4));
  EXPECT_EQ(file.ReadBytes(100), "tail");
  EXPECT_EQ(file.Remaining(), 0u);
  file.Close();
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(FileStream().Open(path, FileStream::Mode::kRead));
}

#ifndef _WIN32
TEST(ByteStream, FailedWritesAreReported) {
  FileStream file;
  ASSERT_TRUE(file.Open(L"/dev/full", FileStream::Mode::kCreate));
  // Writes to /dev/full fail with no space left; the test expects Close to report it.
  file.WriteBytes(std::string(1 << 16, 'x'));
  file.WriteBytes(std::string(1 << 16, 'x'));
  EXPECT_FALSE(file.Close());
  EXPECT_TRUE(file.Failed());
}
#endif

}  // namespace
}  // namespace zorvik

namespace zorvik {
namespace {

TEST(Utf8, RoundTripsAndReplacesInvalidSequences) {
  const std::wstring text = L"Пульт ABC \u20AC";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(L"Я"), "\xD0\xAF");
  EXPECT_EQ(FromUtf8("\xF0\x9F\x98\x80"), std::wstring(L"\U0001F600"));
  EXPECT_EQ(FromUtf8("a\xFF" "b"), L"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD") << "overlong";
  EXPECT_EQ(FromUtf8("\xE0\x80"), L"\uFFFD\uFFFD") << "cut short";
  EXPECT_EQ(FromUtf8("\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD") << "surrogate";
}

}  // namespace
}  // namespace zorvik
