// Module commands from real module files in a scratch library folder: the strings of both
// kinds, what the executor makes of them, refusals, the load codes and the library's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/byte_stream.h"
#include "common/file_paths.h"
#include "common/testing/test_bitmap.h"
#include "common/testing/test_folder.h"
#include "controller/core/authoring/command_authoring.h"
#include "controller/core/authoring/module_library.h"
#include "controller/core/testing/executor_rig.h"
#include "controller/core/testing/recording_notices.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;
using Texts = std::pair<std::wstring, std::wstring>;

// A command name holding both a dot and a bar, the characters that separate fields and display
// texts, shows that counted fields carry them intact.
const std::wstring kNameWithDots = L"Громче.|звук";

// Two commands described column by column: the first list holds their names, and each later list
// gives one value per command.
CommandModule MessageModule() {
  CommandModule module;
  module.header.ver_format = kMessageModule;
  // The version is stored as an 80-bit extended float; the load test reads 1.2 back exactly.
  module.header.ver_module = Extended80::FromDouble(1.2);
  module.application = L"Winamp";
  module.author = L"Автор";
  module.lists = {{L"Пауза", kNameWithDots},
                  {L"Winamp v1.x", L"Winamp v1.x"},
                  {L"273", L"273"},
                  {L"40046", L"-5"},
                  {L"0", L"0"}};
  return module;
}

// After the class list, the key module holds key codes and three boolean columns written as
// seven-character texts, plus a 16-by-16 icon flagged by has_icon.
CommandModule KeyModule() {
  CommandModule module;
  module.header.ver_format = kKeyModule;
  module.header.has_icon = 1;
  module.icon = TestBitmap(16, 16);
  module.application = L"Плеер";
  module.lists = {{L"Стоп", L"Вперёд.|"},      {L"MediaPlayerClassicW", L"MediaPlayerClassicW"},
                  {L"32", L"39"},              {L"FALSE__", L"TRUE___"},
                  {L"FALSE__", L"FALSE__"},    {L"FALSE__", L"TRUE___"}};
  return module;
}

// Stands in for the module dialog: it records every ModuleDetails it is shown and answers with
// `reply`, which tests set before each call.
class ScriptedModuleDialog : public ModuleDialog {
 public:
  std::vector<ModuleDetails> shown;
  std::optional<ModuleChoice> reply = ModuleChoice{};  // nothing: the user cancels

  std::optional<ModuleChoice> Ask(const ModuleDetails& details) override {
    shown.push_back(details);
    return reply;
  }
};

// Each test gets a fresh library folder. The constructor first removes leftovers from an earlier
// run, and the destructor deletes the whole tree.
class ModuleLibraryTest : public ::testing::Test {
 protected:
  ModuleLibraryTest() {
    fs::remove_all(program_);
    fs::create_directories(program_ / "SERVICE" / "CmdModule");
  }
  ~ModuleLibraryTest() override { fs::remove_all(program_); }

  fs::path ModulePath(const std::string& name) const {
    return program_ / "SERVICE" / "CmdModule" / name;
  }
  // Writes through WriteCommandModule, so the file holds the real format the library reads back.
  void Install(const std::string& name, const CommandModule& module) {
    FileStream file;
    ASSERT_TRUE(file.Open(ModulePath(name).wstring(), FileStream::Mode::kCreate));
    WriteCommandModule(file, module);
  }
  // Writes raw bytes, for files that must not parse as modules.
  void InstallBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(ModulePath(name), std::ios::binary) << bytes;
  }
  static std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // The module string of node `node` with this choice.
  std::optional<std::wstring> Command(int node, ModuleChoice choice) {
    // The reply is set before Scan so the dialog inside MakeCommand returns it. Rescanning each
    // time keeps node numbers in step with the files installed since the last call.
    dialog_.reply = choice;
    library_.Scan();
    return library_.MakeCommand(node);
  }

  fs::path program_ = TestFolderPath("zorvik_modules_");
  ScriptedModuleDialog dialog_;
  RecordingUserNotices notices_;
  // The library gets the folder with a trailing slash; program_, dialog_ and notices_ are declared
  // above it, so they are built first.
  ModuleLibrary library_{(program_ / "SERVICE" / "CmdModule").wstring() + L"/", dialog_, notices_};
};

TEST_F(ModuleLibraryTest, MessageCommandCarriesEverythingAndTheExecutorRunsIt) {
  Install("winamp.ZUL", MessageModule());
  // The choice fields here are command index, delay, repeat and a final flag; a false flag puts a
  // bar before the display text.
  const auto shown = Command(0, {1, 3, false, true});
  const auto hidden = Command(0, {1, 0, true, false});
  ASSERT_TRUE(shown && hidden);
  // File name (10), application (6), command name (12) and class (11) are counted. The code 273,
  // wParam -5 padded as -000005, lParam 0, delay and repeat follow.
  EXPECT_EQ(*shown,
            L"MODULE_.CMD____.0000010.winamp.ZUL.0000006.Winamp.0000012.Громче.|звук."
            L"0000011.Winamp v1.x.0000273.-000005.0000000.0000003.FALSE__");
  // With the final flag false, the display text gets a leading bar, so its count rises from 12 to
  // 13.
  EXPECT_EQ(*hidden,
            L"MODULE_.CMD____.0000010.winamp.ZUL.0000006.Winamp.0000013.|Громче.|звук."
            L"0000011.Winamp v1.x.0000273.-000005.0000000.0000000.TRUE___");
  ASSERT_EQ(dialog_.shown.size(), 2u);
  EXPECT_EQ(dialog_.shown[0].file_name, L"winamp.ZUL");
  EXPECT_EQ(dialog_.shown[0].CommandNames(), (std::vector<std::wstring>{L"Пауза", kNameWithDots}));
  EXPECT_TRUE(notices_.errors.empty());

  // The fields are found by position, so the dots and bars of the name do no harm.
  ExecutorRig rig;
  // Window 50's class matches the module's class, so both commands find it.
  rig.desktop.windows = {{50, {L"Winamp v1.x", L""}}};
  rig.executor.ExecuteCommand(*shown, 3);
  rig.executor.ExecuteCommand(*hidden, 0);
  // Both commands send the same message, and -5 arrives as its unsigned 32-bit pattern.
  EXPECT_EQ(rig.desktop.messages,
            (std::vector<FakeDesktop::Message>{{50, 273, uint32_t(-5), 0, false},
                                               {50, 273, uint32_t(-5), 0, false}}));
  // Only the command with the final flag true shows an information window, titled with the
  // application and the command name.
  EXPECT_EQ(rig.host.infos, (std::vector<InfoShown>{{L"Winamp", kNameWithDots, true, 2}}));
}

TEST_F(ModuleLibraryTest, KeyCommandCarriesEverythingAndTheExecutorRunsIt) {
  Install("player.ZUL", KeyModule());
  // Command index 1 takes the second column of every list: code 39 and the booleans TRUE, FALSE,
  // TRUE.
  const auto shown = Command(0, {1, 40, true, true});
  const auto hidden = Command(0, {1, 2, false, false});
  ASSERT_TRUE(shown && hidden);
  // This follows the kind-10 tail layout: the counted class (19), three booleans, key code, delay
  // 40 and repeat. Then comes the counted display text Плеер|Вперёд.|, 5 + 1 + 8 = 14 characters.
  EXPECT_EQ(*shown,
            L"MODULE_.CMD1___.0000019.MediaPlayerClassicW.TRUE___.FALSE__.TRUE___.0000039."
            L"0000040.TRUE___.0000014.Плеер|Вперёд.|");
  EXPECT_EQ(*hidden,
            L"MODULE_.CMD1___.0000019.MediaPlayerClassicW.TRUE___.FALSE__.TRUE___.0000039."
            L"0000002.FALSE__.0000015.|Плеер|Вперёд.|");

  ExecutorRig rig;
  rig.desktop.windows = {{60, {L"MediaPlayerClassicW", L""}}};
  rig.input_system.windows = {60};
  rig.executor.ExecuteCommand(*shown, 40);
  rig.executor.ExecuteCommand(*hidden, 2);
  // Both commands post the key to window 60, so that event appears exactly twice.
  EXPECT_EQ(std::count(rig.input_system.events.begin(), rig.input_system.events.end(),
                       "post 60 256 39 0"),
            2);
  // The information window splits the display text at its bars.
  EXPECT_EQ(rig.host.infos, (std::vector<InfoShown>{{L"Плеер", L"Вперёд.", true, 2}}));
}

// Module numbers must fit seven characters: 9999999 and -999999 pass. Eight characters,
// non-numbers and empty text are each refused with one error quoting the command name and the
// value.
TEST_F(ModuleLibraryTest, ValuesThatDoNotFitTheirFieldAreRefused) {
  struct Case {
    int list;
    std::wstring value;
    std::wstring field;  // empty: refused
  };
  const Case cases[] = {
      {kCodeList, L"9999999", L".9999999.-000005."}, {kWParamList, L"-999999", L".-999999."},
      {kWParamList, L"10000000", L""},               {kLParamList, L"-1000000", L""},
      {kCodeList, L"WM_COMMAND", L""},               {kLParamList, L"", L""},
  };
  for (const Case& c : cases) {
    CommandModule module = MessageModule();
    // Only the second column changes, and that is the command picked by index 1.
    module.lists[c.list][1] = c.value;
    Install("winamp.ZUL", module);
    // Cleared for each case so every refusal is counted on its own.
    notices_.errors.clear();
    const auto command = Command(0, {1, 0, true, true});
    ASSERT_EQ(command.has_value(), !c.field.empty()) << ToUtf8(c.value);
    if (command) {
      EXPECT_NE(command->find(c.field), std::wstring::npos) << ToUtf8(*command);
      continue;
    }
    ASSERT_EQ(notices_.errors.size(), 1u) << ToUtf8(c.value);
    EXPECT_EQ(notices_.errors[0].second, L"ERROR  ");
    EXPECT_NE(notices_.errors[0].first.find(L"\"" + kNameWithDots + L"\""), std::wstring::npos);
    EXPECT_NE(notices_.errors[0].first.find(L"\"" + c.value + L"\""), std::wstring::npos);
  }
  // A key code too long for its field; the player comes first by name.
  CommandModule keys = KeyModule();
  // The first column is changed because the call below picks command 0.
  keys.lists[kCodeList][0] = L"12345678";
  Install("player.ZUL", keys);
  notices_.errors.clear();
  EXPECT_FALSE(Command(0, {0, 0, true, true}).has_value());
  ASSERT_EQ(notices_.errors.size(), 1u);
  EXPECT_NE(notices_.errors[0].first.find(L"\"Стоп\""), std::wstring::npos);
}

TEST_F(ModuleLibraryTest, LoadCodesAndTheirMessages) {
  // This icon text cannot be decoded as a bitmap, and a ver_format of 2 is neither known format.
  CommandModule bad_icon = KeyModule();
  bad_icon.icon = "BM not a bitmap";
  CommandModule future = MessageModule();
  future.header.ver_format = 2;
  Install("a.ZUL", MessageModule());
  Install("b.ZUL", KeyModule());
  Install("c.ZUL", bad_icon);
  Install("d.ZUL", future);
  InstallBytes("e.ZUL", "MZ this is a program");

  // Reuses the library's own folder path so LoadModuleDetails reads the same files.
  const std::wstring folder = library_.folder();
  ModuleDetails details;
  EXPECT_EQ(LoadModuleDetails(folder, L"a.ZUL", details), kMessageModuleLoaded);
  EXPECT_EQ(details.module.application, L"Winamp");
  EXPECT_EQ(details.module.author, L"Автор");
  EXPECT_EQ(details.module.header.ver_module.ToDouble(), 1.2);
  EXPECT_EQ(LoadModuleDetails(folder, L"b.ZUL", details), kKeyModuleLoaded);
  EXPECT_EQ(details.module.icon, TestBitmap(16, 16));
  EXPECT_EQ(details.CommandNames().size(), 2u);
  EXPECT_EQ(LoadModuleDetails(folder, L"c.ZUL", details), kUndecodableIcon);
  EXPECT_EQ(LoadModuleDetails(folder, L"d.ZUL", details), kUnknownZulFormat);
  EXPECT_EQ(LoadModuleDetails(folder, L"e.ZUL", details), kNotZulModule);
  // A missing file gives the same code as a file that is not a module.
  EXPECT_EQ(LoadModuleDetails(folder, L"gone.ZUL", details), kNotZulModule);

  // Only the first two reach the dialog; the icon fails silently, the others say why.
  library_.Scan();
  // The files sort a to e, so nodes 0 to 4 follow that order. The results are ignored because only
  // dialog calls and notices are checked.
  for (int node = 0; node < 5; ++node) library_.MakeCommand(node);
  EXPECT_EQ(dialog_.shown.size(), 2u);
  EXPECT_EQ(notices_.errors, (std::vector<Texts>{{L"Не верный формат ZUL", L"ERROR  "},
                                                 {L"Данный модуль не является форматом ZUL",
                                                  L"ERROR  "}}));
  // A reply with no value is a cancel, and MakeCommand passes it on as no command.
  dialog_.reply.reset();
  EXPECT_FALSE(library_.MakeCommand(0).has_value()) << "cancelled";
}

TEST_F(ModuleLibraryTest, ScanListsModulesByNameWithErrorNodes) {
  // An empty folder gives no nodes.
  EXPECT_TRUE(library_.Scan().empty());
  CommandModule with_colour = KeyModule();
  with_colour.header.skip_color = 1;
  // Stored in the header and read back through the node summary.
  with_colour.header.transparent_color = 0x00FF00FF;
  Install("b.zul", with_colour);
  Install("A.ZUL", MessageModule());
  InstallBytes("x.ZUL", "anything else");
  InstallBytes("notes.txt", "not listed");
  fs::create_directories(ModulePath("folder.ZUL"));

  const std::vector<ModuleNode> nodes = library_.Scan();
  // Only regular files with the ZUL extension in either case are listed, sorted: the directory
  // folder.ZUL and notes.txt are left out.
  EXPECT_EQ(library_.files(), (std::vector<std::wstring>{L"A.ZUL", L"b.zul", L"x.ZUL"}));
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].text, L"Winamp");
  EXPECT_FALSE(nodes[0].error);
  EXPECT_TRUE(nodes[0].summary.icon.empty());
  EXPECT_EQ(nodes[1].text, L"Плеер");
  EXPECT_EQ(nodes[1].summary.icon, TestBitmap(16, 16));
  EXPECT_EQ(nodes[1].summary.header.transparent_color, 0x00FF00FFu);
  // An unreadable module still gets a node, marked as an error and naming the file, so there is
  // one node per listed file.
  EXPECT_EQ(nodes[2].text, L"ERROR: Модуль [ x.ZUL ] не верного формата ");
  EXPECT_TRUE(nodes[2].error);

  fs::remove_all(program_ / "SERVICE");
  // A missing library folder is not an error; both lists simply come back empty.
  EXPECT_TRUE(library_.Scan().empty()) << "no library folder";
  EXPECT_TRUE(library_.files().empty());
}

TEST_F(ModuleLibraryTest, AddingAsksBeforeReplacingAndCopiesTheBytes) {
  const fs::path source = program_ / "download";
  fs::create_directories(source);
  // The bytes include a zero, so the string is built with an explicit length, and the copy is
  // checked byte for byte.
  std::ofstream(source / "new.ZUL", std::ios::binary) << std::string("ZUL\0new", 7);
  std::ofstream(source / "old.ZUL", std::ios::binary) << "replacement";
  InstallBytes("old.ZUL", "installed");

  EXPECT_TRUE(library_.AddModule((source / "new.ZUL").wstring()));
  EXPECT_EQ(Bytes(ModulePath("new.ZUL")), std::string("ZUL\0new", 7));
  EXPECT_TRUE(notices_.questions.empty()) << "nothing to replace";

  // The recorded answer decides the overwrite question; false keeps the installed file and makes
  // AddModule return false.
  notices_.answer = false;
  EXPECT_FALSE(library_.AddModule((source / "old.ZUL").wstring()));
  EXPECT_EQ(Bytes(ModulePath("old.ZUL")), "installed");
  EXPECT_EQ(notices_.questions,
            (std::vector<Texts>{{L"Zul модуль с именем old.ZUL существует. Переписать?",
                                 L"Подтверждение  "}}));
  notices_.answer = true;
  EXPECT_TRUE(library_.AddModule((source / "old.ZUL").wstring()));
  EXPECT_EQ(Bytes(ModulePath("old.ZUL")), "replacement");

  // The library's own file chosen again keeps its bytes; a missing library folder is made.
  EXPECT_TRUE(library_.AddModule(ModulePath("old.ZUL").wstring()));
  EXPECT_EQ(Bytes(ModulePath("old.ZUL")), "replacement");
  fs::remove_all(program_ / "SERVICE");
  EXPECT_TRUE(library_.AddModule((source / "new.ZUL").wstring()));
  EXPECT_EQ(Bytes(ModulePath("new.ZUL")), std::string("ZUL\0new", 7));
  // After the folder is recreated it holds exactly one entry, the copied module.
  EXPECT_EQ(std::distance(fs::directory_iterator(ModulePath("")), {}), 1) << "no leftovers";
}

TEST_F(ModuleLibraryTest, DeletingNeedsAModuleNodeAndAYes) {
  Install("a.ZUL", MessageModule());
  Install("b.ZUL", KeyModule());
  library_.Scan();
  // No node, and node 2 past the two module nodes, both give the same warning without asking
  // anything.
  EXPECT_FALSE(library_.DeleteModule(std::nullopt));
  EXPECT_FALSE(library_.DeleteModule(2));
  EXPECT_EQ(notices_.messages,
            (std::vector<Texts>{{L"Zul модуль для удаления не выбран.", L"Предупреждение! "},
                                {L"Zul модуль для удаления не выбран.", L"Предупреждение! "}}));
  notices_.answer = false;
  // Answering no leaves the file; answering yes then deletes only b.ZUL, the file of node 1.
  EXPECT_FALSE(library_.DeleteModule(1));
  EXPECT_TRUE(fs::exists(ModulePath("b.ZUL")));
  notices_.answer = true;
  EXPECT_TRUE(library_.DeleteModule(1));
  EXPECT_FALSE(fs::exists(ModulePath("b.ZUL")));
  EXPECT_TRUE(fs::exists(ModulePath("a.ZUL")));
  EXPECT_EQ(notices_.questions.back(),
            (Texts{L"Удалить Zul модуль с именем b.ZUL ?", L"Подтверждение  "}));
}

TEST_F(ModuleLibraryTest, AssigningAModuleCommandAppendsItToTheCurrentScenario) {
  Install("winamp.ZUL", MessageModule());
  library_.Scan();
  // One remote with one button, both selected, with scenario 2 current, so the appended command
  // has a known place.
  RemoteDatabase database;
  database.AppendRemote(L"Пульт");
  database.AppendButton(0, L"A");
  database.SetSelectedRemote(0);
  database.SetSelectedButton(0);
  database.SetCurrentScenario(2);
  CommandCatalogue catalogue;
  catalogue.BuildCatalogue();
  // These parameter dialogs answer nothing; the module command is chosen through the library's
  // dialog instead.
  struct NoDialogs : ParameterDialogs {
    std::optional<CommandValues> Ask(CommandKind) override { return std::nullopt; }
  } dialogs;
  struct NoUi : ListEditingUi {
    int refreshed = 0;
    void FillButtonList(int) override { ++refreshed; }
    void SelectButton(int) override {}
    void FillRemoteList(int) override {}
  } ui;
  // The library is passed by pointer, and authoring builds the module command through it.
  CommandAuthoring authoring(database, catalogue, dialogs, notices_, ui, &library_);

  dialog_.reply.reset();
  // With the dialog cancelled, nothing is appended and the button list is not refilled.
  authoring.AddCommand(CommandNode{kModuleSection, 0});
  EXPECT_TRUE(database.Scenario(0, 0, 2).empty()) << "cancelled";
  EXPECT_EQ(ui.refreshed, 0);
  dialog_.reply = ModuleChoice{0, 0, false, true};
  authoring.AddCommand(CommandNode{kModuleSection, 0});
  // Command 0 is written as the 5-character name Пауза with wParam 40046 as 0040046. It lands only
  // in current scenario 2, and the button list is refilled once.
  EXPECT_EQ(database.Scenario(0, 0, 2),
            std::vector<std::wstring>{
                L"MODULE_.CMD____.0000010.winamp.ZUL.0000006.Winamp.0000005.Пауза.0000011."
                L"Winamp v1.x.0000273.0040046.0000000.0000000.FALSE__"});
  EXPECT_TRUE(database.Scenario(0, 0, 0).empty());
  EXPECT_EQ(ui.refreshed, 1);
}

}  // namespace
}  // namespace zorvik
