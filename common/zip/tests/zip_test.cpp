/*
 * Unit tests of the ZIP reader and writer. Archives are built by ZipWriter into a MemoryStream and
 * read back through ZipReader, entry by entry or through ReadAll, which stops at the first error.
 * The folder tests extract with ExtractZipFile into a temporary folder and check what is left
 * there. The damage tests patch single fields of a sound archive at the offsets ZipReader reads
 * them from and expect a given status; every truncation must fail, and every byte flip must merely
 * return.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <map>

#include "common/testing/zip_test_support.h"
#include "common/zip/zip_reader.h"
#include "common/zip/zip_writer.h"

namespace zorvik {
namespace {

using namespace zip_test;

constexpr std::time_t kSomeTime = 1700000000;  // November 2023

struct Sample {
  std::wstring name;
  std::string data;
};

// Writer errors are reported through EXPECT, because an ASSERT cannot return from a function that
// returns a value; the archive bytes are returned either way.
std::string MakeArchive(const std::vector<Sample>& samples, ZipMethod method) {
  MemoryStream archive;
  ZipWriter writer(archive);
  for (const auto& sample : samples) {
    MemoryStream data(sample.data);
    EXPECT_TRUE(writer.Add(sample.name, data, method, kSomeTime).ok());
  }
  EXPECT_TRUE(writer.Finish().ok());
  return archive.Bytes();
}

// The entries of an archive, extracted in memory; or the error.
ZipResult ReadAll(const std::string& zip, std::map<std::wstring, std::string>* files = nullptr) {
  MemoryStream archive(zip);
  ZipReader reader(archive);
  // Open and then each Extract run in archive order, and the first failing status is returned, so
  // a damage test can compare a single status.
  if (ZipResult opened = reader.Open(); !opened.ok()) return opened;
  for (const ZipEntry& entry : reader.entries()) {
    MemoryStream out;
    if (ZipResult extracted = reader.Extract(entry, out); !extracted.ok()) return extracted;
    if (files) (*files)[entry.name] = out.Bytes();
  }
  return {};
}

// Built once: a 300000-byte sample, a Cyrillic name, an empty entry, a mebibyte of zeros and a
// single byte. Tests index it by position, so [0] is PULT.PUL and [3] is the zeros.
const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = {
      {L"PULT.PUL", SampleData(300000)},
      {L"Пульт «Зал».bkv", "короткий"},
      {L"empty", ""},
      {L"zeros.bin", std::string(1 << 20, '\0')},
      {L"one", "x"},
  };
  return samples;
}

TEST(ZipTest, EntriesRoundTripStoredAndDeflated) {
  for (ZipMethod method : {ZipMethod::kDeflated, ZipMethod::kStored}) {
    SCOPED_TRACE(static_cast<int>(method));
    const std::string zip = MakeArchive(Samples(), method);
    MemoryStream archive(zip);
    ZipReader reader(archive);
    ASSERT_TRUE(reader.Open().ok());
    ASSERT_EQ(reader.entries().size(), Samples().size());
    for (size_t i = 0; i < Samples().size(); ++i) {
      const ZipEntry& entry = reader.entries()[i];
      EXPECT_EQ(entry.name, Samples()[i].name);
      EXPECT_EQ(entry.method, method);
      EXPECT_EQ(entry.size, Samples()[i].data.size());
      EXPECT_EQ(entry.dos_time, ToDosTime(kSomeTime));
      MemoryStream out;
      ASSERT_TRUE(reader.Extract(entry, out).ok());
      EXPECT_TRUE(out.Bytes() == Samples()[i].data) << "entry " << i;
    }
    if (method == ZipMethod::kDeflated) {
      // A mebibyte of zeros coming out under 5000 bytes shows the entry was really compressed and
      // not stored.
      EXPECT_LT(reader.entries()[3].compressed_size, 5000u) << "a megabyte of zeros deflates";
    }
  }
  // An archive with no entries is only an end record, so Open must accept a zero count and a zero
  // directory size.
  EXPECT_EQ(ReadAll(MakeArchive({}, ZipMethod::kDeflated)).status, ZipStatus::kOk)
      << "an empty archive";
}

TEST(ZipTest, DosTimeOfLocalTime) {
  std::tm moment{};
  moment.tm_year = 2024 - 1900;
  moment.tm_mon = 2;
  moment.tm_mday = 15;
  moment.tm_hour = 13;
  moment.tm_min = 45;
  moment.tm_sec = 31;
  moment.tm_isdst = -1;
  // tm_year 124 minus 80 gives 44, and tm_mon 2 plus one gives month 3. The 31 seconds halve to
  // 15, because DOS time counts in two-second steps.
  EXPECT_EQ(ToDosTime(std::mktime(&moment)),
            uint32_t{(44 << 9 | 3 << 5 | 15)} << 16 | (13 << 11 | 45 << 5 | 15));
  // Time 0 falls before 1980 in every time zone, so it clamps to month 1, day 1, time 0.
  EXPECT_EQ(ToDosTime(0), uint32_t{1 << 5 | 1} << 16) << "before 1980";
}

TEST(ZipTest, PlainFileNames) {
  // COM10 has five letters, x.con has a plain part before its first dot, and CONSOLE is not a
  // device, so all three are allowed.
  for (const wchar_t* name : {L"PULT.PUL", L"Пульт.PUL", L"a b.txt", L"..a", L".hidden",
                              L"CONSOLE.txt", L"COM10", L"x.con"}) {
    EXPECT_TRUE(IsPlainFileName(name)) << testing::PrintToString(std::wstring(name));
  }
  // These are refused for separators, drive or stream colons, a trailing dot or blank, forbidden
  // or control characters, U+FFFD, or a device name. Nul .txt counts as a device because blanks
  // before the dot are trimmed.
  for (const wchar_t* name : {L"",
                              L".",
                              L"..",
                              L"../x",
                              L"..\\x",
                              L"a/b",
                              L"a\\b",
                              L"sub/",
                              L"/abs",
                              L"\\abs",
                              L"C:x",
                              L"C:\\x",
                              L"\\\\server\\share\\x",
                              L"file:stream",
                              L"x.",
                              L"x ",
                              L"a*b",
                              L"a?b",
                              L"a\"b",
                              L"a<b",
                              L"a>b",
                              L"a|b",
                              L"a\tb",
                              L"a\x7f",
                              L"CON",
                              L"con.txt",
                              L"Nul .txt",
                              L"LPT1",
                              L"com9.log",
                              L"AUX",
                              L"PRN.x.y",
                              L"CONIN$",
                              L"a\xFFFD"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << testing::PrintToString(std::wstring(name));
  }
  EXPECT_TRUE(IsPlainFileName(std::wstring(255, L'a')));
  EXPECT_FALSE(IsPlainFileName(std::wstring(256, L'a')));
}

// Archives of a whole folder name entries by their path inside it.
TEST(ZipTest, NestedEntriesAreStoredWithSlashesAndOnlyInsideTheFolder) {
  MemoryStream archive;
  ZipWriter writer(archive);
  MemoryStream data(std::string("PUL"));
  // AddNested accepts either separator, and the reader gets both entries back with forward
  // slashes.
  ASSERT_TRUE(writer.AddNested(L"Zorvik\\SERVICE\\PULT.PUL", data, ZipMethod::kDeflated, kSomeTime)
                  .ok());
  ASSERT_TRUE(writer.AddNested(L"Zorvik/Пульт.txt", data, ZipMethod::kStored, kSomeTime).ok());
  // Each refused path has an empty component (from a leading, doubled or trailing slash), a '.' or
  // '..' component, a drive, or a device name.
  for (const wchar_t* path : {L"", L"/Zorvik/x", L"Zorvik//x", L"Zorvik/", L"Zorvik/../x",
                              L"C:\\x", L"Zorvik/./x", L"a/CON"}) {
    EXPECT_EQ(writer.AddNested(path, data, ZipMethod::kStored, kSomeTime).status,
              ZipStatus::kUnsafeName)
        << testing::PrintToString(std::wstring(path));
  }
  ASSERT_TRUE(writer.Finish().ok());
  std::map<std::wstring, std::string> files;
  ASSERT_TRUE(ReadAll(archive.Bytes(), &files).ok());
  EXPECT_EQ(files, (std::map<std::wstring, std::string>{{L"Zorvik/SERVICE/PULT.PUL", "PUL"},
                                                        {L"Zorvik/Пульт.txt", "PUL"}}));
  EXPECT_TRUE(IsRelativeFilePath(L"Zorvik"));
}

class ZipFolderTest : public TempFolderTest {};

TEST_F(ZipFolderTest, ExtractingReplacesFilesOfTheSameName) {
  // This is longer than the new content, so leftover bytes would show if the file were overwritten
  // in place rather than replaced.
  WriteFileBytes(In("PULT.PUL"), "the old database, longer than the new one");
  WriteFileBytes(In("other.txt"), "kept");
  const std::wstring zip = In("temp.zip");
  WriteFileBytes(zip, MakeArchive(Samples(), ZipMethod::kDeflated));

  const ZipResult result = ExtractZipFile(zip, folder_);
  ASSERT_TRUE(result.ok()) << result.detail;
  for (const auto& sample : Samples()) {
    EXPECT_TRUE(ReadFileBytes(In(sample.name)) == sample.data);
  }
  EXPECT_EQ(ReadFileBytes(In("other.txt")), "kept");
  size_t files = 0;
  for ([[maybe_unused]] const auto& item : fs::directory_iterator(NativePath(folder_))) ++files;
  // The five samples (PULT.PUL replaced, not doubled), plus other.txt and temp.zip, make
  // Samples().size() + 2 = 7 items in the folder.
  EXPECT_EQ(files, Samples().size() + 2) << "no temporary files left";
}

TEST_F(ZipFolderTest, WritingFilesIntoAnArchive) {
  WriteFileBytes(In("PULT.PUL"), SampleData(5000));
  WriteFileBytes(In("PREPEAR.BKV"), "BKV");
  const std::wstring zip = In("temp.zip");
  ASSERT_TRUE(WriteZipFile(zip, {In("PULT.PUL"), In("PREPEAR.BKV")}).ok());
  std::map<std::wstring, std::string> files;
  ASSERT_TRUE(ReadAll(ReadFileBytes(zip), &files).ok());
  EXPECT_EQ(files.size(), 2u);
  EXPECT_EQ(files[L"PREPEAR.BKV"], "BKV");
  EXPECT_TRUE(files[L"PULT.PUL"] == ReadFileBytes(In("PULT.PUL")));

  // A missing file fails the whole call with kCannotOpen, and the report names the bare entry
  // name, not the full path.
  const ZipResult missing = WriteZipFile(zip, {In("PULT.PUL"), In("no")});
  EXPECT_EQ(missing.status, ZipStatus::kCannotOpen);
  EXPECT_EQ(missing.entry, L"no");
  // The archive from the first call must still read whole, so the failed call must have left
  // temp.zip untouched.
  EXPECT_TRUE(ReadAll(ReadFileBytes(zip)).ok()) << "the old archive is kept";
}

TEST_F(ZipFolderTest, EntriesThatWouldLeaveTheFolderAreRefusedBeforeAnythingIsWritten) {
  const std::string sound =
      MakeArchive({{L"first.txt", "1"}, {L"xxxxxxxxxx", "evil"}}, ZipMethod::kDeflated);
  // Each name is as long as the placeholder, so the archive stays sound otherwise.
  for (const char* name :
       {"../escape1", "..\\escape1", "C:\\escape1", "/tmp/evil1", "sub/file.x", "C:evil.txt",
        "\\\\srv\\x.yz", "NUL.txt.xx", "..........", "trail.    "}) {
    SCOPED_TRACE(name);
    const std::wstring zip = In("temp.zip");
    // ExtractAll checks every name before it writes anything, so even first.txt, which comes
    // before the bad entry, is never created.
    WriteFileBytes(zip, Replace(sound, "xxxxxxxxxx", name));
    const ZipResult result = ExtractZipFile(zip, folder_);
    EXPECT_EQ(result.status, ZipStatus::kUnsafeName);
    EXPECT_FALSE(Exists(In("first.txt"))) << "nothing extracted";
  }
  EXPECT_FALSE(Exists(folder_ + L"/../escape1"));

  // An entry named like the archive being extracted would replace it midway.
  const std::wstring zip = In("xxxxxxxxxx");
  WriteFileBytes(zip, sound);
  // Here the entry name joined to folder_ is the archive's own path, which ExtractAll detects with
  // std::filesystem::equivalent.
  EXPECT_EQ(ExtractZipFile(zip, folder_).status, ZipStatus::kUnsafeName);

  MemoryStream archive;
  ZipWriter writer(archive);
  MemoryStream data(std::string("x"));
  // Add takes only a plain name, so a backslash is refused here although AddNested would split on
  // it.
  EXPECT_EQ(writer.Add(L"sub\\file", data, ZipMethod::kStored, kSomeTime).status,
            ZipStatus::kUnsafeName);
}

TEST_F(ZipFolderTest, MissingFolderOrArchive) {
  const std::wstring zip = In("temp.zip");
  WriteFileBytes(zip, MakeArchive(Samples(), ZipMethod::kStored));
  // The archive opens, but nothing can be saved into a missing folder, so the status is
  // kWriteFailed and not kCannotOpen.
  EXPECT_EQ(ExtractZipFile(zip, In("missing")).status, ZipStatus::kWriteFailed);
  EXPECT_EQ(ExtractZipFile(In("none.zip"), folder_).status, ZipStatus::kCannotOpen);
}

// Damaged archives: each change to a sound archive, and what reading it must say.
TEST(ZipTest, DamagedArchivesAreDataErrors) {
  const std::string sound =
      MakeArchive({{L"a.txt", SampleData(70000)}, {L"b.txt", "bbbb"}}, ZipMethod::kDeflated);
  // The offsets below follow the reader. In the end record: +4 disk, +8 and +10 counts, +12
  // directory size, +16 directory offset. In the first central header: +8 flags, +10 method, +16
  // CRC, +20 compressed size, +24 size, +28 name length, +42 local header offset.
  const size_t end = EndRecord(sound), central = CentralHeader(sound);
  const uint32_t size_a = Get32(sound, central + 24);
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    ZipStatus expected;
  };
  // Each case meets one reader check: offsets against the end record's position in Open and
  // ReadDirectory; the ratio, method, flag and local-signature checks in Locate; and the declared
  // size and CRC in Inflate. A size of 0xFFFFFFFF is the ZIP64 marker, so it is reported as
  // unsupported, not damaged.
  const std::vector<Case> cases = {
      {"not an archive", [](std::string& z) { z = "hello, world, this is not a zip file"; },
       ZipStatus::kDataError},
      {"directory offset past the end", [&](std::string& z) { Put32(z, end + 16, 0x7FFFFFFF); },
       ZipStatus::kDataError},
      {"directory size past the start",
       [&](std::string& z) { Put32(z, end + 12, static_cast<uint32_t>(z.size())); },
       ZipStatus::kDataError},
      {"entry count beyond the directory",
       [&](std::string& z) {
         // Both counts change together so that the several-disks check, which compares them,
         // passes, and the entry count itself is what fails.
         Put16(z, end + 8, 60000);
         Put16(z, end + 10, 60000);
       },
       ZipStatus::kDataError},
      {"local header offset past the directory",
       [&](std::string& z) { Put32(z, central + 42, static_cast<uint32_t>(central)); },
       ZipStatus::kDataError},
      {"compressed size past the directory",
       [&](std::string& z) { Put32(z, central + 20, 0x7FFFFFF0); }, ZipStatus::kDataError},
      {"name length past the directory", [&](std::string& z) { Put16(z, central + 28, 60000); },
       ZipStatus::kDataError},
      {"inflates beyond its declared size (bomb)",
       [&](std::string& z) { Put32(z, central + 24, size_a - 1); }, ZipStatus::kDataError},
      {"inflates short of its declared size",
       [&](std::string& z) { Put32(z, central + 24, size_a + 1); }, ZipStatus::kDataError},
      {"declares more than deflate can hold",
       [&](std::string& z) { Put32(z, central + 24, 0xFFFFFFF0); }, ZipStatus::kDataError},
      {"CRC differs", [&](std::string& z) { Put32(z, central + 16, 12345); },
       ZipStatus::kDataError},
      {"compressed data damaged", [&](std::string& z) { z[40] = ~z[40], z[41] = ~z[41]; },
       ZipStatus::kDataError},
      {"local signature", [&](std::string& z) { z[0] = 'X'; }, ZipStatus::kDataError},
      {"encrypted", [&](std::string& z) { Put16(z, central + 8, 1); }, ZipStatus::kUnsupported},
      {"another method", [&](std::string& z) { Put16(z, central + 10, 12); },
       ZipStatus::kUnsupported},
      {"ZIP64", [&](std::string& z) { Put32(z, central + 24, 0xFFFFFFFF); },
       ZipStatus::kUnsupported},
      {"several disks", [&](std::string& z) { Put16(z, end + 4, 1); }, ZipStatus::kUnsupported},
  };
  for (const Case& test : cases) {
    std::string zip = sound;
    test.damage(zip);
    EXPECT_EQ(ReadAll(zip).status, test.expected) << test.what;
  }
}

TEST(ZipTest, EveryTruncationAndByteFlipIsHandled) {
  const std::string sound =
      MakeArchive({{L"a.txt", SampleData(3000)}, {L"b", ""}, {L"c", "ccc"}}, ZipMethod::kDeflated);
  for (size_t size = 0; size < sound.size(); ++size) {
    // Every prefix loses at least the end record's last byte. FindEndRecord accepts only a record
    // whose fixed part and comment lie inside the data.
    EXPECT_NE(ReadAll(sound.substr(0, size)).status, ZipStatus::kOk) << size;
  }
  // Flipped bytes may leave an archive readable (a date, an unused field) but never crash.
  for (size_t at = 0; at < sound.size(); ++at) {
    std::string zip = sound;
    zip[at] = static_cast<char>(zip[at] ^ 0x5A);
    // The status is ignored here; the loop only requires that reading returns.
    ReadAll(zip);
  }
}

TEST(ZipTest, AnArchiveAppendedToAProgramOpens) {
  const std::string zip = MakeArchive(Samples(), ZipMethod::kDeflated);
  std::map<std::wstring, std::string> files;
  // With 5002 bytes in front, the reader computes base = directory_start_ - directory_offset =
  // 5002 and adds it to every local header offset.
  ASSERT_TRUE(ReadAll("MZ" + std::string(5000, 'p') + zip, &files).ok());
  EXPECT_EQ(files.size(), Samples().size());
  EXPECT_TRUE(files[L"PULT.PUL"] == Samples()[0].data);
}

}  // namespace
}  // namespace zorvik
