// The timed steps of both package programs on real packages in a scratch folder, with the
// registry faked: what each tick shows, what lands in the target folder and the registry, and
// that a refusal or a damaged package writes nothing.
#include <gtest/gtest.h>

#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/testing/fake_registry.h"
#include "common/testing/zip_test_support.h"
#include "common/zip/zip_writer.h"
#include "stubs/common/package_steps.h"

namespace zorvik {
namespace {

using namespace zip_test;

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
// The key the tests read restored settings back from.
constexpr wchar_t kParam[] = L"SOFTWARE\\Zorvik\\Param";
// Appears inside the version refusal's text.
constexpr wchar_t kSite[] = L"https://site.test/";

// Builds a zip in memory, each file deflated with one fixed time stamp. A failed add or finish
// fails the test.
std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& files) {
  MemoryStream archive;
  ZipWriter writer(archive);
  for (const auto& [name, data] : files) {
    MemoryStream bytes(data);
    EXPECT_TRUE(writer.Add(FromUtf8(name), bytes, ZipMethod::kDeflated, 1700000000).ok());
  }
  EXPECT_TRUE(writer.Finish().ok());
  return archive.Bytes();
}

class PackageStepsTest : public TempFolderTest {
 protected:
  // stub_ is the program part that WritePackage puts in front of each payload. The install folder
  // gets SERVICE\CmdModule, so the targets of both programs exist.
  void SetUp() override {
    TempFolderTest::SetUp();
    stub_ = In("stub.plu");
    WriteFileBytes(stub_, "MZ" + SampleData(2000, 3));
    install_ = In("Zorvik");
    fs::create_directories(NativePath(JoinPath(JoinPath(install_, L"SERVICE"), L"CmdModule")));
    Install();
  }

  // A null installed value writes no ustan value. The writes are cleared so tests see only writes
  // made by the steps.
  void Install(const wchar_t* installed = L"1") {
    registry_.WriteString(kMachine, L"Software\\Zorvik\\ns\\patch", L"", install_);
    if (installed) registry_.WriteString(kMachine, L"Software\\Zorvik\\ns\\ustan", L"", installed);
    registry_.writes.clear();
  }

  // With no name, gives the SERVICE folder itself.
  std::wstring Service(const std::string& name = "") const {
    const std::wstring service = JoinPath(install_, L"SERVICE");
    return name.empty() ? service : JoinPath(service, FromUtf8(name));
  }
  std::wstring Modules(const std::string& name) const {
    return JoinPath(Service("CmdModule"), FromUtf8(name));
  }

  // A backup package holding header fields, the archive and the settings record.
  std::wstring Backup(const std::string& archive, const SettingsRecord& settings) {
    const std::wstring package = In("backup.EXE");
    MemoryStream bytes(archive);
    EXPECT_TRUE(WritePackage(package, stub_, [&](ByteStream& out) {
      WriteBackupPayload(out, {L"15.03.2024 13:45:31", L"ZORVIK"}, bytes, settings);
      return true;
    }));
    return package;
  }

  std::wstring Installer(const std::string& archive) {
    const std::wstring package = In("module.exe");
    MemoryStream bytes(archive);
    EXPECT_TRUE(WritePackage(package, stub_, [&](ByteStream& out) {
      WriteInstallerPayload(out, {L"Winamp", L"Автор", L"1,50ver"}, bytes);
      return true;
    }));
    return package;
  }

  // Three values: a string, a binary value and one with an empty name. The tests check the first
  // two.
  static SettingsRecord TwoSettings() {
    SettingsRecord record;
    record.present = true;
    record.key = L"Param";
    record.values = {{kSettingsString, 6, L"WLPort", L"8765", ""},
                     {kSettingsBinary, 3, L"Blob", L"", "abc"},
                     {kSettingsString, 2, L"", L"", ""}};
    return record;
  }

  // Ticks until the program ends or finishes; the views in order.
  std::vector<StepView> Run(PackageSteps& steps) {
    std::vector<StepView> views;
    for (int tick = 0; tick < 10; ++tick) {
      views.push_back(steps.Tick());
      if (views.back().end_program || views.back().finished) break;
    }
    return views;
  }

  PackageSteps Restore(const std::wstring& package) {
    return PackageSteps(PackageProgram::kRestore, registry_, package, kSite);
  }
  PackageSteps ModuleInstaller(const std::wstring& package) {
    return PackageSteps(PackageProgram::kModuleInstaller, registry_, package, kSite);
  }

  FakeRegistry registry_;
  std::wstring stub_, install_;
};

TEST_F(PackageStepsTest, RestoreReplacesTheFilesAndWritesTheSettings) {
  WriteFileBytes(Service("PULT.PUL"), "old database");
  WriteFileBytes(Service("PREPEAR.BKV"), "old list");
  auto steps = Restore(Backup(ArchiveOf({{"PULT.PUL", "new database"}, {"PREPEAR.BKV", "BKV"}}),
                              TwoSettings()));
  const auto views = Run(steps);

  // Four step ticks plus the Finish tick.
  ASSERT_EQ(views.size(), 5u);
  const std::vector<std::wstring> texts = {
      L"Проверка наличия Zorvik", L"Подготовка к восстановлению", L"Восстановление",
      L"Удаление временных файлов. ", L"Данные восстановлены, запустите программу."};
  for (size_t i = 0; i < views.size(); ++i) {
    // Steps number 1 to 5, one per tick.
    EXPECT_EQ(views[i].step, static_cast<int>(i) + 1);
    EXPECT_EQ(views[i].description, texts[i]);
    EXPECT_FALSE(views[i].message);
    EXPECT_EQ(views[i].finished, i == 4);
  }
  EXPECT_EQ(ReadFileBytes(Service("PULT.PUL")), "new database");
  EXPECT_EQ(ReadFileBytes(Service("PREPEAR.BKV")), "BKV");
  // Finish removed the temp archive from the target folder.
  EXPECT_FALSE(Exists(Service("temp.zip")));
  EXPECT_EQ(registry_.ReadString(kMachine, kParam, L"WLPort"), L"8765");
  EXPECT_EQ(registry_.ReadBinary(kMachine, kParam, L"Blob"), "abc");
}

TEST_F(PackageStepsTest, BackupWithoutSettingsRestoresOnlyTheFiles) {
  // A default SettingsRecord is not present, so the registry stays untouched.
  auto steps = Restore(Backup(ArchiveOf({{"PULT.PUL", "db"}}), SettingsRecord{}));
  EXPECT_TRUE(Run(steps).back().finished);
  EXPECT_EQ(ReadFileBytes(Service("PULT.PUL")), "db");
  EXPECT_TRUE(registry_.writes.empty());
}

TEST_F(PackageStepsTest, InstallerReplacesAModuleOfTheSameName) {
  WriteFileBytes(Modules("Winamp.ZUL"), "old module");
  auto steps = ModuleInstaller(Installer(ArchiveOf({{"Winamp.ZUL", "ZUL new"}})));
  const auto views = Run(steps);

  ASSERT_EQ(views.size(), 5u);
  EXPECT_EQ(views[1].description, L"Подготовка к инсталяции");
  EXPECT_EQ(views[2].description, L"Инсталяция");
  EXPECT_EQ(views[4].step, 5);
  EXPECT_EQ(views[4].description, L"Модуль команд был установлен. Ищите его в списках программы");
  EXPECT_EQ(views[4].final_note, L"Zorvik \"Команды для управления приложениями\"");
  EXPECT_TRUE(views[4].finished);
  EXPECT_EQ(ReadFileBytes(Modules("Winamp.ZUL")), "ZUL new");
  EXPECT_FALSE(Exists(Modules("temp.zip")));
  // The module installer writes nothing to the registry.
  EXPECT_TRUE(registry_.writes.empty());
}

TEST_F(PackageStepsTest, RefusalsAtTheSecondStepWriteNothing) {
  const std::wstring search = L"Менеджер поиска программы";
  const std::wstring missing_path = L"Zorvik ,был обнаружен, однако путь к программе не найден. ";
  struct Case {
    PackageProgram program;
    const wchar_t* installed;  // null: no ustan value
    const wchar_t* version;    // null: no Ver value
    bool remove_target;
    std::wstring message;
  };
  // Examples: a restore with ustan "1" but its target deleted gets the missing-path refusal. A
  // module installer with version "2" passes the version check and is refused at the folder check
  // for the same reason.
  const std::vector<Case> cases = {
      {PackageProgram::kRestore, nullptr, nullptr, false,
       L"Zorvik не обнаружен на компьютере. Установите программу и повторите процесс "
       L"восстановления. "},
      {PackageProgram::kRestore, L"0", nullptr, false,
       L"Zorvik не обнаружен на компьютере. Установите программу и повторите процесс "
       L"восстановления. "},
      {PackageProgram::kRestore, L"1", nullptr, true, missing_path},
      {PackageProgram::kModuleInstaller, nullptr, nullptr, false,
       L"Zorvik не обнаружен на компьютере. Установите программу и повторите инсталляцию модуля "
       L"команд заново. "},
      {PackageProgram::kModuleInstaller, L"1", L"1", false,
       L"Обнаружена программа Zorvik версии 1. Данная версия программы не поддерживает внешние "
       L"модули ZUL. Скачайте на сайте программы https://site.test/ новую версию Zorvik.  "},
      {PackageProgram::kModuleInstaller, L"1", L"0", false,
       L"Обнаружена программа Zorvik версии 0. Данная версия программы не поддерживает внешние "
       L"модули ZUL. Скачайте на сайте программы https://site.test/ новую версию Zorvik.  "},
      {PackageProgram::kModuleInstaller, L"1", L"2", true, missing_path},
  };
  // Built once before the cases. Both packages are well formed, so any end comes from the refusal
  // under test.
  const std::wstring backup = Backup(ArchiveOf({{"PULT.PUL", "db"}}), TwoSettings());
  const std::wstring installer = Installer(ArchiveOf({{"Winamp.ZUL", "ZUL"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.message));
    // A fresh registry per case; Install writes the folder value and, unless null, ustan.
    registry_ = FakeRegistry();
    Install(c.installed);
    if (c.version) registry_.WriteString(kMachine, L"Software\\Zorvik\\ns\\ver", L"", c.version);
    registry_.writes.clear();
    const std::wstring target =
        c.program == PackageProgram::kRestore ? Service() : Service("CmdModule");
    // Removing SERVICE for a restore also removes CmdModule.
    if (c.remove_target) fs::remove_all(NativePath(target));

    PackageSteps steps(c.program, registry_, c.program == PackageProgram::kRestore ? backup : installer,
                       kSite);
    const auto views = Run(steps);
    // Two views: FindSuite's tick, then the refusal from CheckSuite.
    ASSERT_EQ(views.size(), 2u);
    ASSERT_TRUE(views[1].message);
    EXPECT_EQ(*views[1].message, (Notice{c.message, search, NoticeIcon::kQuestion}));
    EXPECT_TRUE(views[1].end_program);
    // A refusal shows no step label.
    EXPECT_EQ(views[1].step, 0);
    EXPECT_TRUE(registry_.writes.empty());
    EXPECT_FALSE(Exists(Service("PULT.PUL")));
    EXPECT_FALSE(Exists(Modules("Winamp.ZUL")));
    // Restores the folders that remove_target deleted, for the next case.
    fs::create_directories(NativePath(Service("CmdModule")));
  }
}

TEST_F(PackageStepsTest, InstalledWithoutAVersionGoesAhead) {
  auto steps = ModuleInstaller(Installer(ArchiveOf({{"Winamp.ZUL", "ZUL"}})));
  EXPECT_TRUE(Run(steps).back().finished);
  // Confirms that no Ver value existed, so the "Нет" default was the value that passed.
  EXPECT_EQ(ReadInstallRecord(registry_).version, std::nullopt) << "no version recorded";
}

// A damaged or foreign package ends at the third tick with the data-error message, leaving the
// files and the registry as they were and nothing outside the target folder.
TEST_F(PackageStepsTest, DamagedPackagesWriteNothing) {
  WriteFileBytes(Service("PULT.PUL"), "old database");
  // A well-formed package's bytes, the base that the cut and trailer cases corrupt.
  const std::string sound = ReadFileBytes(
      Backup(ArchiveOf({{"PULT.PUL", "new database"}, {"PREPEAR.BKV", "BKV"}}), TwoSettings()));
  std::string outside = sound;
  // Puts a value 100 past the file's end into the last four bytes, which the case names call the
  // trailer.
  Put32(outside, outside.size() - 4, static_cast<uint32_t>(outside.size() + 100));
  std::string negative = sound;
  Put32(negative, negative.size() - 4, 0xFFFFFFF0u);
  // Entry names are rewritten after the archive is built. Each new name is as long as "ab_evil",
  // so no other bytes move.
  const std::string evil = ReadFileBytes(Backup(
      Replace(ArchiveOf({{"PULT.PUL", "x"}, {"ab_evil.txt", "evil"}}), "ab_evil", "..\\evil"),
      TwoSettings()));
  const std::string slash = ReadFileBytes(Backup(
      Replace(ArchiveOf({{"ab_evil.txt", "evil"}}), "ab_evil", "../evil"), TwoSettings()));
  std::string bad_data = ArchiveOf({{"PULT.PUL", SampleData(5000)}});
  bad_data[30 + 8 + 100] ^= 0x55;  // inside the deflated data of the one entry
  const std::string crc = ReadFileBytes(Backup(bad_data, TwoSettings()));
  // A module installer's payload fed to the restore program.
  const std::string foreign = ReadFileBytes(Installer(ArchiveOf({{"PULT.PUL", "x"}})));
  // An entry named like the temp archive, which extraction would otherwise write over.
  const std::string temp_zip =
      ReadFileBytes(Backup(ArchiveOf({{"PULT.PUL", "x"}, {"TEMP.ZIP", "x"}}), TwoSettings()));

  const std::vector<std::pair<const char*, std::string>> cases = {
      {"cut short", sound.substr(0, sound.size() - 7)},
      {"trailer beyond the end", outside},
      {"negative trailer", negative},
      {"no trailer at all", "MZ"},
      {"entry ..\\evil.txt", evil},
      {"entry ../evil.txt", slash},
      {"data that fails its CRC", crc},
      {"a module installer", foreign},
      {"an entry that would replace the archive itself", temp_zip},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // One file name is reused and overwritten for each case.
    const std::wstring package = In("damaged.EXE");
    WriteFileBytes(package, bytes);
    registry_.writes.clear();
    auto steps = Restore(package);
    const auto views = Run(steps);
    // Ends on the third tick, ReadPackage, before anything is written.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[2].message, DataErrorMessage());
    EXPECT_TRUE(views[2].end_program);
    EXPECT_EQ(ReadFileBytes(Service("PULT.PUL")), "old database");
    EXPECT_FALSE(Exists(Service("temp.zip")));
    // Nothing lands beside the packages or in the install folder.
    EXPECT_FALSE(Exists(In("evil.txt")));
    EXPECT_FALSE(Exists(JoinPath(install_, L"evil.txt")));
    EXPECT_TRUE(registry_.writes.empty());
  }
  // Pins the message text and caption.
  EXPECT_EQ(DataErrorMessage(),
            (Notice{L"Ошибка данных или сбивка данных. ", L"Менеджер инсталяции",
                    NoticeIcon::kQuestion}));
}

}  // namespace
}  // namespace zorvik
