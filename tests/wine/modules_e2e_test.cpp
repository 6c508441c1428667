// Command modules in the real controller: modules compiled with zorvik-data in its
// SERVICE\CmdModule, listed in the command tree, added and deleted through the tree's menu, and
// their commands assigned through TKV_MODULE and run by a press on the remote.
#include "common/cp1251.h"
#include "common/testing/test_bitmap.h"
#include "common/ui/testing/file_chooser.h"
#include "controller/ui/command_dialogs/module_dialog_res.h"
#include "tests/wine/authoring_fixture.h"
#include "tests/wine/running_programs.h"

namespace zorvik {
namespace {

constexpr wchar_t kMessageApplication[] = L"Окно для команд";
constexpr wchar_t kKeyApplication[] = L"Клавиши окна";
constexpr wchar_t kErrorNode[] = L"ERROR: Модуль [ x.ZUL ] не верного формата ";
constexpr wchar_t kModulesSection[] = L"Команды для управления приложениями (внешние модули Zul)";

// A module project (Windows-1251, CR LF): the module information with a 16 x 16 icon, then the
// command blocks.
std::string Project(int kind, const std::wstring& application, bool skip_colour,
                    const std::vector<std::wstring>& blocks) {
  std::vector<std::wstring> lines = {L"[VERFORMAT]=" + std::to_wstring(kind),
                                     L"[DATECREATE]=12:00:00",
                                     L"",
                                     L"[AUTOR]=Тестировщик",
                                     L"[APPLICATION]=" + application,
                                     L"[VERMODULE]=1.5",
                                     L"[MARK]=",
                                     std::wstring(L"[SKIPCOLOR]=") + (skip_colour ? L"-1" : L"0"),
                                     L"[COLOR]=16711935"};
  const std::string icon = TestBitmap(16, 16, 0x0020A0FF);
  lines.push_back(L"[BMPDATABEGIN]=" + std::to_wstring(icon.size()));
  for (char byte : icon) lines.push_back(std::to_wstring(static_cast<uint8_t>(byte)));
  lines.push_back(L"[BMPDATAEND]");
  lines.insert(lines.end(), blocks.begin(), blocks.end());
  std::string text;
  for (const auto& line : lines) text += ToCp1251(line) + "\r\n";
  return text;
}

// clang-format off
const std::vector<std::wstring> kMessageBlocks = {
    L"[NAMEBEGIN]=2",   L"Сигнал.|один",     L"Второй",           L"[NAMEEND]",
    L"[CLASSBEGIN]=2",  L"ZorvikTestTarget", L"ZorvikTestTarget", L"[CLASSEND]",
    L"[MSGBEGIN]=2",    L"WM_COMMAND",       L"WM_COMMAND",       L"[MSGEND]",
    L"[WPARAMBEGIN]=2", L"-5",               L"7",                L"[WPARAMEND]",
    L"[IPARAMBEGIN]=2", L"42",               L"0",                L"[IPARAMEND]"};
const std::vector<std::wstring> kKeyBlocks = {
    L"[NAMEBEGIN]=1",  L"Клавиша F",        L"[NAMEEND]", L"[CLASSBEGIN]=1", L"ZorvikTestTarget",
    L"[CLASSEND]",     L"[KEYS]=1",         L"F",         L"[KEYSEND]",      L"[ALT]=1",
    L"",               L"[ALTEND]",         L"[ZIVA]=1",  L"+",              L"[CTRLEND]",
    L"[SHIFT]=1",      L"",                 L"[SHIFTEND]"};
// clang-format on

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class ModulesEndToEnd : public AuthoringEndToEnd {
 protected:
  fs::path Library() const { return folder_ / "SERVICE" / "CmdModule"; }

  // `zorvik-data compile` of a project into `module`; its report is kept beside the module.
  ::testing::AssertionResult Compile(const std::string& project, const fs::path& module) {
    const fs::path source = folder_ / (module.stem().string() + ".mca");
    std::ofstream(source, std::ios::binary) << project;
    const fs::path report = folder_ / (module.stem().string() + ".txt");
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE output = CreateFileW(report.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output;
    std::wstring command = std::wstring(L"\"") + ZORVIK_DATA_EXE + L"\" --decimal=. compile \"" +
                           source.wstring() + L"\" \"" + module.wstring() + L"\"";
    PROCESS_INFORMATION process = {};
    const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(output);
    if (!started) return ::testing::AssertionFailure() << "zorvik-data did not start";
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (code != 0) return ::testing::AssertionFailure() << FileBytes(report);
    return ::testing::AssertionSuccess();
  }

  // Two modules and a file of another format in the library, then the program.
  void StartWithModules() {
    fs::create_directories(Library());
    ASSERT_TRUE(
        Compile(Project(0, kMessageApplication, false, kMessageBlocks), Library() / "a_msg.ZUL"));
    ASSERT_TRUE(Compile(Project(1, kKeyApplication, true, kKeyBlocks), Library() / "b_key.ZUL"));
    std::ofstream(Library() / "x.ZUL", std::ios::binary) << "not a module";
    ASSERT_NO_FATAL_FAILURE(StartWith());
  }

  HWND Tree() { return FindControl(main_, kCommandTree); }

  // The texts and pictures of the modules node's children, in order.
  std::vector<std::pair<std::wstring, int>> ModuleNodes() {
    const HWND tree = Tree();
    std::vector<std::pair<std::wstring, int>> nodes;
    const HTREEITEM modules = FindTreeNode(tree, kModulesSection);
    MemoryOfWindowProcess memory(tree);
    constexpr size_t kTextOffset = 512;
    for (HTREEITEM node = TreeView_GetChild(tree, modules); node;
         node = TreeView_GetNextSibling(tree, node)) {
      TVITEMW item = {};
      item.mask = TVIF_TEXT | TVIF_IMAGE;
      item.hItem = node;
      item.pszText = reinterpret_cast<wchar_t*>(memory.At(kTextOffset));
      item.cchTextMax = 256;
      memory.Write(&item, sizeof item);
      SendMessageW(tree, TVM_GETITEMW, 0, memory.At());
      memory.Read(&item, sizeof item);
      wchar_t text[256] = {};
      memory.Read(text, sizeof text - sizeof(wchar_t), kTextOffset);
      nodes.emplace_back(text, item.iImage);
    }
    return nodes;
  }

  std::vector<std::wstring> ModuleNodeTexts() {
    std::vector<std::wstring> texts;
    for (const auto& node : ModuleNodes()) texts.push_back(node.first);
    return texts;
  }

  // Child `index` of the modules node.
  HTREEITEM ModuleNodeAt(int index) {
    const HWND tree = Tree();
    HTREEITEM node = TreeView_GetChild(tree, FindTreeNode(tree, kModulesSection));
    for (int i = 0; i < index && node; ++i) node = TreeView_GetNextSibling(tree, node);
    return node;
  }

  // Chooses `node`, opens the tree's menu over it and takes the item `downs` presses of the
  // down arrow away (the items: "Назначить кнопке эту команду", a separator, which the arrow
  // passes, "Добавить Zul модуль", "Удальть этот Zul модуль").
  void TreeMenuItem(HTREEITEM node, int downs, const wchar_t* shot) {
    const HWND tree = Tree();
    ASSERT_NE(node, nullptr);
    TreeView_EnsureVisible(tree, node);
    ASSERT_TRUE(ClickWhenReady(tree, Centre(TreeNodeOnScreen(tree, node))));
    ASSERT_TRUE(PumpUntil([&] { return TreeView_GetSelection(tree) == node; }, 5000));
    mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    ASSERT_NE(WaitForWindow(L"#32768"), nullptr) << "no menu";
    for (int i = 0; i < downs; ++i) {
      keybd_event(VK_DOWN, 0, 0, 0);
      keybd_event(VK_DOWN, 0, KEYEVENTF_KEYUP, 0);
      Pause(100);
    }
    Shoot(shot);
    keybd_event(VK_RETURN, 0, 0, 0);
    keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
  }

  // "Добавить Zul модуль" with `file` chosen in the file dialog; the caller waits for what the
  // program does with it.
  void AddModuleFile(const fs::path& file) {
    ASSERT_NO_FATAL_FAILURE(
        TreeMenuItem(FindTreeNode(Tree(), kModulesSection), 2, L"modules_tree_menu_add"));
    const HWND chooser = WaitForFileChooser(main_);
    ASSERT_NE(chooser, nullptr) << "no file dialog";
    Shoot(L"modules_add_file_dialog");
    ASSERT_TRUE(ChooseFile(chooser, file.wstring()));
  }
};

TEST_F(ModulesEndToEnd, TheTreeListsAddsAndDeletesModules) {
  ASSERT_NO_FATAL_FAILURE(StartWithModules());
  const auto nodes = ModuleNodes();
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].first, kMessageApplication);
  EXPECT_EQ(nodes[1].first, kKeyApplication);
  EXPECT_EQ(nodes[2].first, kErrorNode);
  // Each module its own icon, the error node a picture of its own.
  EXPECT_NE(nodes[0].second, nodes[1].second);
  EXPECT_NE(nodes[2].second, nodes[0].second);
  EXPECT_NE(nodes[2].second, nodes[1].second);

  // The hints show only while a module node is chosen.
  const auto hints_shown = [&] {
    return std::vector<bool>{ChildWithText(main_, L"Создай свой модуль сам!") != nullptr,
                             ChildWithText(main_, L"Подробности в") != nullptr,
                             ChildWithText(main_, L"<a>справке </a>") != nullptr};
  };
  ChooseNode(kKeyApplication);
  EXPECT_TRUE(Reads(hints_shown, std::vector<bool>{true, true, true}));
  Shoot(L"modules_tree");
  ChooseNode(kModulesSection);
  EXPECT_TRUE(Reads(hints_shown, std::vector<bool>{false, false, false}));

  // A new module through the menu and the file dialog.
  const fs::path incoming = folder_ / "incoming";
  fs::create_directories(incoming);
  fs::copy_file(Library() / "a_msg.ZUL", incoming / "c_new.ZUL");
  ASSERT_NO_FATAL_FAILURE(AddModuleFile(incoming / "c_new.ZUL"));
  const std::vector<std::wstring> four = {kMessageApplication, kKeyApplication, kMessageApplication,
                                          kErrorNode};
  EXPECT_TRUE(Reads([&] { return ModuleNodeTexts(); }, four));
  EXPECT_EQ(FileBytes(Library() / "c_new.ZUL"), FileBytes(incoming / "c_new.ZUL"));

  // One of the name of an installed module: No keeps the installed one.
  const std::string installed = FileBytes(Library() / "a_msg.ZUL");
  fs::copy_file(Library() / "b_key.ZUL", incoming / "a_msg.ZUL");
  ASSERT_NO_FATAL_FAILURE(AddModuleFile(incoming / "a_msg.ZUL"));
  EXPECT_EQ(Answer(L"Подтверждение  ", IDNO),
            L"Zul модуль с именем a_msg.ZUL существует. Переписать?");
  ASSERT_TRUE(SettleProgram(main_));
  EXPECT_EQ(FileBytes(Library() / "a_msg.ZUL"), installed);
  EXPECT_EQ(ModuleNodeTexts(), four);

  // Deleting the new one: its file and its node go, the hints with them.
  ASSERT_NO_FATAL_FAILURE(TreeMenuItem(ModuleNodeAt(2), 3, L"modules_tree_menu_delete"));
  EXPECT_EQ(Answer(L"Подтверждение  ", IDYES), L"Удалить Zul модуль с именем c_new.ZUL ?");
  EXPECT_TRUE(PumpUntil([&] { return ModuleNodes().size() == 3; }, 5000));
  ASSERT_TRUE(SettleProgram(main_));
  EXPECT_FALSE(fs::exists(Library() / "c_new.ZUL"));
  EXPECT_EQ(ModuleNodeTexts(),
            (std::vector<std::wstring>{kMessageApplication, kKeyApplication, kErrorNode}));
  EXPECT_EQ(ChildWithText(main_, L"Создай свой модуль сам!"), nullptr);
  Close();
}

TEST_F(ModulesEndToEnd, ModuleCommandsAreAssignedThroughTheDialogAndRunByAPress) {
  ASSERT_NO_FATAL_FAILURE(StartWithModules());
  const HWND target = MakeTargetWindow();
  ChooseButton(0);

  HWND dialog = OpenDialogFor(kMessageApplication, L"TKV_MODULE");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog), L"Добавление команды из внешнего модуля");
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_APPLICATION)), kMessageApplication);
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_AUTHOR)), L"Тестировщик");
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_COMMAND_COUNT)), L"2");
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_MODULE_FILE)), L"a_msg.ZUL");
  const std::wstring version = Text(GetDlgItem(dialog, IDC_VERSION));
  EXPECT_TRUE(version == L"1,5" || version == L"1.5") << ToUtf8(version);
  Shoot(L"dialog_TKV_MODULE");
  PressIn(dialog, L"Ок");  // the first command, no delay, repeat and information ticked

  dialog = OpenDialogFor(kKeyApplication, L"TKV_MODULE");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(GetDlgItem(dialog, IDC_MODULE_FILE)), L"b_key.ZUL");
  Shoot(L"dialog_TKV_MODULE_key_module");
  ClickControl(GetDlgItem(dialog, IDC_SHOW_COMMAND_INFO));
  PressIn(dialog, L"Ок");

  // Cancel adds nothing; the error node is refused with its message.
  dialog = OpenDialogFor(kKeyApplication, L"TKV_MODULE");
  ASSERT_NE(dialog, nullptr);
  PressIn(dialog, L"Отмена");
  ChooseNode(kErrorNode);
  PressAdd();
  EXPECT_EQ(Answer(L"ERROR  ", IDOK), L"Данный модуль не является форматом ZUL");

  // A press sends the message and the key to the test window.
  Press("POWER", "\xCF\xF3\xEB\xFC\xF2");
  EXPECT_TRUE(PumpUntil([] { return !target_commands.empty() && !target_keys.empty(); }, 5000));
  EXPECT_EQ(target_commands,
            (std::vector<std::pair<WPARAM, LPARAM>>{{static_cast<WPARAM>(-5), 42}}));
  EXPECT_EQ(target_keys, std::vector<WPARAM>{'F'});
  DestroyWindow(target);

  const auto saved = SavedScenarios(0);
  EXPECT_EQ(saved[0],
            (std::vector<std::wstring>{
                L"MODULE_.CMD____.0000009.a_msg.ZUL.0000015.Окно для команд.0000012.Сигнал.|один."
                L"0000016.ZorvikTestTarget.0000273.-000005.0000042.0000000.TRUE___",
                L"MODULE_.CMD1___.0000016.ZorvikTestTarget.FALSE__.TRUE___.FALSE__.0000070."
                L"0000000.TRUE___.0000023.|Клавиши окна|Клавиша F"}));
  EXPECT_TRUE(saved[1].empty());
}

}  // namespace
}  // namespace zorvik
