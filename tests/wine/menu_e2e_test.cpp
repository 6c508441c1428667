// The on-screen menu of the real controller, driven by the remote alone: into a folder tree, a
// program chosen for a folder, a process ended, while another window keeps the focus.
#include "tests/wine/controller_fixture.h"

#include <algorithm>

#include "common/data/lists_file.h"

namespace zorvik {
namespace {

// The menu's lines (child windows of TKV_MENU).
constexpr int kMenuFirstLine = 9001;  // five
constexpr int kMenuTitle = 9006;
constexpr int kMenuPrompt = 9007;

class MenuEndToEnd : public ControllerEndToEnd {
 protected:
  void SetUp() override {
    ControllerEndToEnd::SetUp();
    RemoteDatabase database;
    database.AppendRemote(L"R");
    const std::pair<int, const wchar_t*> roles[] = {
        {kRoleOpenMenu, L"MENU"}, {kRoleUp, L"UP"},     {kRoleDown, L"DOWN"},
        {kRoleRight, L"NEXT"},    {kRoleLeft, L"BACK"}, {kRoleOk, L"ENTER"}};
    for (const auto& [role, button] : roles) {
      database.AppendButton(0, button);
      database.Roles().SetEntry(role, L"R", button);
    }
    SaveDatabase(database);
    // The menu program list: one program that writes down the folder it is given.
    writer_ = folder_ / "writer" / "writer.exe";
    fs::create_directories(writer_.parent_path());
    fs::copy_file(ARGUMENT_WRITER_EXE, writer_);
    ProgramAndDeviceLists tables;
    tables.programs.SetCell(0, 0, writer_.wstring());
    tables.programs.SetCell(1, 0, L"Записать папку");
    ASSERT_TRUE(SaveListsFile((folder_ / "SERVICE" / "PREPEAR.BKV").wstring(), tables));
    argument_file_ = folder_ / "argument.txt";
    SetEnvironmentVariableW(L"ZORVIK_ARGUMENT_FILE", argument_file_.wstring().c_str());
    // The tree the remote walks into.
    tree_ = folder_ / "tree";
    fs::create_directories(tree_ / L"Фильмы и музыка");
    std::ofstream(tree_ / L"Фильмы и музыка" / "clip.avi") << "x";
    std::ofstream(tree_ / "readme.txt") << "x";
    Configure({{L"PMP", L"-1"}});
    Start();
    // A window of ours in front: the menu must never take the focus from it.
    focus_ = CreateWindowExW(0, L"STATIC", L"film", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                             200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(MainWindow(), nullptr);
    // The controller's window, just shown, may take the front back once Wine hears of its
    // opening; then ours is put in front again, three times at most.
    bool ours_in_front = false;
    for (int attempt = 0; attempt < 3 && !ours_in_front; ++attempt) {
      SetForegroundWindow(focus_);
      ours_in_front = PumpUntil([&] { return FocusKept(); }, 3000);
    }
    ASSERT_TRUE(ours_in_front) << "no foreground window of ours";
  }

  void TearDown() override {
    DestroyWindow(focus_);
    ControllerEndToEnd::TearDown();
  }

  void Press(const char* button) { ControllerEndToEnd::Press(button, "R"); }

  HWND Menu() { return FindWindowW(L"TKV_MENU", nullptr); }
  std::wstring Line(int line) { return Text(GetDlgItem(Menu(), kMenuFirstLine + line - 1)); }
  std::wstring Title() { return Text(GetDlgItem(Menu(), kMenuTitle)); }
  std::wstring Prompt() { return Text(GetDlgItem(Menu(), kMenuPrompt)); }

  // The texts of the lines that show an entry, in alphabetical order.
  std::vector<std::wstring> SortedLines() {
    std::vector<std::wstring> lines;
    for (int line = 1; line <= 5; ++line) {
      if (!Line(line).empty()) lines.push_back(Line(line));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  // Moves the highlight from the top of a fresh listing down to `entry`, by what the lines
  // show: the highlight moves one line per press, and from the fifth line on the list scrolls
  // under it.
  void WalkDownTo(const std::wstring& entry) {
    for (int presses = 0; presses < 200; ++presses) {
      if (Line(std::min(presses, 4) + 1) == entry) return;
      Press("DOWN");
    }
    FAIL() << ToUtf8(entry) << " not in the listing";
  }

  // From the drive list into `path` (a folder ending with "\"), one folder per press.
  void EnterFolder(const std::wstring& path) {
    std::wstring title = path.substr(0, 3);
    ASSERT_NO_FATAL_FAILURE(WalkDownTo(title));
    Press("NEXT");
    ASSERT_EQ(Title(), title);
    while (title != path) {
      const size_t next = path.find(L'\\', title.size());
      const std::wstring entry = path.substr(title.size(), next + 1 - title.size());
      ASSERT_NO_FATAL_FAILURE(WalkDownTo(entry));
      Press("NEXT");
      title += entry;
      ASSERT_EQ(Title(), title);
    }
  }

  bool FocusKept() { return GetForegroundWindow() == focus_; }

  fs::path writer_, argument_file_, tree_;
  HWND focus_ = nullptr;
};

// The path the menu shows for a folder: the long form, with a trailing backslash.
std::wstring MenuPath(const fs::path& folder) {
  wchar_t long_path[MAX_PATH] = {};
  GetLongPathNameW(folder.wstring().c_str(), long_path, MAX_PATH);
  std::wstring path = long_path;
  if (path.back() != L'\\') path += L'\\';
  return path;
}

TEST_F(MenuEndToEnd, TheRemoteWalksIntoFoldersAndOpensOneWithAChosenProgram) {
  Press("MENU");
  ASSERT_TRUE(PumpUntil([] { return Shown(L"TKV_MENU"); }, 10000)) << "\"Запуск меню\" opens it";
  EXPECT_EQ(Line(1), L"ФАЙЛОВАЯ СИСТЕМА");
  EXPECT_EQ(Line(5), L"ИНФОРМАЦИЯ");
  Shoot(L"menu_main_page");
  Press("NEXT");  // into the file system
  const std::wstring tree = MenuPath(tree_);
  ASSERT_NO_FATAL_FAILURE(EnterFolder(tree));
  // The folder as the test made it, in whatever order the search returns its entries.
  EXPECT_EQ(SortedLines(), (std::vector<std::wstring>{L"readme.txt", L"Фильмы и музыка\\"}));
  Shoot(L"menu_folder_listing");

  // "Открыть" on the folder offers the program list; choosing runs the program on it.
  ASSERT_NO_FATAL_FAILURE(WalkDownTo(L"Фильмы и музыка\\"));
  Press("ENTER");
  EXPECT_EQ(Prompt(), L"Выберете программу,для открытия папки \" Фильмы и музыка\\ \"");
  EXPECT_EQ(Line(1), L"Записать папку");
  Shoot(L"menu_program_choice");
  Press("NEXT");
  ASSERT_TRUE(PumpUntil([&] { return fs::exists(argument_file_); }, 10000)) << "not started";
  PumpUntil([] { return false; }, 300);
  std::wifstream argument(argument_file_, std::ios::binary);
  std::wstring written;
  for (wchar_t low, high; argument.get(low) && argument.get(high);) {
    written += static_cast<wchar_t>((low & 0xFF) | (high & 0xFF) << 8);
  }
  EXPECT_EQ(written, tree + L"Фильмы и музыка") << "the folder, quoted for its blanks";
  EXPECT_EQ(Title(), tree) << "back on the folder's listing";
  EXPECT_EQ(Prompt(), L"");

  // Back up to the drive list and out; the menu reopens where it was left (PMP).
  SetForegroundWindow(focus_);  // the program just started may have taken it
  ASSERT_TRUE(PumpUntil([&] { return FocusKept(); }, 3000));
  Press("MENU");
  EXPECT_TRUE(PumpUntil([] { return !Shown(L"TKV_MENU"); }, 5000));
  Press("MENU");
  EXPECT_TRUE(PumpUntil([] { return Shown(L"TKV_MENU"); }, 5000));
  EXPECT_EQ(Title(), tree);
  EXPECT_TRUE(FocusKept()) << "the menu took the focus";
  Close();
}

TEST_F(MenuEndToEnd, TheRemoteEndsAProcessByName) {
  // "0victim.exe" sorts first of all processes.
  const fs::path victim = folder_ / "0victim.exe";
  fs::copy_file(FAKE_WINLIRC_EXE, victim);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::wstring command = L"\"" + victim.wstring() + L"\"";
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process));
  PumpUntil([] { return false; }, 1000);
  SetForegroundWindow(focus_);  // a program just started may have taken it
  ASSERT_TRUE(PumpUntil([&] { return FocusKept(); }, 3000));

  Press("MENU");
  ASSERT_TRUE(PumpUntil([] { return Shown(L"TKV_MENU"); }, 10000));
  EXPECT_TRUE(FocusKept()) << "the menu took the focus";
  Press("DOWN");
  Press("DOWN");
  Press("NEXT");  // "ЗАВЕРШИТЬ ПРОЦЕСС"
  EXPECT_EQ(Title(), L"Выберите процесс");
  EXPECT_EQ(Line(1), L"0victim.exe");
  Shoot(L"menu_processes");
  Press("ENTER");  // "Завершить"
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0) << "still running";
  EXPECT_EQ(Line(1), L"ФАЙЛОВАЯ СИСТЕМА") << "back on the main page";
  EXPECT_TRUE(FocusKept()) << "the menu took the focus";
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  Close();
}

}  // namespace
}  // namespace zorvik
