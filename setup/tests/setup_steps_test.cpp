/*
 * Runs the whole setup through SetupFixture, which builds a setup executable that carries an
 * archive of the listed suite files, and checks what the host, the disk and the registry saw. The
 * cases are a complete run with the driver, an archive without it, an earlier installation that
 * sends the user to its uninstaller, a cancelled wizard, failures that stop setup with their
 * message, a registry that refuses writes, and entry names that would leave the install folder.
 * RunSetup returns a count the tests call ticks: 9 for a complete run, 1 when setup stops before
 * installing, 2 or 3 where a failure stops it.
 */
#include "setup/core/setup_steps.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/cp1251.h"
#include "setup/core/suite_extraction.h"
#include "setup/tests/setup_fixture.h"

namespace zorvik {
namespace {

using namespace setup_test;

// The list includes the driver's executable, so a run with kSuite ships the driver and so gets its
// shortcut and settings.
const std::vector<std::string> kSuite = {"Zorvik.exe", "uninstall.exe", "MakerZUL/MakerZUL.exe",
                                         "SERVICE/PREPEAR.BKV",
                                         "Driver/winlirc_0_6_5/winlirc.exe"};

class SetupStepsTest : public SetupFixture {};

TEST_F(SetupStepsTest, AWholeInstallationWithWinlirc) {
  BuildSetup(kSuite);
  // A leftover test.tmp in the base folder, which the run must delete along with temp.zip.
  WriteFileBytes(OnDisk(base_ + L"\\test.tmp"), "");  // the wizard's write test
  EXPECT_EQ(RunSetup(), 9);

  EXPECT_TRUE(host_.winlirc_shipped);
  EXPECT_EQ(host_.wizard_field, L"c:\\Zorvik");
  EXPECT_EQ(host_.Told(), std::vector<Notice>{});
  // Step 5 reports twice and step 7 repeats step 6's text; the list is compared whole, so both
  // order and repeats matter.
  const std::vector<std::pair<int, std::wstring>> progress = {
      {0, L"Процес подготовки..."},       {1, L"Инсталляция, размещение..."},
      {2, L"Регистрация в системе ..."},  {3, L"Set LN..."},
      {4, L"Создание UNINSTALL..."},      {5, L"Запрос доп функций Win XP..."},
      {5, L"Удал-ие временных файлов"},   {6, L"Завершение"},
      {7, L"Завершение"}};
  EXPECT_EQ(host_.progress, progress);
  EXPECT_TRUE(host_.finished);
  EXPECT_EQ(host_.desktop_refreshes, 1);

  EXPECT_EQ(ReadFileBytes(OnDisk(Product() + L"\\MakerZUL\\MakerZUL.exe")),
            "bytes of MakerZUL/MakerZUL.exe");
  EXPECT_FALSE(Exists(OnDisk(base_ + L"\\temp.zip")));
  EXPECT_FALSE(Exists(OnDisk(base_ + L"\\test.tmp")));
  // The first entry unpacked is the driver's executable, recorded with 0/5 beside it while the
  // archive holds five entries.
  EXPECT_EQ(host_.unpacked.front(), L"Zorvik/Driver/winlirc_0_6_5/winlirc.exe 0/5");

  const std::wstring group = host_.programs + L"\\Zorvik", desk = host_.desktop;
  const std::wstring p = Product();
  // Each link is recorded as link, target and working folder: the desktop gets only the main
  // program, the group gets all four, and each target's own folder is its working folder.
  EXPECT_EQ(host_.links,
            (std::vector<std::wstring>{
                desk + L"\\Zorvik.lnk -> " + p + L"\\Zorvik.EXE in " + p,
                group + L"\\Zorvik.lnk -> " + p + L"\\Zorvik.EXE in " + p,
                group + L"\\uninstall.lnk -> " + p + L"\\uninstall.exe in " + p,
                group + L"\\MakerZUL.lnk -> " + p + L"\\MakerZUL\\MakerZUL.exe in " + p +
                    L"\\MakerZUL",
                group + L"\\winlirc.lnk -> " + p + L"\\Driver\\winlirc_0_6_5\\winlirc.exe in " +
                    p + L"\\Driver\\winlirc_0_6_5"}));

  // The log lists the installed files in sorted order, then both the desktop and the group path of
  // every shortcut, even where only the group link was made, and ends with the log itself; it is
  // compared as Windows-1251 bytes with CR LF.
  const std::wstring log =
      p + L"\\Driver\\winlirc_0_6_5\\winlirc.exe\r\n" + p + L"\\MakerZUL\\MakerZUL.exe\r\n" +
      p + L"\\SERVICE\\PREPEAR.BKV\r\n" + p + L"\\Zorvik.exe\r\n" + p + L"\\uninstall.exe\r\n" +
      desk + L"\\Zorvik.lnk\r\n" + group + L"\\Zorvik.lnk\r\n" + desk + L"\\uninstall.lnk\r\n" +
      group + L"\\uninstall.lnk\r\n" + desk + L"\\MakerZUL.lnk\r\n" + group +
      L"\\MakerZUL.lnk\r\n" + desk + L"\\winlirc.lnk\r\n" + group + L"\\winlirc.lnk\r\n" + p +
      L"\\uninstall.log\r\n";
  EXPECT_EQ(ReadFileBytes(OnDisk(p + L"\\uninstall.log")), ToCp1251(log));

  // The install folder goes into the default value of the patch subkey, which
  // FindExistingInstallation later reads back as the folder.
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Zorvik\\ns\\patch", L""), p);
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", L"Zorvik"),
            p + L"\\Zorvik.exe");
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Zorvik\\Param", L"WLA"), L"-1");
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Zorvik\\Param", L"WLPath"),
            p + L"\\Driver\\winlirc_0_6_5\\winlirc.exe");
}

// We do not ship WinLIRC; a build may add it. Without it the option cannot be on.
TEST_F(SetupStepsTest, WithoutWinlircInTheArchiveTheOptionIsOff) {
  // A non-ASCII entry name must still come out as a file of that name, as checked at the end.
  BuildSetup({"Zorvik.exe", "SERVICE/Щелчок.wav"});
  RunSetup();
  EXPECT_FALSE(host_.winlirc_shipped);
  EXPECT_TRUE(host_.finished);
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Zorvik\\Param", L"WLA"), L"0");
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Zorvik\\Param", L"WLD"), L"0");
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Zorvik\\Param", L"WLPath"), L"");
  for (const auto& link : host_.links) {
    EXPECT_EQ(link.find(L"winlirc"), std::wstring::npos) << link;
  }
  EXPECT_TRUE(Exists(OnDisk(Product() + L"\\SERVICE\\Щелчок.wav")));
}

TEST_F(SetupStepsTest, AnInstalledSuiteOffersItsUninstallerInsteadOfTheWizard) {
  BuildSetup(kSuite);
  // An ustan of 1 marks an installation: its ver appears in the question and its patch folder is
  // where the uninstaller is started from.
  registry_.Put(L"Software\\Zorvik\\ns\\ustan", L"", L"1");
  registry_.Put(L"Software\\Zorvik\\ns\\ver", L"", L"2");
  registry_.Put(L"Software\\Zorvik\\ns\\patch", L"", L"C:\\Old\\Zorvik");
  const Notice question{
      L"Прежде чем устанавливать Zorvik, необходимо удалить старую версию программы. Версия ранее "
      L"установленной программы - 2  Удалите программу и повторите установку. Удалить ее сейчас ? ",
      L"STOP! ", NoticeIcon::kQuestion};

  // The default Yes starts the old uninstaller, and setup stops there.
  EXPECT_EQ(RunSetup(), 1);
  EXPECT_EQ(host_.Asked(), (std::vector<ShownNotice>{{question, NoticeButtons::kYesNo}}));
  EXPECT_EQ(host_.started, std::vector<std::wstring>{L"C:\\Old\\Zorvik\\uninstall.exe"});

  // Answering No shows a final stop notice and starts nothing; the wizard never runs in either
  // case.
  host_.answer = false;
  host_.started.clear();
  EXPECT_EQ(RunSetup(), 1);
  EXPECT_EQ(host_.Told(), (std::vector<Notice>{
                                {L"Дальнейшая установка невозможна!", L"STOP! "}}));
  EXPECT_EQ(host_.started, std::vector<std::wstring>{});
  EXPECT_EQ(host_.wizard_runs, 0);
}

TEST_F(SetupStepsTest, ACancelledWizardEndsSetupWithNothingDone) {
  BuildSetup(kSuite);
  // With host_.wizard reset, the wizard runs once and setup ends before any progress or registry
  // write.
  host_.wizard.reset();
  EXPECT_EQ(RunSetup(), 1);
  EXPECT_EQ(host_.wizard_runs, 1);
  EXPECT_TRUE(host_.progress.empty());
  EXPECT_TRUE(registry_.writes.empty());
}

// Each failure that ends setup, at its step, with its message; what was done before stays.
TEST_F(SetupStepsTest, FailuresEndSetupWithTheirMessage) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int ticks;
    Notice message;
  };
  // The first two failures are found before extraction and stop at tick 2; a damaged entry is
  // found while extracting and stops at tick 3.
  const Case cases[] = {
      {"setup without archive",
       [this] { WriteFileBytes(In("setup.exe"), "MZ without payload"); }, 2,
       {L"ОШИБКА 300005 Возможно, вы устанавливаете программу через сеть, скопируйте ее на "
        L"локальный диск и повторите установку",
        L"STOP! "}},
      {"install folder missing",
       [this] { host_.wizard->folder_field = In("none") + L"\\Zorvik"; }, 2,
       {L"ОШИБКА 300004 ", L"STOP! "}},
      {"damaged archive",
       [this] {
         std::string bytes = ReadFileBytes(In("setup.exe"));
         const std::string name = "Zorvik/Zorvik.exe";  // its data follows its local header
         // The name's first occurrence is in its local header, ahead of the central directory, so
         // the changed byte falls within that entry's stored bytes.
         bytes.at(bytes.find(name) + name.size() + 2) ^= 0x55;
         WriteFileBytes(In("setup.exe"), bytes);
       },
       3,
       {L"Произошла ошибка № 2 Установить программу неудалось.Попробуйте утановить программу "
        L"заново. ERROR   300003  Zorvik/Zorvik.exe  Архив повреждён.",
        L"УСТАНОВКА  "}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // One test body serves every case, so the host is replaced and SetUp rerun by hand before
    // each.
    host_ = FakeSetupHost();
    SetUp();
    BuildSetup({"Zorvik.exe"});
    test.arrange();
    EXPECT_EQ(RunSetup(), test.ticks);
    EXPECT_EQ(host_.Told(), std::vector<Notice>{test.message});
    EXPECT_FALSE(host_.finished);
  }
}

TEST_F(SetupStepsTest, ARefusedRegistryIsReportedOnceAndSetupGoesOn) {
  BuildSetup(kSuite);
  // Every registry write fails, yet setup shows a single notice for it, finishes and still writes
  // the uninstall log.
  registry_.fail_writes = true;
  RunSetup();
  EXPECT_EQ(host_.Told(),
            (std::vector<Notice>{
                {L"ОШИБКА УСТАНОВКИ. ВОЗМОЖНО У ВАС НЕТ ПРАВ УСТАНАВЛИВАТЬ ПРОГРАММЫ.ПРОГРАММА ПРИ "
                 L"ЭТОМ СООБЩЕНИИ УСТАНОВИТЬСЯ НЕ КОРРЕКТНО.  ERROR 300007 ",
                 L"STOP! "}}));
  EXPECT_TRUE(host_.finished);
  EXPECT_TRUE(Exists(OnDisk(Product() + L"\\uninstall.log")));
}

// Entry names are made the length of a placeholder so the archive stays sound otherwise.
TEST_F(SetupStepsTest, EntriesThatWouldLeaveTheInstallFolderWriteNothing) {
  // The second entry's name of fifteen x's is the part the hostile names replace.
  BuildSetup({"a.txt", "xxxxxxxxxxxxxxx"});
  const std::string sound = ReadFileBytes(In("suite.zip"));
  const std::string placeholder = "Zorvik/xxxxxxxxxxxxxxx";
  for (const char* name : {"Zorvik/../../evil", "../../../../evil", "/tmp/evil", "C:\\evil\\",
                           "Zorvik\\..\\..\\e", "Zorvik//evil", "Zorvik/NUL.txt"}) {
    SCOPED_TRACE(name);
    std::string renamed = name;
    // Longer names are cut and shorter ones padded with y, so "Zorvik/../../evil", 17 characters,
    // gains five y's to match the placeholder's 22.
    renamed.resize(placeholder.size(), 'y');
    WriteFileBytes(In("temp.zip"), Replace(sound, placeholder, renamed));
    std::vector<std::wstring> started;
    // Every name is checked before anything is written: the result is kUnsafeName, started stays
    // empty, and even a.txt, a sound entry, is not extracted.
    const ZipResult result = ExtractSuiteArchive(In("temp.zip"), base_, started);
    EXPECT_EQ(result.status, ZipStatus::kUnsafeName);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Exists(OnDisk(Product() + L"\\a.txt"))) << "nothing extracted";
  }
}

}  // namespace
}  // namespace zorvik
