/*
 * Tests the setup payload, laid out as the program's bytes, a 32-bit archive length, the archive
 * and a 32-bit trailer holding the offset of that length field. The tests build setup.exe from a
 * real product folder and copy the archive back out whole, check every bound LocateSetupArchive
 * enforces, and check that copy failures report which side failed.
 */
#include "setup/core/setup_payload.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/testing/zip_test_support.h"
#include "common/zip/zip_reader.h"

namespace zorvik {
namespace {

using namespace zip_test;

// Seed 7 gives the same bytes on every run; each byte is the low eight bits of one draw.
std::string Noise(size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The setup file's bytes: program, length, archive, trailer.
std::string SetupBytes(const std::string& program, uint32_t length, const std::string& archive,
                       int32_t offset) {
  MemoryStream out;
  out.WriteBytes(program);
  out.WriteInt32(static_cast<int32_t>(length));
  out.WriteBytes(archive);
  out.WriteInt32(offset);
  return out.Bytes();
}

class SetupPayloadTest : public TempFolderTest {
 protected:
  // A product folder, its archive and setup.exe made from them as the build makes them.
  void BuildSetup() {
    fs::create_directories(NativePath(In("product/SERVICE/Sound")));
    WriteFileBytes(In("product/Zorvik.exe"), Noise(150000));  // more than two copy blocks
    WriteFileBytes(In("product/SERVICE/Sound/Щелчок.wav"), "RIFF");
    WriteFileBytes(In("program.exe"), "MZ setup program");
    const ZipResult zipped = WriteProductArchive(In("product"), In("suite.zip"));
    ASSERT_TRUE(zipped.ok()) << zipped.detail;
    ASSERT_TRUE(WriteSetupProgram(In("setup.exe"), In("program.exe"), In("suite.zip")));
  }
};

TEST_F(SetupPayloadTest, TheBuiltArchiveComesOutOfSetupWhole) {
  BuildSetup();
  const std::string archive = ReadFileBytes(In("suite.zip"));
  // The trailer's 16 is the length of the program bytes, where the length field begins.
  EXPECT_EQ(ReadFileBytes(In("setup.exe")),
            SetupBytes("MZ setup program", static_cast<uint32_t>(archive.size()), archive, 16));

  ASSERT_EQ(CopySetupArchive(In("setup.exe"), In("temp.zip")), ArchiveCopy::kCopied);
  EXPECT_TRUE(ReadFileBytes(In("temp.zip")) == archive);

  MemoryStream zip(archive);
  ZipReader reader(zip);
  ASSERT_TRUE(reader.Open().ok());
  std::vector<std::wstring> names;
  for (const auto& entry : reader.entries()) names.push_back(entry.name);
  // Entry names carry the Zorvik/ prefix and use forward slashes.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Zorvik/SERVICE/Sound/Щелчок.wav",
                                              L"Zorvik/Zorvik.exe"}));

  // The lookup accepts backslashes and a different letter case, Cyrillic included; an absent entry
  // or a file without a payload gives false.
  EXPECT_TRUE(SetupArchiveHolds(In("setup.exe"), L"zorvik\\Service\\Sound\\ЩЕЛЧОК.wav"));
  EXPECT_FALSE(SetupArchiveHolds(In("setup.exe"), L"Zorvik\\Driver\\winlirc_0_6_5\\winlirc.exe"));
  EXPECT_FALSE(SetupArchiveHolds(In("program.exe"), L"Zorvik/Zorvik.exe")) << "no archive";
}

TEST(SetupArchivePlaceTest, EveryBoundIsChecked) {
  const std::string program = "MZ";
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<ArchivePlace> place;
  };
  const std::string zip = "PK-archive";
  // Traced: "MZ" takes bytes 0-1, the length field 2-5, the archive 6-15 and the trailer 16-19, so
  // offset 2 yields place {6, 10}.
  const std::string sound = SetupBytes(program, 10, zip, 2);
  // A length of 11 or 0xFFFFFFFF runs past the 10 bytes before the trailer; offsets 1000, 17 and
  // -4 fall outside the file, into the trailer or below zero; in the 6-byte file the length field
  // would overlap the trailer.
  const Case cases[] = {
      {"sound", sound, ArchivePlace{6, 10}},
      {"empty archive", SetupBytes(program, 0, "", 2), ArchivePlace{6, 0}},
      {"file shorter than a trailer", "MZ!", std::nullopt},
      {"no room for the length", program + std::string("\x02\0\0\0", 4), std::nullopt},
      {"length one beyond the end", SetupBytes(program, 11, zip, 2), std::nullopt},
      {"length at its largest", SetupBytes(program, 0xFFFFFFFF, zip, 2), std::nullopt},
      {"offset beyond the file", SetupBytes(program, 10, zip, 1000), std::nullopt},
      {"offset into the trailer", SetupBytes(program, 10, zip, 17), std::nullopt},
      {"negative offset", SetupBytes(program, 10, zip, -4), std::nullopt},
  };
  for (const Case& test : cases) {
    MemoryStream file(test.bytes);
    EXPECT_EQ(LocateSetupArchive(file), test.place) << test.what;
  }
  MemoryStream file(sound);
  ArchiveSlice slice(file, *LocateSetupArchive(file));
  // The slice stops at the archive's end, so a 100-byte read gives its 10 bytes without the
  // trailer, and seeking past size 10 fails.
  EXPECT_EQ(slice.ReadBytes(100), zip) << "the slice ends with the archive";
  EXPECT_FALSE(slice.Seek(11));
}

TEST_F(SetupPayloadTest, CopyFailuresSayWhichSideFailed) {
  BuildSetup();
  EXPECT_EQ(CopySetupArchive(In("missing.exe"), In("temp.zip")), ArchiveCopy::kSetupUnreadable);
  // The length 500 exceeds the 5 archive bytes, so this file counts as unreadable like a missing
  // one.
  WriteFileBytes(In("damaged.exe"), SetupBytes("MZ", 500, "short", 2));
  EXPECT_EQ(CopySetupArchive(In("damaged.exe"), In("temp.zip")), ArchiveCopy::kSetupUnreadable);
  EXPECT_EQ(CopySetupArchive(In("setup.exe"), In("no/such/folder/temp.zip")),
            ArchiveCopy::kCannotCreate);
  EXPECT_FALSE(WriteSetupProgram(In("out.exe"), In("program.exe"), In("none.zip")));
  EXPECT_EQ(WriteProductArchive(In("none"), In("x.zip")).status, ZipStatus::kCannotOpen);
}

}  // namespace
}  // namespace zorvik
