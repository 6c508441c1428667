// The module maker MakerZUL.exe for real, in the MakerZUL folder of a controller's program folder
// as installed: projects of both kinds made from scratch through its menus, buttons and dialogs,
// saved, reopened from the command line, compiled, and packed as an installer that puts the
// module where the controller lists it.
#include "common/module/module_file.h"
#include "common/testing/test_bitmap.h"
#include "common/ui/testing/file_chooser.h"
#include "maker/core/module_project.h"
#include "maker/ui/dialogs/command_dialogs_res.h"
#include "maker/ui/dialogs/fill_dialogs_res.h"
#include "maker/ui/dialogs/module_info_res.h"
#include "tests/wine/authoring_fixture.h"
#include "tests/wine/running_programs.h"

namespace zorvik {
namespace {

// Class of the maker's main window; StartMaker waits for a window of this class after starting
// MakerZUL.exe.
constexpr wchar_t kMakerClass[] = L"TKV_Make";
// Class of the window shown by the installer that the maker builds; the first test waits for it
// after starting Тест.exe.
constexpr wchar_t kInstallerClass[] = L"TKV_ZUL_I_1";

// The positions of the items in the maker's three menus.
enum FileItem { kNewProject, kOpenProject, kSaveAs, kSave, kCompile, kBuildInstaller };
// The values are positions, not ids: ChooseMenuItem presses Down position + 1 times, so this order
// must match the menu's item order exactly, or a different item is chosen. For example,
// kFillWParam is 10, which takes eleven Down presses.
enum OperationItem {
  kAddCommand,
  kDeleteSelected,
  kAddRows,
  kEditSelected,
  kFillNames,
  kFillClass,
  kFillClassSelected,
  kFillMessage,
  kFillMessageSelected,
  kFillWParamFromText,
  kFillWParam,
  kFillWParamSelected,
  kFillLParamFromText,
  kFillLParam,
  kFillLParamSelected,
  kSortByName,
  kSortByClass,
  kSortByMessage,
  kSortByWParam,
  kSortByLParam,
};

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string. The
// second test uses this to check that closing with No leaves the saved project byte for byte as it
// was.
std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Writes in binary and replaces any existing file, so the bitmap bytes reach the disk unchanged.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Sends a press and a release of a virtual key to whichever window has the keyboard focus, so
// callers must first put the focus in the right control or menu.
void PressKey(WORD key) {
  keybd_event(static_cast<BYTE>(key), 0, 0, 0);
  keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
}

// A 16 x 16 icon whose left half is magenta and whose right half is `right` (0x00BBGGRR).
std::string TwoColourIcon(COLORREF right) {
  // The writes assume 24-bit rows of 16 pixels after a 54-byte start: each row takes 48 bytes, and
  // each pixel is stored blue, green, red. For example, pixel (8, 0) starts at byte 54 + 24 = 78.
  // Every row is written, so the row order of the bitmap does not matter here.
  std::string bmp = TestBitmap(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) {
      const size_t at = 54 + y * 48 + x * 3;
      bmp[at] = static_cast<char>(GetBValue(right));
      bmp[at + 1] = static_cast<char>(GetGValue(right));
      bmp[at + 2] = static_cast<char>(GetRValue(right));
    }
  }
  return bmp;
}

class MakerEndToEnd : public AuthoringEndToEnd {
 protected:
  // The maker runs from MakerZUL inside the controller's folder and takes its installer stub from
  // SERVICE\installer. The SERVICE\CmdModule folder is where the built installer must put the
  // module. work_ is emptied and recreated, because the second test checks that it stays empty
  // after a refused compile.
  void SetUp() override {
    AuthoringEndToEnd::SetUp();
    fs::create_directories(MakerFolder() / "SERVICE" / "installer");
    fs::create_directories(folder_ / "SERVICE" / "CmdModule");
    fs::copy_file(MAKERZUL_EXE, MakerFolder() / "MakerZUL.exe");
    fs::copy_file(INSTALLER1_EXE, MakerFolder() / "SERVICE" / "installer" / "Installer1.plu");
    work_ = fs::temp_directory_path() / "zorvik_maker_work";
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override {
    // Ends either process that a test left running. Zeroing the structure keeps a handle from
    // being closed twice; a test that closed the maker itself has already zeroed maker_, so it is
    // skipped here.
    for (PROCESS_INFORMATION* process : {&maker_, &installer_}) {
      if (!process->hProcess) continue;
      TerminateProcess(process->hProcess, 1);
      WaitForSingleObject(process->hProcess, 5000);
      CloseHandle(process->hProcess);
      CloseHandle(process->hThread);
      *process = {};
    }
    AuthoringEndToEnd::TearDown();
  }

  fs::path MakerFolder() const { return folder_ / "MakerZUL"; }

  // Quotes the program and its argument so paths with spaces stay one word each. The working
  // folder is work_, so files the program writes by relative name land there. The ASSERT inside
  // returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void StartProgram(const fs::path& program, const std::wstring& argument,
                    PROCESS_INFORMATION& process) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    std::wstring command = L"\"" + program.wstring() + L"\"";
    if (!argument.empty()) command += L" \"" + argument + L"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               work_.wstring().c_str(), &startup, &process));
  }

  // Ready only once the window exists and SettleProgram reports the maker idle; a later click
  // before that could be lost.
  void StartMaker(const std::wstring& argument = L"") {
    ASSERT_NO_FATAL_FAILURE(StartProgram(MakerFolder() / "MakerZUL.exe", argument, maker_));
    maker_window_ = WaitForWindow(kMakerClass);
    ASSERT_NE(maker_window_, nullptr) << "the maker did not show its window";
    ASSERT_TRUE(SettleProgram(maker_window_)) << "the maker did not get ready";
  }

  // True only when the process has exited within the wait. Passing 0 checks without waiting, which
  // is how the second test checks that Cancel kept the maker running.
  bool MakerEnded(int milliseconds = 10000) {
    return WaitForSingleObject(maker_.hProcess, milliseconds) == WAIT_OBJECT_0;
  }

  // Clicks the window's button of this text.
  void Click(const wchar_t* button) {
    // Looks only among the maker window's children, by their exact text, trailing spaces included
    // (for example "Файл ").
    const HWND control = ChildWithText(maker_window_, button);
    ASSERT_NE(control, nullptr) << ToUtf8(button);
    ASSERT_TRUE(ClickWhenReady(control)) << ToUtf8(button);
  }

  // Opens the menu of the menu button and takes its item at `position` with the keyboard.
  void ChooseMenuItem(const wchar_t* menu_button, int position, const wchar_t* shot = nullptr) {
    // Menu popups have the class #32768. The first Down selects item 0, hence position + 1
    // presses. The picture is taken while the item is highlighted and before Return, and the wait
    // ends only when the popup has closed.
    ASSERT_NO_FATAL_FAILURE(Click(menu_button));
    const HWND menu = WaitForWindow(L"#32768");
    ASSERT_NE(menu, nullptr) << "no menu";
    for (int i = 0; i <= position; ++i) PressKey(VK_DOWN);
    if (shot) Shoot(shot);
    PressKey(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(menu); }, 5000)) << "the menu stayed";
  }

  // The dialog of this class, waited for.
  static HWND Dialog(const wchar_t* dialog_class) {
    // Uses EXPECT rather than ASSERT so the helper can return the handle; callers follow it with
    // ASSERT_NE to stop on nullptr.
    const HWND dialog = WaitForWindow(dialog_class);
    EXPECT_NE(dialog, nullptr) << ToUtf8(dialog_class);
    return dialog;
  }

  // WM_SETTEXT sets the control's text without typing, so no per-key handling runs in the dialog.
  static void SetText(HWND dialog, int control, const std::wstring& text) {
    SendMessageW(GetDlgItem(dialog, control), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text.c_str()));
  }
  static void ClickIn(HWND dialog, int control) {
    EXPECT_TRUE(ClickWhenReady(GetDlgItem(dialog, control))) << "control " << control;
  }
  // Search index -1 searches the whole list. CB_SETCURSEL does not notify the parent, so
  // CBN_SELCHANGE is sent by hand, letting the dialog react as it would to a user's choice.
  static void SelectItem(HWND dialog, int combo, const wchar_t* text) {
    const HWND list = GetDlgItem(dialog, combo);
    const LRESULT row = SendMessageW(list, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text));
    ASSERT_NE(row, CB_ERR) << ToUtf8(text);
    SendMessageW(list, CB_SETCURSEL, row, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  }

  // The file dialog the maker opened, answered with `path`; its filter as it showed. The caller
  // waits for what the maker does with the file.
  std::wstring ChooseFileNamed(const fs::path& path, const wchar_t* shot = nullptr) {
    // Returns the filter the dialog showed, or an empty string when no dialog appeared. The caller
    // then waits for the file itself, because choosing only hands the name to the maker.
    const HWND chooser = WaitForFileChooser(maker_window_);
    EXPECT_NE(chooser, nullptr) << "no file dialog";
    if (!chooser) return L"";
    if (shot) Shoot(shot);
    const std::wstring filter = Text(GetDlgItem(chooser, kFileFilterList));
    EXPECT_TRUE(ChooseFile(chooser, path.wstring()));
    return filter;
  }

  // The first visible list view among the maker's direct children. It is nullptr until a project
  // is open, and NewProject waits for that to change.
  HWND Table() const {
    for (HWND child = GetWindow(maker_window_, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[64] = {};
      GetClassNameW(child, name, 64);
      if (std::wstring(name) == WC_LISTVIEWW && IsWindowVisible(child)) return child;
    }
    return nullptr;
  }
  // One cell per row of the visible table, top to bottom; empty when no table shows.
  std::vector<std::wstring> TableColumn(int column) const {
    std::vector<std::wstring> cells;
    const HWND table = Table();
    for (int row = 0; table && row < ListRowCount(table); ++row) {
      cells.push_back(ListRowText(table, row, column));
    }
    return cells;
  }

  // The table's column shows `cells`, once the window has caught up.
  void ExpectColumn(int column, const std::vector<std::wstring>& cells) {
    // Polls until the column matches or 5 s pass, then compares once more so a mismatch is
    // reported with both values.
    PumpUntil([&] { return TableColumn(column) == cells; }, 5000);
    EXPECT_EQ(TableColumn(column), cells) << "column " << column;
  }

  // Fails the test unless the file loads as a project; on failure the project is returned in its
  // default state.
  static ModuleProject ReadProject(const fs::path& path) {
    ModuleProject project;
    EXPECT_EQ(OpenProjectFile(path.wstring(), {L','}, project).outcome,
              ProjectOpenResult::Outcome::kLoaded)
        << path;
    return project;
  }
  // Checks both that the file opens and that the reader returns the expected kind of result.
  static CommandModule ReadModule(const fs::path& path, ModuleReadResult expected) {
    FileStream file;
    CommandModule module;
    EXPECT_TRUE(file.Open(path.wstring(), FileStream::Mode::kRead)) << path;
    EXPECT_EQ(ReadCommandModule(file, module), expected);
    return module;
  }

  // A new project of the kind chosen by the radio button `kind` of TKV_NEW.
  void NewProject(int kind, const wchar_t* shot = nullptr) {
    // Picks the project kind with its radio button before Ок, then waits until the project's table
    // shows.
    ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Файл ", kNewProject));
    const HWND dialog = Dialog(L"TKV_NEW");
    ASSERT_NE(dialog, nullptr);
    ClickIn(dialog, kind);
    if (shot) Shoot(shot);
    PressIn(dialog, L"Ок");
    ASSERT_TRUE(PumpUntil([&] { return Table() != nullptr; }, 5000)) << "no table shown";
  }

  // The module information with the two-colour icon from `icon_file`, its right half's colour
  // picked as the transparent one.
  void FillModuleInformation(const fs::path& icon_file) {
    // Item 0 of the Объекты menu opens the module information. The Transparent box stays disabled
    // until an icon loads, and the colour button stays disabled until Transparent is checked; both
    // steps are checked in that order.
    ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Объекты ", 0));
    const HWND info = Dialog(L"TKV_Autor");
    ASSERT_NE(info, nullptr);
    SetText(info, IDC_AUTHOR, L"Тестер");
    SetText(info, IDC_APPLICATION, L"Тестовая программа");
    SetText(info, IDC_VERSION, L"1,5");
    SetText(info, IDC_NOTES, L"для проверки");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(info, IDC_TRANSPARENT))) << "no icon yet";
    ClickIn(info, IDC_LOAD_ICON);
    const HWND chooser = WaitForFileChooser(info);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(ChooseFile(chooser, icon_file.wstring()));
    const auto enabled = [&](int control) { return IsWindowEnabled(GetDlgItem(info, control)); };
    ASSERT_TRUE(Reads([&] { return enabled(IDC_TRANSPARENT); }, TRUE)) << "the icon loaded";
    EXPECT_FALSE(enabled(IDC_CHOOSE_COLOUR));
    ClickIn(info, IDC_TRANSPARENT);
    EXPECT_TRUE(Reads([&] { return enabled(IDC_CHOOSE_COLOUR); }, TRUE));
    Shoot(L"maker_module_information");
    ClickIn(info, IDC_CHOOSE_COLOUR);
    const HWND colours = Dialog(L"TKV_Color");
    ASSERT_NE(colours, nullptr);
    RECT picture;
    GetWindowRect(GetDlgItem(colours, IDC_ZOOMED_ICON), &picture);
    // The offsets assume cells of 24 screen pixels per icon pixel and aim at a cell's centre: left
    // + 300, top + 84 is pixel (12, 3). x = 12 lies in the right half, so the colour picked is
    // `right`.
    ClickAt({picture.left + 12 * 24 + 12, picture.top + 3 * 24 + 12});  // icon pixel (12, 3)
    Shoot(L"maker_transparent_colour");
    PressIn(colours, L"OK");
    PressIn(info, L"Закрыть");
  }

  fs::path work_;
  PROCESS_INFORMATION maker_ = {}, installer_ = {};
  HWND maker_window_ = nullptr;
};

TEST_F(MakerEndToEnd, AKeyModuleMadeFromScratchIsCompiledAndInstalledWhereTheControllerListsIt) {
  ASSERT_NO_FATAL_FAILURE(StartMaker());
  Shoot(L"maker_no_project");
  // Without a project only the file menu opens.
  ASSERT_NO_FATAL_FAILURE(Click(L"Операции "));
  // Answer replies to the message box with this title by pressing OK and returns its text.
  EXPECT_EQ(Answer(L"Нет проекта  ", IDOK),
            L"Cоздайте или откройте вначале проект через меню \"Файл\"");

  ASSERT_NO_FATAL_FAILURE(NewProject(IDC_KEY_PROJECT, L"maker_new_project"));

  // A key pressed in the key field, with Alt.
  ASSERT_NO_FATAL_FAILURE(Click(L"Добавить ко-ду."));
  HWND keys = Dialog(L"TKV_KEYEVE");
  ASSERT_NE(keys, nullptr);
  SetText(keys, IDC_COMMAND_NAME, L"Обновить");
  SetText(keys, IDC_WINDOW_CLASS, kTargetClass);
  ClickIn(keys, IDC_ALT);
  ClickIn(keys, IDC_KEY_FIELD);
  // keybd_event goes to the focused control, so the focus must be in the key field before F5 is
  // pressed.
  ASSERT_TRUE(Reads([&] { return FocusIn(keys); }, GetDlgItem(keys, IDC_KEY_FIELD)));
  PressKey(VK_F5);
  EXPECT_TRUE(Reads([&] { return Text(GetDlgItem(keys, IDC_KEY_FIELD)); }, std::wstring(L"F5")));
  Shoot(L"maker_key_command");
  PressIn(keys, L"OK");
  // TAB, which the key field does not take, from the list, with Ziva and Shift.
  ASSERT_NO_FATAL_FAILURE(Click(L"Добавить ко-ду."));
  keys = Dialog(L"TKV_KEYEVE");
  ASSERT_NE(keys, nullptr);
  SetText(keys, IDC_COMMAND_NAME, L"Дальше");
  // The dialog remembers Alt from the previous command, so this click turns it off.
  ClickIn(keys, IDC_ALT);  // kept from the last use: off again
  ClickIn(keys, IDC_ZIVA);
  ClickIn(keys, IDC_SHIFT);
  ClickIn(keys, IDC_KEY_FROM_LIST);
  SelectItem(keys, IDC_KEY_LIST, L"TAB");
  Shoot(L"maker_key_command_from_list");
  PressIn(keys, L"OK");
  ExpectColumn(3, (std::vector<std::wstring>{L"F5", L"TAB"}));
  ExpectColumn(2, (std::vector<std::wstring>{kTargetClass, kTargetClass}));

  const fs::path icon = work_ / "icon.bmp";
  WriteBytes(icon, TwoColourIcon(RGB(0xC0, 0x80, 0x10)));
  ASSERT_NO_FATAL_FAILURE(FillModuleInformation(icon));
  Shoot(L"maker_key_project");

  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Файл ", kSaveAs));
  // The name is given without an extension, and the maker adds .MCA.
  EXPECT_EQ(ChooseFileNamed(work_ / "keys"), L"Проект MCA");
  // The maker's saves move a finished temporary file into place: a file is whole once there.
  ASSERT_TRUE(PumpUntil([&] { return fs::exists(work_ / "keys.MCA"); }, 10000));
  const ModuleProject saved = ReadProject(work_ / "keys.MCA");
  EXPECT_EQ(saved.kind, kKeyProject);
  EXPECT_EQ(saved.author, L"Тестер");
  // The version was typed as "1,5".
  EXPECT_EQ(saved.version, 1.5);
  EXPECT_TRUE(saved.skip_color);
  EXPECT_EQ(saved.color, static_cast<int32_t>(RGB(0xC0, 0x80, 0x10)));
  // Only the second command had Shift, which the table shows as "+".
  EXPECT_EQ(saved.table.Column(kShiftColumn), (std::vector<std::wstring>{L"", L"+"}));

  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Файл ", kCompile));
  EXPECT_EQ(ChooseFileNamed(work_ / "keys", L"maker_compile_dialog"),
            L"Модуль команд для Zorvik (*.ZUL)");
  ASSERT_TRUE(PumpUntil([&] { return fs::exists(work_ / "keys.ZUL"); }, 10000));
  const CommandModule module = ReadModule(work_ / "keys.ZUL", ModuleReadResult::kKeyModule);
  EXPECT_EQ(module.application, L"Тестовая программа");
  EXPECT_EQ(module.lists[kNameList], (std::vector<std::wstring>{L"Обновить", L"Дальше"}));
  // These are the virtual-key codes VK_F5 (116) and VK_TAB (9).
  EXPECT_EQ(module.lists[kCodeList], (std::vector<std::wstring>{L"116", L"9"}));
  EXPECT_EQ(module.lists[kAltList], (std::vector<std::wstring>{L"TRUE___", L"FALSE__"}));
  EXPECT_EQ(module.lists[kShiftList], (std::vector<std::wstring>{L"FALSE__", L"TRUE___"}));
  EXPECT_EQ(module.header.transparent_color, RGB(0xC0, 0x80, 0x10));

  // The installer, named without its extension; then the compile dialog offers modules again.
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Файл ", kBuildInstaller));
  EXPECT_EQ(ChooseFileNamed(work_ / "Тест"), L"Инсталяция модуля ZUL (*.EXE)");
  ASSERT_TRUE(PumpUntil([&] { return fs::exists(work_ / "Тест.exe"); }, 10000));
  ASSERT_TRUE(SettleProgram(maker_window_));
  // The building step leaves no temp.zip behind in SERVICE.
  EXPECT_FALSE(fs::exists(MakerFolder() / "SERVICE" / "temp.zip"));
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Файл ", kCompile));
  // After building an installer, the compile dialog must show the module filter again; it is then
  // cancelled without writing anything.
  const HWND chooser = WaitForFileChooser(maker_window_);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(Text(GetDlgItem(chooser, kFileFilterList)), L"Модуль команд для Zorvik (*.ZUL)");
  PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(chooser); }, 5000));

  // Nothing changed since the save: the window closes without a question.
  ASSERT_NO_FATAL_FAILURE(Click(L"Закрыть"));
  EXPECT_TRUE(MakerEnded());

  // The installer puts the module into the library of the installed controller.
  registry_.WriteString(RegistryRoot::kLocalMachine, L"Software\\Zorvik\\ns\\patch", L"",
                        folder_.wstring());
  registry_.WriteString(RegistryRoot::kLocalMachine, L"Software\\Zorvik\\ns\\ustan", L"", L"1");
  ASSERT_NO_FATAL_FAILURE(StartProgram(work_ / "Тест.exe", L"", installer_));
  const HWND installer = WaitForWindow(kInstallerClass);
  ASSERT_NE(installer, nullptr);
  const HWND install = ChildWithText(installer, L"Установить");
  ASSERT_NE(install, nullptr);
  ClickControl(install);
  const fs::path installed = folder_ / "SERVICE" / "CmdModule" / "Тест.ZUL";
  // The picture is taken before the assertion, so a run that never shows "Готово" still leaves a
  // picture.
  const bool done =
      PumpUntil([&] { return ChildWithText(installer, L"Готово") != nullptr; }, 15000);
  Shoot(L"maker_installer_run");
  ASSERT_TRUE(done);
  ASSERT_TRUE(fs::exists(installed));  // whole: "Готово" shows once it is written
  FileStream file;
  ModuleSummary summary;
  ASSERT_TRUE(file.Open(installed.wstring(), FileStream::Mode::kRead));
  // ScanModule reads the module the way the controller reads it to list it; it must succeed and
  // give the author and application that were entered.
  ASSERT_TRUE(ScanModule(file, summary)) << "the controller would not list it";
  EXPECT_EQ(summary.application, L"Тестовая программа");
  EXPECT_EQ(summary.author, L"Тестер");
}

TEST_F(MakerEndToEnd, AMessageProjectIsEditedSavedOnCloseAndReopenedFromTheCommandLine) {
  ASSERT_NO_FATAL_FAILURE(StartMaker());
  ASSERT_NO_FATAL_FAILURE(NewProject(IDC_MESSAGE_PROJECT));

  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Операции ", kAddCommand));
  HWND command = Dialog(L"TKV_WM");
  ASSERT_NE(command, nullptr);
  // A new message command starts with WM_COMMAND as its message.
  EXPECT_EQ(Text(GetDlgItem(command, IDC_MESSAGE)), L"WM_COMMAND");
  SetText(command, IDC_COMMAND_NAME, L"Играть");
  SetText(command, IDC_WINDOW_CLASS, L"Winamp v1.x");
  SetText(command, IDC_WPARAM, L"40045");
  SetText(command, IDC_LPARAM, L"7");
  Shoot(L"maker_message_command");
  PressIn(command, L"OK");

  ASSERT_NO_FATAL_FAILURE(Click(L"Добав-ие строк"));
  const HWND rows = Dialog(L"TKV_ADD1");
  ASSERT_NE(rows, nullptr);
  SetText(rows, IDC_ROW_COUNT, L"2");
  PressIn(rows, L"OK");
  // Two rows added to the one command give rows 1 to 3.
  ExpectColumn(0, (std::vector<std::wstring>{L"1", L"2", L"3"}));

  // Four names for three rows, fitted: a fourth row is added.
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Операции ", kFillNames));
  const HWND lines = Dialog(L"TKV_STRINGS");
  ASSERT_NE(lines, nullptr);
  // With empty lines removed and blanks trimmed, the blank-only line goes and four names remain.
  // Fit rows then adds a fourth row for the fourth name.
  SetText(lines, IDC_LINES_TEXT, L"  Первая  \r\n   \r\nВторая\r\nТретья\r\nЧетвёртая");
  ClickIn(lines, IDC_REMOVE_EMPTY);
  ClickIn(lines, IDC_TRIM_BLANKS);
  ClickIn(lines, IDC_FIT_ROWS);
  Shoot(L"maker_lines");
  PressIn(lines, L"OK");
  ExpectColumn(1, (std::vector<std::wstring>{L"Первая", L"Вторая", L"Третья", L"Четвёртая"}));

  // wParam 100, 60, 20, -20, then sorted as text.
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Операции ", kFillWParam));
  const HWND fill = Dialog(L"TKV_Param");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(Text(fill), L"Заполнение wParam");
  SetText(fill, IDC_START_VALUE, L"100");
  ClickIn(fill, IDC_STEP_DECREASE);
  SetText(fill, IDC_DECREASE, L"40");
  Shoot(L"maker_number_fill");
  PressIn(fill, L"OK");
  // Start 100, decreasing by 40: 100, 60, 20, -20.
  ExpectColumn(4, (std::vector<std::wstring>{L"100", L"60", L"20", L"-20"}));
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Операции ", kSortByWParam));
  // Sorted as text, '-' < '1' < '2' < '6'. The names move with their rows, while the number column
  // is renumbered 1 to 4.
  ExpectColumn(4, (std::vector<std::wstring>{L"-20", L"100", L"20", L"60"}));
  ExpectColumn(1, (std::vector<std::wstring>{L"Четвёртая", L"Первая", L"Третья", L"Вторая"}));
  ExpectColumn(0, (std::vector<std::wstring>{L"1", L"2", L"3", L"4"}));

  // The class of the window in front, picked while the dialog shows.
  const HWND target = MakeTargetWindow();
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Операции ", kFillClass));
  const HWND picker = Dialog(L"TKV_CLass");
  ASSERT_NE(picker, nullptr);
  // The class is read from the window brought to the front while the picker is open.
  ASSERT_TRUE(ClickToFront(picker, target));
  EXPECT_TRUE(
      PumpUntil([&] { return Text(GetDlgItem(picker, IDC_WINDOW_CLASS)) == kTargetClass; }, 5000));
  Shoot(L"maker_window_class");
  PressIn(picker, L"OK");
  // The target is destroyed only after the class has been read.
  DestroyWindow(target);
  ExpectColumn(2, std::vector<std::wstring>(4, kTargetClass));
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Операции ", kFillMessage));
  const HWND message = Dialog(L"TKV_WM_OD");
  ASSERT_NE(message, nullptr);
  SelectItem(message, IDC_MESSAGE, L"WM_USER");
  Shoot(L"maker_message_name");
  PressIn(message, L"OK");
  ExpectColumn(3, std::vector<std::wstring>(4, L"WM_USER"));

  // Row 2 edited with a double click; row 4 deleted with the Delete key.
  ClickAt(Centre(ListRowOnScreen(Table(), 1)));
  // The pause outlasts the double-click time, so the selecting click does not pair with the next
  // two. Those two, at the same spot with no move, make one double click on row 2.
  Pause(600);  // the next two clicks are a double click of their own
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  command = Dialog(L"TKV_WM");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(Text(GetDlgItem(command, IDC_COMMAND_NAME)), L"Первая");
  EXPECT_EQ(Text(GetDlgItem(command, IDC_WPARAM)), L"100");
  SetText(command, IDC_COMMAND_NAME, L"Первая!");
  PressIn(command, L"OK");
  ClickAt(Centre(ListRowOnScreen(Table(), 3)));
  PressKey(VK_DELETE);
  // Row 4 is selected, so the confirmation names records 4 to 4.
  EXPECT_EQ(Answer(L"Удаление", IDYES), L"Удалить c 4 по 4 записи");
  ExpectColumn(1, (std::vector<std::wstring>{L"Четвёртая", L"Первая!", L"Третья"}));
  Shoot(L"maker_message_project");

  // No author, application or icon: the compile lists why and asks for no file.
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Файл ", kCompile));
  const HWND errors = Dialog(L"TKV_ERROR");
  ASSERT_NE(errors, nullptr);
  EXPECT_EQ(Text(errors), L"Причины отказа в конвертирование файла модуля команд Zul");
  // Three reasons are listed, one each for the missing author, application and icon.
  EXPECT_EQ(SendMessageW(GetDlgItem(errors, IDC_ERROR_LINES), LB_GETCOUNT, 0, 0), 3);
  Shoot(L"maker_errors");
  PressIn(errors, L"Закрыть");
  // The compile wrote nothing and asked for no file, so work_ is still empty.
  EXPECT_TRUE(fs::is_empty(work_));

  // Closing: Cancel keeps the window; Yes saves through the save dialog.
  PostMessageW(maker_window_, WM_CLOSE, 0, 0);
  // The project was never saved, so the name inside the brackets is blank.
  EXPECT_EQ(Answer(L"Сохранение", IDCANCEL), L"Сохранить изменения [  ]");
  EXPECT_TRUE(SettleProgram(maker_window_)) << "the window went";
  EXPECT_TRUE(IsWindowVisible(maker_window_));
  EXPECT_FALSE(MakerEnded(0));
  PostMessageW(maker_window_, WM_CLOSE, 0, 0);
  Answer(L"Сохранение", IDYES);
  // The name is typed with its extension in lower case; the file is read back by that exact name.
  ChooseFileNamed(work_ / "messages.mca");
  ASSERT_TRUE(MakerEnded());
  // The maker has already exited. Its handles are closed and maker_ is zeroed so TearDown skips it
  // and StartMaker can use it again.
  CloseHandle(maker_.hProcess);
  CloseHandle(maker_.hThread);
  maker_ = {};
  // Row 4 (-20's neighbour "20" stays) is gone: the wParam column keeps -20, 100 and 20 in their
  // sorted order.
  EXPECT_EQ(ReadProject(work_ / "messages.mca").table.Column(kWParamColumn),
            (std::vector<std::wstring>{L"-20", L"100", L"20"}));

  // Reopened from the command line; a change closed with No leaves the file as it was.
  const std::string before = FileBytes(work_ / "messages.mca");
  ASSERT_NO_FATAL_FAILURE(StartMaker((work_ / "messages.mca").wstring()));
  // Waits for the project given on the command line to load before checking its rows.
  EXPECT_TRUE(PumpUntil([&] { return TableColumn(1).size() == 3; }, 5000));
  ExpectColumn(1, (std::vector<std::wstring>{L"Четвёртая", L"Первая!", L"Третья"}));
  ASSERT_NO_FATAL_FAILURE(ChooseMenuItem(L"Операции ", kSortByName));
  ExpectColumn(1, (std::vector<std::wstring>{L"Первая!", L"Третья", L"Четвёртая"}));
  PostMessageW(maker_window_, WM_CLOSE, 0, 0);
  // Once the project has a file, the save question shows that file's full path.
  EXPECT_EQ(Answer(L"Сохранение", IDNO),
            L"Сохранить изменения [ " + (work_ / "messages.mca").wstring() + L" ]");
  EXPECT_TRUE(MakerEnded());
  // Closing with No writes nothing, so the file is byte for byte what was read before the reopen.
  EXPECT_EQ(FileBytes(work_ / "messages.mca"), before);
}

}  // namespace
}  // namespace zorvik
