/*
 * Tests package files: the stub's bytes, then a payload, then a 4-byte trailer holding the stub's
 * size. Each test writes a stub into a temp folder and builds packages with WritePackage. The
 * tests cover the layout, kind detection, header and payload reading, version text, input that is
 * not a package or is damaged, failed writes, and a full restore of a backup into a new folder and
 * registry.
 */
#include <gtest/gtest.h>

#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/testing/fake_registry.h"
#include "common/testing/zip_test_support.h"
#include "common/zip/zip_reader.h"
#include "common/zip/zip_writer.h"

namespace zorvik {
namespace {

using namespace zip_test;

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr wchar_t kParam[] = L"SOFTWARE\\Zorvik\\Param";

// A stand-in for a stub program: what matters is that its bytes come first, unchanged.
const std::string& StubBytes() {
  // Static, so every test and every size comparison sees identical bytes.
  static const std::string stub = "MZ" + SampleData(3000, 5);
  return stub;
}

// Builds a deflated ZIP in memory, with entries in the given order. It uses EXPECT rather than
// ASSERT, because gtest's ASSERT needs a function returning void.
std::string ArchiveOf(const std::vector<std::pair<std::wstring, std::string>>& files) {
  MemoryStream archive;
  ZipWriter writer(archive);
  for (const auto& [name, data] : files) {
    MemoryStream bytes(data);
    EXPECT_TRUE(writer.Add(name, bytes, ZipMethod::kDeflated, 1700000000).ok());
  }
  EXPECT_TRUE(writer.Finish().ok());
  return archive.Bytes();
}

class PackageTest : public TempFolderTest {
 protected:
  // Writes the stub before each test, so WritePackage always has a source file at stub_.
  void SetUp() override {
    TempFolderTest::SetUp();
    stub_ = In("Buckup.plu");
    WriteFileBytes(stub_, StubBytes());
  }

  // A backup package of the two database files and the settings in `registry`.
  std::wstring MakeBackup(Registry& registry, const std::string& database = "new database") {
    // Always the same name, so tests can reopen the package with In("backup.EXE") after calling
    // this.
    const std::wstring package = In("backup.EXE");
    MemoryStream archive(ArchiveOf({{L"PULT.PUL", database}, {L"PREPEAR.BKV", "BKV"}}));
    const SettingsRecord settings =
        CaptureSettingsRecord(registry, kMachine, L"SOFTWARE\\Zorvik", L"Param");
    // The callback returning true lets WritePackage keep the new file. WritingFailsCleanly shows
    // that false keeps the old package instead.
    EXPECT_TRUE(WritePackage(package, stub_, [&](ByteStream& out) {
      WriteBackupPayload(out, {L"15.03.2024 13:45:31", L"ZORVIK - 3.0  ZE-Rareviza"}, archive,
                         settings);
      return true;
    }));
    return package;
  }

  std::wstring stub_;
};

TEST_F(PackageTest, BackupLayoutAndEveryField) {
  FakeRegistry registry;
  registry.Put(kParam, L"PrKv", L"42");
  const std::string package = ReadFileBytes(MakeBackup(registry));

  ASSERT_GT(package.size(), StubBytes().size() + 4);
  EXPECT_TRUE(package.substr(0, StubBytes().size()) == StubBytes()) << "the stub, unchanged";
  // The last four bytes hold the stub's size, which is the offset where the payload starts.
  EXPECT_EQ(Get32(package, package.size() - 4), StubBytes().size()) << "the trailer";
  // The first payload byte belongs to the date's stored string and gives its codec mode.
  EXPECT_EQ(package[StubBytes().size()], 4) << "the date in codec mode 4";

  MemoryStream stream(package);
  // The same stream serves detection and then the header read, and the header still comes out
  // right.
  EXPECT_EQ(DetectPackageKind(stream), PackageKind::kBackup);
  const auto header = ReadBackupHeader(stream);
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->date, L"15.03.2024 13:45:31");
  EXPECT_EQ(header->title, L"ZORVIK - 3.0  ZE-Rareviza");

  auto payload = ReadBackupPayload(In("backup.EXE"));
  ASSERT_TRUE(payload.has_value());
  ZipReader zip(payload->archive);
  ASSERT_TRUE(zip.Open().ok());
  ASSERT_EQ(zip.entries().size(), 2u);
  EXPECT_EQ(zip.entries()[0].name, L"PULT.PUL");
  EXPECT_EQ(zip.entries()[1].name, L"PREPEAR.BKV");
  // The one named value plus the default value that capture always appends.
  EXPECT_EQ(payload->settings.values.size(), 2u);
  EXPECT_EQ(payload->settings.values[0].text, L"42");
}

TEST_F(PackageTest, ModuleInstallerFields) {
  const std::wstring package = In("Winamp.EXE");
  MemoryStream archive(ArchiveOf({{L"Winamp.ZUL", "module"}}));
  // The version goes through InstallerVersionText, and the Cyrillic author checks that wide text
  // round-trips.
  const InstallerHeader header{L"Winamp 5", L"Иван", InstallerVersionText(1.5, L',')};
  ASSERT_TRUE(WritePackage(package, stub_, [&](ByteStream& out) {
    WriteInstallerPayload(out, header, archive);
    return true;
  }));
  const std::string bytes = ReadFileBytes(package);
  EXPECT_EQ(bytes[StubBytes().size()], 2) << "the application's name in codec mode 2";

  MemoryStream stream(bytes);
  EXPECT_EQ(DetectPackageKind(stream), PackageKind::kModuleInstaller);
  // An installer payload does not parse as a backup.
  EXPECT_EQ(ReadBackupPayload(stream).has_value(), false);
  const auto read = ReadInstallerHeader(package);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->application, L"Winamp 5");
  EXPECT_EQ(read->author, L"Иван");
  EXPECT_EQ(read->version, L"1,50ver");
  const auto payload = ReadInstallerPayload(package);
  ASSERT_TRUE(payload.has_value());
  // The archive comes back byte for byte.
  EXPECT_TRUE(payload->archive.Bytes() == archive.Bytes());
}

TEST(PackageVersionTest, TwoDecimalsThenVer) {
  EXPECT_EQ(InstallerVersionText(1.5, L','), L"1,50ver");
  EXPECT_EQ(InstallerVersionText(1, L'.'), L"1.00ver");
  // 0.999 rounds up to whole hundredths, not down.
  EXPECT_EQ(InstallerVersionText(0.999, L','), L"1,00ver");
  EXPECT_EQ(InstallerVersionText(12.07, L','), L"12,07ver");
}

TEST_F(PackageTest, ABackupWithoutTheSettingsKeyEndsWithTheByteZero) {
  FakeRegistry empty;
  const std::string package = ReadFileBytes(MakeBackup(empty));
  // The settings record's single byte 0 is the last payload byte, just before the 4-byte trailer.
  EXPECT_EQ(package[package.size() - 5], 0);
  const auto payload = ReadBackupPayload(In("backup.EXE"));
  ASSERT_TRUE(payload.has_value());
  EXPECT_FALSE(payload->settings.present);
}

TEST_F(PackageTest, AStubWithoutPayloadOrAnyOtherFileIsNoPackage) {
  // The bare stub file has no payload, so both header readers give nothing.
  EXPECT_EQ(ReadBackupHeader(stub_), std::nullopt);
  EXPECT_EQ(ReadInstallerHeader(stub_), std::nullopt);
  MemoryStream stub(StubBytes());
  EXPECT_EQ(DetectPackageKind(stub), std::nullopt);
  EXPECT_EQ(ReadBackupHeader(In("missing.EXE")), std::nullopt);
  // Empty, short and malformed inputs, none of which is a package.
  for (const std::string& bytes :
       {std::string(), std::string("abc"), std::string(4, '\0'), std::string("\x05\x00\x00\x00", 4),
        std::string("xx\xFF\xFF\xFF\xFF", 6)}) {
    MemoryStream stream(bytes);
    EXPECT_EQ(ReadBackupPayload(stream).has_value(), false);
    EXPECT_EQ(DetectPackageKind(stream), std::nullopt);
  }
}

TEST_F(PackageTest, DamagedPackagesAreDataErrorsNeverReadsOutside) {
  FakeRegistry registry;
  registry.Put(kParam, L"PrKv", L"42");
  const std::string sound = ReadFileBytes(MakeBackup(registry));
  const size_t payload = StubBytes().size();
  // Cut anywhere inside the payload, the trailer kept.
  for (size_t size = payload; size < sound.size() - 4; ++size) {
    // Every cut length inside the payload, with the trailer kept, must fail to read.
    MemoryStream stream(sound.substr(0, size) + sound.substr(sound.size() - 4));
    EXPECT_EQ(ReadBackupPayload(stream).has_value(), false) << size;
  }
  // The trailer pointing anywhere: into the stub, the payload, past the end.
  for (int64_t offset = -2; offset < static_cast<int64_t>(sound.size()) + 2; ++offset) {
    // Offsets are cast to uint32, so -2 and -1 become very large values. The two payload reads
    // only have to return without touching bytes outside the buffer.
    std::string bytes = sound;
    Put32(bytes, bytes.size() - 4, static_cast<uint32_t>(offset));
    MemoryStream stream(bytes);
    ReadBackupPayload(stream);
    ReadInstallerPayload(stream);
    const bool detected = DetectPackageKind(stream).has_value();
    // Only the true payload offset makes the bytes detect as a package.
    EXPECT_EQ(detected, offset == static_cast<int64_t>(payload)) << offset;
  }
}

TEST_F(PackageTest, WritingFailsCleanly) {
  FakeRegistry registry;
  const std::wstring package = MakeBackup(registry);
  const std::string before = ReadFileBytes(package);
  // A missing stub fails, and so does a callback that returns false.
  EXPECT_FALSE(WritePackage(package, In("no stub.plu"), [](ByteStream&) { return true; }));
  EXPECT_FALSE(WritePackage(package, stub_, [](ByteStream&) { return false; }));
  // Neither failure touched the existing package.
  EXPECT_TRUE(ReadFileBytes(package) == before) << "the old package is kept";
  // A target in a folder that does not exist also fails.
  EXPECT_FALSE(WritePackage(In("no folder/x.EXE"), stub_, [](ByteStream&) { return true; }));
}

// What the restore program does with a backup, on files and a registry of its own.
TEST_F(PackageTest, RestoringABackupReplacesTheFilesAndWritesTheSettings) {
  FakeRegistry source;
  source.Put(kParam, L"PrKv", L"42");
  source.Put(kParam, L"WavSound", L"Гонг.wav");
  const std::wstring package = MakeBackup(source, "the backed-up database");

  // Holds a current PULT.PUL that the restore must overwrite.
  const std::wstring service = In("Service");
  std::filesystem::create_directories(NativePath(service));
  WriteFileBytes(JoinPath(service, L"PULT.PUL"), "the database of today");

  auto payload = ReadBackupPayload(package);
  ASSERT_TRUE(payload.has_value());
  // The steps run in this order: the archive is saved as temp.zip, the settings are applied, the
  // archive is extracted and temp.zip is deleted.
  ASSERT_TRUE(SaveTempArchive(payload->archive, service));
  EXPECT_TRUE(Exists(JoinPath(service, L"temp.zip")));
  FakeRegistry target;
  EXPECT_TRUE(ApplySettingsRecord(target, kMachine, L"SOFTWARE\\Zorvik", payload->settings));
  const ZipResult extracted = ExtractTempArchive(service);
  ASSERT_TRUE(extracted.ok()) << extracted.detail;
  EXPECT_TRUE(DeleteTempArchive(service));

  EXPECT_EQ(ReadFileBytes(JoinPath(service, L"PULT.PUL")), "the backed-up database");
  EXPECT_EQ(ReadFileBytes(JoinPath(service, L"PREPEAR.BKV")), "BKV");
  EXPECT_FALSE(Exists(JoinPath(service, L"temp.zip")));
  EXPECT_EQ(target.Get(kParam, L"PrKv"), L"42");
  EXPECT_EQ(target.Get(kParam, L"WavSound"), L"Гонг.wav");
}

}  // namespace
}  // namespace zorvik
