#include "setup/core/uninstaller.h"

#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "setup/core/uninstall_log.h"
#include "setup/tests/setup_fixture.h"

namespace zorvik {
namespace {

using namespace setup_test;

class FakeUninstallHost : public RecordingNoticesOf<UninstallHost> {
 public:
  bool running = false;
  std::wstring programs, desktop;

  // Remove the suite; keep the user's data; No to anything more.
  FakeUninstallHost() {
    answers = {NoticeAnswer::kYes, NoticeAnswer::kNo};
    answer = false;
  }

  bool ControllerRunning() override { return running; }
  std::wstring ShellFolderPath(ShellFolder folder) override {
    return folder == ShellFolder::kPrograms ? programs : desktop;
  }
};

// Every file and folder below `root`, relative, with "/", sorted.
std::vector<std::string> Tree(const std::wstring& root) {
  std::vector<std::string> items;
  if (!fs::exists(NativePath(root))) return items;
  for (const auto& item : fs::recursive_directory_iterator(NativePath(root))) {
    items.push_back(item.path().lexically_relative(NativePath(root)).generic_string());
  }
  std::sort(items.begin(), items.end());
  return items;
}

class UninstallerTest : public SetupFixture {
 protected:
  // The suite installed by setup, then used: the user's database and a module of their own,
  // and a file of theirs on the desktop.
  void SetUp() override {
    SetupFixture::SetUp();
    BuildSetup({"Zorvik.exe", "uninstall.exe", "MakerZUL/MakerZUL.exe",
                "MakerZUL/SERVICE/installer/Installer1.plu", "SERVICE/PREPEAR.BKV",
                "SERVICE/CmdModule/Winamp.ZUL"});
    RunSetup();
    ASSERT_TRUE(host_.finished);
    WriteFileBytes(OnDisk(Product() + L"\\SERVICE\\PULT.PUL"), "PUL");
    WriteFileBytes(OnDisk(Product() + L"\\SERVICE\\PREPEAR.BKV"), "BKV of the user");
    uninstall_host_.programs = host_.programs;
    uninstall_host_.desktop = host_.desktop;
    WriteFileBytes(In("desktop/Notes.txt"), "the user's");
    registry_.Put(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", L"Other", L"x.exe");
  }

  UninstallReport Uninstall() { return RunUninstall(uninstall_host_, registry_, Product()); }
  void AddUserModule() {
    WriteFileBytes(OnDisk(Product() + L"\\SERVICE\\CmdModule\\Mine.ZUL"), "ZUL");
  }

  FakeUninstallHost uninstall_host_;
};

TEST_F(UninstallerTest, RemovesWhatSetupMadeAndKeepsTheUsersData) {
  AddUserModule();
  const UninstallReport report = Uninstall();
  EXPECT_TRUE(report.uninstalled);
  EXPECT_EQ(report.skipped, std::vector<std::wstring>{});
  EXPECT_EQ(report.not_removed, std::vector<std::wstring>{});

  EXPECT_EQ(Tree(In("inst")),
            (std::vector<std::string>{"Zorvik", "Zorvik/SERVICE", "Zorvik/SERVICE/CmdModule",
                                      "Zorvik/SERVICE/CmdModule/Mine.ZUL",
                                      "Zorvik/SERVICE/PREPEAR.BKV", "Zorvik/SERVICE/PULT.PUL"}));
  EXPECT_EQ(ReadFileBytes(OnDisk(Product() + L"\\SERVICE\\PREPEAR.BKV")), "BKV of the user");
  EXPECT_EQ(Tree(In("desktop")), std::vector<std::string>{"Notes.txt"});
  EXPECT_EQ(Tree(In("programs")), std::vector<std::string>{}) << "the group folder went too";

  const wchar_t* run = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  EXPECT_EQ(registry_.Get(run, L"Zorvik"), std::nullopt);
  EXPECT_EQ(registry_.Get(run, L"Other"), L"x.exe");
  EXPECT_FALSE(registry_.KeyExists(RegistryRoot::kLocalMachine, L"SOFTWARE\\Zorvik\\ns"));
  EXPECT_FALSE(registry_.KeyExists(RegistryRoot::kClassesRoot, L".mca"));
  EXPECT_FALSE(registry_.KeyExists(RegistryRoot::kClassesRoot, L"MakerZUL.MCA\\shell"));
  EXPECT_FALSE(registry_.KeyExists(
      RegistryRoot::kCurrentUser,
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.mca"));
  EXPECT_EQ(registry_.Get(L"SOFTWARE\\Zorvik\\Param", L"Zagruz"), L"0") << "settings kept";
  EXPECT_EQ(uninstall_host_.Told().back().text, L"Программа Zorvik удалена.");
}

TEST_F(UninstallerTest, WithTheUsersAgreementTheirDataGoesAndNothingAboveTheProduct) {
  uninstall_host_.answers = {NoticeAnswer::kYes, NoticeAnswer::kYes};
  WriteFileBytes(OnDisk(base_ + L"\\beside.txt"), "not ours");
  EXPECT_TRUE(Uninstall().uninstalled);
  EXPECT_EQ(Tree(In("inst")), std::vector<std::string>{"beside.txt"});
  EXPECT_FALSE(registry_.KeyExists(RegistryRoot::kLocalMachine, L"SOFTWARE\\Zorvik\\Param"));

  // A module of the user's own keeps its folders, whatever the answer.
  RunSetup();
  AddUserModule();
  uninstall_host_.answers = {NoticeAnswer::kYes, NoticeAnswer::kYes};
  Uninstall();
  EXPECT_EQ(Tree(OnDisk(Product())), (std::vector<std::string>{"SERVICE", "SERVICE/CmdModule",
                                                               "SERVICE/CmdModule/Mine.ZUL"}));
}

// Windows keeps the running uninstall.exe: it is left to the program, not counted as a failure;
// any other file that stays is. (A folder in a file's place cannot be removed as a file.)
TEST_F(UninstallerTest, TheRunningUninstallerIsLeftToItselfOtherFilesThatStayAreReported) {
  const std::wstring uninstaller = Product() + L"\\uninstall.exe";
  const std::wstring maker = Product() + L"\\MakerZUL\\MakerZUL.exe";
  for (const std::wstring& file : {uninstaller, maker}) {
    fs::remove(OnDisk(file));
    fs::create_directories(OnDisk(file));
  }
  const UninstallReport report = Uninstall();
  EXPECT_TRUE(report.uninstalled);
  EXPECT_TRUE(report.uninstaller_left);
  EXPECT_EQ(report.not_removed, std::vector<std::wstring>{maker});
  EXPECT_EQ(uninstall_host_.Told().back().text,
            L"Программа Zorvik удалена. Не удалось удалить файлов: 1.");
}

TEST_F(UninstallerTest, NothingIsTouchedWhenRefusedOrDeclined) {
  const auto before = Tree(In(""));
  const size_t registry_writes = registry_.writes.size();
  struct Case {
    const char* what;
    bool running;
    std::deque<NoticeAnswer> answers;
    size_t questions;
  };
  constexpr NoticeAnswer kYes = NoticeAnswer::kYes, kNo = NoticeAnswer::kNo;
  for (const Case& test : {Case{"controller running", true, {kYes, kYes}, 0},
                           Case{"the user says no", false, {kNo, kYes}, 1}}) {
    SCOPED_TRACE(test.what);
    uninstall_host_.running = test.running;
    uninstall_host_.answers = test.answers;
    uninstall_host_.questions.clear();
    EXPECT_FALSE(Uninstall().uninstalled);
    EXPECT_EQ(uninstall_host_.questions.size(), test.questions);
    EXPECT_EQ(Tree(In("")), before);
    EXPECT_TRUE(registry_.deleted_keys.empty() && registry_.deletes.empty());
  }
  EXPECT_EQ(registry_.writes.size(), registry_writes);

  // Without a log, or with one too large to be ours, nothing is asked.
  uninstall_host_.running = false;
  uninstall_host_.questions.clear();
  for (const std::string& log : {std::string(kMaxUninstallLogSize + 1, 'x'), std::string()}) {
    if (log.empty()) {
      fs::remove(NativePath(OnDisk(Product() + L"\\uninstall.log")));
    } else {
      WriteFileBytes(OnDisk(Product() + L"\\uninstall.log"), log);
    }
    EXPECT_FALSE(Uninstall().uninstalled);
  }
  EXPECT_TRUE(uninstall_host_.questions.empty());
  EXPECT_TRUE(Exists(OnDisk(Product() + L"\\Zorvik.exe")));
}

// A log may have been changed by anyone: lines naming anything setup did not make are skipped
// and their files stay.
TEST_F(UninstallerTest, LinesOutsideWhatSetupMadeAreSkipped) {
  WriteFileBytes(In("outside.txt"), "keep");
  fs::create_directories(NativePath(In("desktop/sub")));
  WriteFileBytes(In("desktop/sub/Zorvik.lnk"), "keep");
  const std::wstring p = Product();
  const std::vector<std::wstring> hostile = {
      In("outside.txt"),
      p + L"\\..\\..\\outside.txt",
      host_.desktop + L"\\Notes.txt",
      host_.desktop + L"\\sub\\Zorvik.lnk",
      host_.programs + L"\\Zorvik\\..\\..\\outside.txt",
      L"outside.txt",
      p,
      p + L"\\",
      p + L"\\SERVICE\\\\x",
  };
  std::vector<std::wstring> log = hostile;
  log.push_back(p + L"\\Zorvik.exe");
  ASSERT_TRUE(SaveUninstallLog(p + L"\\uninstall.log", log));

  const UninstallReport report = Uninstall();
  EXPECT_EQ(report.skipped, hostile);
  EXPECT_FALSE(Exists(OnDisk(p + L"\\Zorvik.exe")));
  EXPECT_EQ(ReadFileBytes(In("outside.txt")), "keep");
  EXPECT_EQ(ReadFileBytes(In("desktop/Notes.txt")), "the user's");
  EXPECT_EQ(ReadFileBytes(In("desktop/sub/Zorvik.lnk")), "keep");
}

// A folder inside the product that leads elsewhere does not take the uninstaller with it.
TEST_F(UninstallerTest, NoFileIsRemovedThroughALinkedFolder) {
  fs::create_directories(NativePath(In("elsewhere")));
  WriteFileBytes(In("elsewhere/victim.txt"), "keep");
  std::error_code error;
  fs::create_directory_symlink(NativePath(In("elsewhere")),
                               NativePath(OnDisk(Product() + L"\\SERVICE\\link")), error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  const std::wstring victim = Product() + L"\\SERVICE\\link\\victim.txt";
  ASSERT_TRUE(SaveUninstallLog(Product() + L"\\uninstall.log", {victim}));
  EXPECT_EQ(Uninstall().skipped, std::vector<std::wstring>{victim});
  EXPECT_EQ(ReadFileBytes(In("elsewhere/victim.txt")), "keep");
}

TEST_F(UninstallerTest, AnExtensionTakenByAnotherProgramStaysItsOwn) {
  registry_.WriteString(RegistryRoot::kClassesRoot, L".mca", L"", L"Other.Project");
  Uninstall();
  EXPECT_EQ(registry_.ReadString(RegistryRoot::kClassesRoot, L".mca", L""), L"Other.Project");
  EXPECT_FALSE(registry_.KeyExists(RegistryRoot::kClassesRoot, L"MakerZUL.MCA"));
}

// The plan from the paths' text alone: setup's shortcuts where setup puts them, files below the
// product folder (letter case aside), the user's files kept unless they agreed, the rest
// skipped; the folders to empty run from the deepest up to the product folder, then the group.
TEST(UninstallPlanTest, EachLineGetsItsUseAndFoldersComeDeepestFirst) {
  const UninstallPlaces places{L"C:\\P\\Zorvik", L"C:\\U\\Desktop", L"C:\\U\\Programs\\Zorvik"};
  const std::vector<PlannedPath> lines = {
      {L"C:\\P\\Zorvik\\Zorvik.exe", PlannedUse::kProductFile},
      {L"c:\\p\\zorvik\\SERVICE\\Sound\\a.wav", PlannedUse::kProductFile},
      {L"C:\\U\\Desktop\\Zorvik.lnk", PlannedUse::kShortcut},
      {L"C:\\U\\Programs\\Zorvik\\uninstall.lnk", PlannedUse::kShortcut},
      {L"C:\\U\\Desktop\\Notes.lnk", PlannedUse::kSkipped},
      {L"C:\\P\\Zorvik\\Zorvik.lnk\\..\\..\\boot.ini", PlannedUse::kSkipped},
      {L"C:\\P\\ZorvikOld\\a.exe", PlannedUse::kSkipped},
      {L"C:\\P\\Zorvik\\SERVICE\\PULT.PUL", PlannedUse::kUserData},
  };
  std::vector<std::wstring> log;
  for (const PlannedPath& line : lines) log.push_back(line.path);
  EXPECT_EQ(PlanUninstall(log, places, false), lines);

  std::vector<PlannedPath> agreed = lines;
  agreed.back().use = PlannedUse::kProductFile;
  agreed.push_back({L"C:\\P\\Zorvik\\SERVICE\\PULT.PUL", PlannedUse::kProductFile});
  agreed.push_back({L"C:\\P\\Zorvik\\SERVICE\\PREPEAR.BKV", PlannedUse::kProductFile});
  EXPECT_EQ(PlanUninstall(log, places, true), agreed);

  EXPECT_EQ(FoldersToRemove({lines[0].path, lines[1].path, L"C:\\P\\Zorvik\\SERVICE\\x"}, places),
            (std::vector<std::wstring>{L"C:\\P\\Zorvik\\SERVICE\\Sound", L"C:\\P\\Zorvik\\SERVICE",
                                       L"C:\\P\\Zorvik", L"C:\\U\\Programs\\Zorvik"}));
}

TEST(UninstallLogTest, WrittenInWindows1251WithCrLf) {
  EXPECT_EQ(FormatUninstallLog({L"C:\\Игры\\Zorvik\\Zorvik.exe", L"x"}),
            ToCp1251(L"C:\\Игры\\Zorvik\\Zorvik.exe") + "\r\nx\r\n");
}

using UninstallLogReadTest = TempFolderTest;

// The log as a file of raw bytes, read back as its lines: either line end, a last line without
// one, blank lines dropped; a log of 4 MiB is read, one byte more is no log of setup's.
TEST_F(UninstallLogReadTest, RawBytesToLines) {
  constexpr size_t kCap = 4 * 1024 * 1024;
  const std::string cyrillic = ToCp1251(L"C:\\Игры\\Zorvik.exe");
  const std::string long_line(kCap - 3, 'x');
  using Lines = std::vector<std::wstring>;
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<Lines> lines;
  };
  const Case cases[] = {
      {"CR LF", cyrillic + "\r\nb\r\n", Lines{L"C:\\Игры\\Zorvik.exe", L"b"}},
      {"LF only", "a\nb\n", Lines{L"a", L"b"}},
      {"no line end after the last line", "a\r\nb", Lines{L"a", L"b"}},
      {"blank lines", "\r\n\na\r\n\r\n\nb\n\r\n", Lines{L"a", L"b"}},
      {"nothing", "", Lines{}},
      {"exactly at the size cap", "a\r\n" + long_line, Lines{L"a", FromCp1251(long_line)}},
      {"one byte over the cap", "a\r\n" + long_line + "x", std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    WriteFileBytes(In("uninstall.log"), test.bytes);
    const auto lines = ReadUninstallLog(In("uninstall.log"));
    ASSERT_EQ(lines.has_value(), test.lines.has_value());
    if (lines) {
      EXPECT_TRUE(*lines == *test.lines) << lines->size() << " lines";  // no 4 MiB printouts
    }
  }
  EXPECT_EQ(ReadUninstallLog(In("missing.log")), std::nullopt);
}

}  // namespace
}  // namespace zorvik
