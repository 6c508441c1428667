// Backups made in a scratch program folder with the registry faked: the package read back with
// the package readers, the questions and messages in order, and nothing written on Cancel or No.
#include "controller/core/settings/backup.h"

#include <gtest/gtest.h>

#include "common/package/package_payloads.h"
#include "common/safe_save.h"
#include "common/testing/fake_registry.h"
#include "common/testing/zip_test_support.h"
#include "common/zip/zip_reader.h"
#include "controller/core/testing/recording_notices.h"

namespace zorvik {
namespace {

using namespace zip_test;

// Machine root and Param key where SetUp plants the values the package's settings record should
// hold.
constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr wchar_t kParam[] = L"SOFTWARE\\Zorvik\\Param";
constexpr wchar_t kTitle[] = L"ZORVIK - 3  ZE-Rareviza";

// Plays the program's side of MakeBackup: counts dialog and save calls and returns a fixed time,
// so tests can check what ran before the package was written.
class FakeBackupHost : public BackupHost {
 public:
  explicit FakeBackupHost(std::wstring data_folder) : data_folder_(std::move(data_folder)) {}

  // Returned by the dialog; left empty, it acts as Cancel.
  std::optional<std::wstring> chosen;
  int asked = 0;
  int saves = 0;

  std::optional<std::wstring> AskBackupFile() override {
    ++asked;
    return chosen;
  }
  // Writes the data files as the program's save would, so the archive shows it came first.
  void SaveData() override {
    ++saves;
    // The count in the bytes shows how many saves ran before zipping; the archive test expects 1.
    WriteFileBytes(data_folder_ + L"PULT.PUL", "saved database " + std::to_string(saves));
    WriteFileBytes(data_folder_ + L"PREPEAR.BKV", "saved list");
  }
  std::wstring NowText() override { return L"13.12.2026 9:41:05"; }

 private:
  std::wstring data_folder_;
};

class BackupTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // The trailing slash joins the temporary folder to the backslash names added below.
    program_ = folder_ + L"/";
    // The controller addresses its files with backslashes; natively they are part of the name
    // (and the folders made here go unused).
    std::filesystem::create_directories(NativePath(program_ + L"SERVICE\\Buckup"));
    stub_ = program_ + L"SERVICE\\Buckup\\Buckup.plu";
    // The package must begin with these 18 bytes.
    WriteFileBytes(stub_, "MZ restore program");
    registry_.WriteString(kMachine, kParam, L"WLPort", L"8765");
    registry_.WriteString(kMachine, kParam, L"Zagruz", L"0");
  }

  std::wstring program_, stub_;
  FakeRegistry registry_;
  RecordingUserNotices notices_;
};

class BackupFileTest : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    host = std::make_unique<FakeBackupHost>(program_ + L"SERVICE\\");
  }
  // Passes the current registry_ on each call, so replacing it first changes what is backed up; a
  // test may call this twice.
  void Make() { MakeBackup(program_, kTitle, registry_, notices_, *host); }
  std::unique_ptr<FakeBackupHost> host;
};

TEST_F(BackupFileTest, WritesTheRestoreProgramWithTheSavedDataAndSettings) {
  host->chosen = In("backup");
  Make();
  EXPECT_TRUE(notices_.errors.empty());
  EXPECT_TRUE(notices_.questions.empty());
  // .EXE is added to the chosen name, and nothing is left under the bare name.
  EXPECT_FALSE(Exists(In("backup")));
  const std::string bytes = ReadFileBytes(In("backup.EXE"));
  EXPECT_EQ(bytes.substr(0, 18), "MZ restore program");

  const auto payload = ReadBackupPayload(In("backup.EXE"));
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->header.date, L"13.12.2026 9:41:05");
  EXPECT_EQ(payload->header.title, kTitle);
  ASSERT_TRUE(payload->settings.present);
  EXPECT_EQ(payload->settings.key, L"Param");
  ASSERT_EQ(payload->settings.values.size(), 3u);  // two named values and the default one
  EXPECT_EQ(payload->settings.values[0].name, L"WLPort");
  EXPECT_EQ(payload->settings.values[0].text, L"8765");

  // The reader works on a local copy of the archive stream.
  MemoryStream archive = payload->archive;
  ZipReader reader(archive);
  ASSERT_TRUE(reader.Open().ok());
  ASSERT_EQ(reader.entries().size(), 2u);
  std::vector<std::string> contents;
  for (const ZipEntry& entry : reader.entries()) {
    MemoryStream data;
    ASSERT_TRUE(reader.Extract(entry, data).ok());
    // Each entry becomes name=content, so one comparison checks names, bytes and order.
    contents.push_back(ToUtf8(entry.name) + "=" + data.Bytes());
    EXPECT_EQ(entry.method, ZipMethod::kDeflated);
  }
  EXPECT_EQ(contents,
            (std::vector<std::string>{"PULT.PUL=saved database 1", "PREPEAR.BKV=saved list"}));
}

TEST_F(BackupFileTest, MissingRestoreProgramStopsBeforeTheDialog) {
  std::filesystem::remove(NativePath(stub_));
  host->chosen = In("backup");
  Make();
  // The stub check comes before the dialog and the save.
  EXPECT_EQ(host->asked, 0);
  EXPECT_EQ(host->saves, 0);
  ASSERT_EQ(notices_.errors.size(), 1u);
  EXPECT_EQ(notices_.errors[0].first,
            L"Нет шаблона восстановления данных: " + program_ + L"SERVICE\\Buckup\\Buckup.plu");
  EXPECT_EQ(notices_.errors[0].second, L"Уведомление  ");
  EXPECT_FALSE(Exists(In("backup.EXE")));
}

TEST_F(BackupFileTest, CancelWritesNothing) {
  // chosen is empty, so the dialog answers Cancel.
  Make();
  EXPECT_EQ(host->asked, 1);
  EXPECT_EQ(host->saves, 0);
  EXPECT_TRUE(notices_.errors.empty());
}

TEST_F(BackupFileTest, AnExistingFileIsReplacedOnlyAfterYes) {
  host->chosen = In("backup.exe");  // the extension in any case is kept
  WriteFileBytes(In("backup.exe"), "the first backup");
  notices_.answer = false;
  Make();
  ASSERT_EQ(notices_.questions.size(), 1u);
  EXPECT_EQ(notices_.questions[0].first, L"Файл с таким именем существует. Переписать?");
  EXPECT_EQ(notices_.questions[0].second, L"Подтверждение  ");
  EXPECT_EQ(ReadFileBytes(In("backup.exe")), "the first backup");
  EXPECT_EQ(host->saves, 1);  // the data is saved before the question

  notices_.answer = true;
  // Same fixture again: the question is asked a second time, now answered Yes.
  Make();
  EXPECT_EQ(notices_.questions.size(), 2u);
  const auto payload = ReadBackupPayload(In("backup.exe"));
  ASSERT_TRUE(payload);
  // The name already ended in .exe, so no second extension was added.
  EXPECT_FALSE(Exists(In("backup.exe.EXE")));
  EXPECT_TRUE(notices_.errors.empty());
}

TEST_F(BackupFileTest, NoSettingsKeyGivesAnEmptyRecord) {
  // An empty registry holds no Param key.
  registry_ = FakeRegistry();
  host->chosen = In("backup");
  Make();
  const auto payload = ReadBackupPayload(In("backup.EXE"));
  ASSERT_TRUE(payload);
  EXPECT_FALSE(payload->settings.present);
}

// The backup replacing an older one fails: its temporary file cannot be made (a folder stands
// in its place), or the disk fills while it is written. The older backup keeps its bytes.
TEST_F(BackupFileTest, AFailedWriteIsShownAndKeepsTheOldFile) {
  host->chosen = In("backup");
  const std::wstring package = In("backup.EXE");
  // A safe save writes here before replacing the package; each case blocks this path.
  const std::wstring temporary = SafeSaveTempPath(package);
  struct Case {
    const char* what;
    // Returns false when the obstruction could not be made, which then counts as a test failure.
    bool (*obstruct)(const std::wstring& temporary);
  };
  const Case cases[] = {
      {"a folder in the temporary file's place",
       [](const std::wstring& path) { return fs::create_directories(NativePath(path)); }},
#ifndef _WIN32
      {"a full disk",
       [](const std::wstring& path) {
         std::error_code error;
         // Writes through a link to /dev/full fail for lack of space, as on a full disk.
         fs::create_symlink("/dev/full", NativePath(path), error);
         // Without /dev/full the setup reports failure.
         return !error && fs::exists("/dev/full");
       }},
#endif
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    WriteFileBytes(package, "the first backup");
    if (!test.obstruct(temporary)) {
      ADD_FAILURE() << "cannot set up " << test.what;
      continue;
    }
    // Errors of the previous case are cleared so each case counts its own.
    notices_.errors.clear();
    Make();
    ASSERT_EQ(notices_.errors.size(), 1u);
    // The message names the package, not the temporary file.
    EXPECT_EQ(notices_.errors[0].first, L"Не удалось записать файл " + package);
    EXPECT_EQ(ReadFileBytes(package), "the first backup");
    std::error_code ignored;
    // remove_all clears a folder or a link alike, so the next case starts unobstructed.
    fs::remove_all(NativePath(temporary), ignored);
  }
}

// .EXE is added unless the name already ends in .exe in any letter case; .exe.txt and a dotless
// exe both get it.
TEST(BackupName, ExeIsAppendedUnlessThere) {
  EXPECT_EQ(WithExeExtension(L"C:\\b\\backup"), L"C:\\b\\backup.EXE");
  EXPECT_EQ(WithExeExtension(L"backup.exe"), L"backup.exe");
  EXPECT_EQ(WithExeExtension(L"backup.ExE"), L"backup.ExE");
  EXPECT_EQ(WithExeExtension(L"backup.exe.txt"), L"backup.exe.txt.EXE");
  EXPECT_EQ(WithExeExtension(L"backupexe"), L"backupexe.EXE");
}

}  // namespace
}  // namespace zorvik
