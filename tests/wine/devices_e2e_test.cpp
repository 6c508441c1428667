// Devices on the parallel port in the real controller: the device-command dialog and the
// naming window over a bus of simulated devices (the test build of DriverL.dll, which records
// the devices' switch states in a file), and both over an idle bus. The real DriverL.dll with
// no way to the port, and with the test's inpout32.dll beside it playing the devices.
#include <fstream>
#include <sstream>

#include "common/data/lists_file.h"
#include "common/ui/testing/dialog_controls.h"
#include "tests/wine/authoring_fixture.h"
#include "tests/wine/running_programs.h"

namespace zorvik {
namespace {

constexpr int kSettingsPageButton = kFirstPageButton + 2;
constexpr int kOpenDeviceNames = 143;
constexpr wchar_t kDeviceSection[] = L"Устройства (блоки на LPT порту)";
constexpr wchar_t kDeviceCommandNode[] = L"Команда устройству";
constexpr wchar_t kNoDevices[] =
    L"Извините, но подключенных устройств обнаружено не было. Подробно об устройствах в справке "
    L"или на сайте https://zorvik.invalid/ программы";
constexpr wchar_t kNoPort[] =
    L"Нет доступа к порту устройств. Windows допускает программы к портам только через драйвер: "
    L"установите InpOut32 (файл inpout32.dll положите рядом с DriverL.DLL в папке программы) или "
    L"подключите устройства через адаптер USB - COM и укажите его порт в настройках, раздел "
    L"\"Устройства\". Подробно в справке.";

// Controls of the two dialogs, found by their window class (the list and the grid) so that the
// test does not lean on the program's control IDs.
HWND ChildOfClass(HWND dialog, const wchar_t* window_class) {
  return FindWindowExW(dialog, nullptr, window_class, nullptr);
}

std::vector<std::wstring> ListBoxRows(HWND list) {
  std::vector<std::wstring> rows;
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    wchar_t text[512] = {};
    if (SendMessageW(list, LB_GETTEXTLEN, row, 0) < 511) {
      SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    }
    rows.emplace_back(text);
  }
  return rows;
}

// A point on row `row` of a list box (rows of one height, the first shown at the top).
POINT ListBoxRowOnScreen(HWND list, int row) {
  const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  POINT at = {12, row * height + height / 2};
  ClientToScreen(list, &at);
  return at;
}

std::vector<std::pair<std::wstring, std::wstring>> GridRows(HWND grid) {
  std::vector<std::pair<std::wstring, std::wstring>> rows;
  for (int row = 0; row < ListRowCount(grid); ++row) {
    rows.emplace_back(ListRowText(grid, row, 0), ListRowText(grid, row, 1));
  }
  return rows;
}

using Names = std::vector<std::pair<std::wstring, std::wstring>>;
using Rows = std::vector<std::wstring>;

// The rows of the grid that are selected.
std::vector<int> SelectedRows(HWND grid) {
  std::vector<int> rows;
  for (int row = ListView_GetNextItem(grid, -1, LVNI_SELECTED); row >= 0;
       row = ListView_GetNextItem(grid, row, LVNI_SELECTED)) {
    rows.push_back(row);
  }
  return rows;
}

Names NameRows(const TextGrid& grid) {
  Names rows;
  for (int row = 0; row < grid.RowCount(); ++row)
    rows.emplace_back(grid.Cell(0, row), grid.Cell(1, row));
  return rows;
}

class DevicesEndToEnd : public AuthoringEndToEnd {
 protected:
  void TearDown() override {
    SetEnvironmentVariableW(L"ZORVIK_TEST_DEVICES", nullptr);
    SetEnvironmentVariableW(L"ZORVIK_TEST_INPOUT_DRIVER", nullptr);
    SetEnvironmentVariableW(L"ZORVIK_TEST_DEVICE_STATES", nullptr);
    AuthoringEndToEnd::TearDown();
  }

  // The test DriverL.dll beside the program, with devices "number:type/subtype:state,...".
  void PlugIn(const wchar_t* devices) {
    fs::copy_file(SIMULATED_DRIVERL_DLL, folder_ / "DriverL.dll",
                  fs::copy_options::overwrite_existing);
    SetEnvironmentVariableW(L"ZORVIK_TEST_DEVICES", devices);
    SetEnvironmentVariableW(L"ZORVIK_TEST_DEVICE_STATES", StatesFile().c_str());
  }

  // The real DriverL.dll stays; the test's inpout32.dll goes beside it, as a user installs
  // InpOut32, and plays the devices.
  void InstallInpOut32(const wchar_t* devices) {
    fs::copy_file(SIMULATED_INPOUT32_DLL, folder_ / "inpout32.dll");
    SetEnvironmentVariableW(L"ZORVIK_TEST_DEVICES", devices);
    SetEnvironmentVariableW(L"ZORVIK_TEST_DEVICE_STATES", StatesFile().c_str());
  }

  // Opens the settings window at its section "Устройства" and returns the window.
  HWND OpenDeviceSettings() {
    Command(main_, kSettingsPageButton);
    PostMessageW(FindControl(main_, kOpenSettings), BM_CLICK, 0, 0);
    const HWND settings = WaitForWindow(nullptr, L"Настройки Zorvik");
    if (!settings) return nullptr;
    const HWND tree = ChildOfClass(settings, L"SysTreeView32");
    const HTREEITEM node = FindTreeNode(tree, L"Устройства");
    if (!node) return nullptr;
    TreeView_SelectItem(tree, node);  // as a click does, without a place on the screen
    return settings;
  }

  // Waits for the settings window's line of the way to the port to read `text`.
  static ::testing::AssertionResult ShowsWay(HWND settings, const wchar_t* text) {
    if (PumpUntil([&] { return ChildWithText(settings, text) != nullptr; }, 5000)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "no line " << ToUtf8(text) << (IsWindowVisible(settings) ? "" : "; window hidden");
  }

  std::wstring StatesFile() const { return (folder_ / "states.txt").wstring(); }
  std::wstring ListsFilePath() const { return (folder_ / "SERVICE" / "PREPEAR.BKV").wstring(); }

  // The switch states the devices hold, as the test DriverL.dll records them.
  std::string States() const {
    std::ifstream file{fs::path(StatesFile())};
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  void NameDevices(const Names& names) {
    ProgramAndDeviceLists tables;
    tables.device_names.SetSize(2, static_cast<int>(names.size()));
    for (int row = 0; row < static_cast<int>(names.size()); ++row) {
      tables.device_names.SetCell(0, row, names[row].first);
      tables.device_names.SetCell(1, row, names[row].second);
    }
    ASSERT_TRUE(SaveListsFile(ListsFilePath(), tables));
  }

  // The name table of PREPEAR.BKV on disk; nothing while it cannot be read.
  Names SavedNames() const {
    ProgramAndDeviceLists tables;
    if (!LoadListsFile(ListsFilePath(), tables)) return {};
    return NameRows(tables.device_names);
  }

  // Waits for PREPEAR.BKV to hold `names` and returns what it holds.
  Names SavedNamesWhen(const Names& names) const {
    PumpUntil([&] { return SavedNames() == names; }, 5000);
    return SavedNames();
  }

  // The dialog's device list reads `rows` (a scan clears the list and fills it again).
  static ::testing::AssertionResult ListsDevices(HWND dialog, const Rows& rows) {
    const HWND list = ChildOfClass(dialog, L"ListBox");
    return Reads([&] { return ListBoxRows(list); }, rows);
  }

  static ::testing::AssertionResult GridHolds(HWND grid, const Names& names) {
    return Reads([&] { return GridRows(grid); }, names);
  }

  // The settings page, with its button that opens the naming window.
  ::testing::AssertionResult ShowSettingsPage() {
    Command(main_, kSettingsPageButton);
    if (PumpUntil([&] { return ChildWithText(main_, L"Назначение имени для блоков ") != nullptr; },
                  5000)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the settings page did not show";
  }

  HWND OpenNamingWindow() {
    EXPECT_TRUE(ShowSettingsPage());
    EXPECT_TRUE(ClickWhenReady(FindControl(main_, kOpenDeviceNames)));
    return WaitForWindow(L"TKV_NAME_DEV");
  }

  // Selects row `row` of the grid with the mouse and "Удалить выд-ое" deletes it.
  static void DeleteGridRow(HWND window, HWND grid, int row) {
    ASSERT_TRUE(ClickWhenReady(grid, Centre(ListRowOnScreen(grid, row))));
    ASSERT_TRUE(Reads([&] { return SelectedRows(grid); }, std::vector<int>{row}));
    ASSERT_TRUE(ClickWhenReady(ChildWithText(window, L"Удалить выд-ое")));
  }

  // "Назначить" with `name` typed into the prompt, which first shows `shown`.
  void AssignName(HWND window, const wchar_t* name, const wchar_t* shown) {
    ASSERT_TRUE(ClickWhenReady(ChildWithText(window, L"Назначить")));
    const HWND prompt = WaitForWindow(L"TImya", L"Назначение");
    ASSERT_NE(prompt, nullptr);
    const HWND edit = ChildOfClass(prompt, L"Edit");
    EXPECT_EQ(Text(edit), shown) << "the prompt keeps the last name";
    SetWindowTextW(edit, name);
    if (std::wstring(name) == L"Торшер") Shoot(L"dialog_TImya");
    PressIn(prompt, L"Ok");
  }
};

TEST_F(DevicesEndToEnd, ACommandToADeviceIsAssignedAndAPressSwitchesIt) {
  PlugIn(L"3:10/1:0,7:10/1:0");
  ASSERT_NO_FATAL_FAILURE(NameDevices({{L"7", L"Лампа у окна"}}));
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ChooseButton(0);
  ASSERT_NE(FindTreeNode(FindControl(main_, kCommandTree), kDeviceSection), nullptr);

  HWND dialog = OpenDialogFor(kDeviceCommandNode, L"TKV_DEVICE_CMD");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ListsDevices(dialog, {L"3  Выключатель выкл", L"7  Лампа у окна выкл"}));
  ASSERT_TRUE(SettleProgram(dialog));  // the scan is over
  const HWND commands = ChildWithText(dialog, L"NO_CMD");
  ASSERT_NE(commands, nullptr) << "the command list shows NO_CMD";
  EXPECT_EQ(ComboRows(commands), std::vector<std::wstring>{L"NO_CMD"});
  EXPECT_FALSE(IsWindowEnabled(commands));
  const HWND ok = ChildWithText(dialog, L"Ок");
  EXPECT_FALSE(IsWindowEnabled(ok)) << "no device chosen yet";

  const HWND list = ChildOfClass(dialog, L"ListBox");
  ASSERT_TRUE(ClickWhenReady(list, ListBoxRowOnScreen(list, 0)));
  const Rows switch_commands = {L"вкл/выкл", L"включить", L"выключить"};
  PumpUntil(  // the row chosen, then each of its effects checked
      [&] {
        return SendMessageW(list, LB_GETCURSEL, 0, 0) == 0 && IsWindowEnabled(commands) &&
               IsWindowEnabled(ok) && ComboRows(commands) == switch_commands;
      },
      5000);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(IsWindowEnabled(commands));
  EXPECT_TRUE(IsWindowEnabled(ok));
  EXPECT_EQ(ComboRows(commands), switch_commands);
  EXPECT_EQ(SendMessageW(commands, CB_GETCURSEL, 0, 0), 0);
  SendMessageW(commands, CB_SETCURSEL, 1, 0);
  Shoot(L"dialog_TKV_DEVICE_CMD");
  PressIn(dialog, L"Ок");
  ASSERT_TRUE(Reads([&] { return ListRowCount(ScenarioList(0)); }, 1));

  EXPECT_EQ(States(), "3 0\n7 0\n");
  Press("POWER", "\xCF\xF3\xEB\xFC\xF2");
  EXPECT_TRUE(PumpUntil([&] { return States() == "3 1\n7 0\n"; }, 5000)) << States();

  // A new opening scans again and shows the state the device now has; Cancel adds nothing.
  dialog = OpenDialogFor(kDeviceCommandNode, L"TKV_DEVICE_CMD");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(ListsDevices(dialog, {L"3  Выключатель вкл", L"7  Лампа у окна выкл"}));
  EXPECT_EQ(ComboRows(ChildWithText(dialog, L"NO_CMD")), std::vector<std::wstring>{L"NO_CMD"});
  PressIn(dialog, L"Отмена");
  ASSERT_TRUE(SettleProgram(main_));
  EXPECT_EQ(ListRowCount(ScenarioList(0)), 1);

  EXPECT_EQ(SavedScenarios(0)[0],
            std::vector<std::wstring>{L"DEVICE_.SENDCMD.0000003.0000004.10/1.0000001.0000000."
                                      L"FALSE__"});
}

TEST_F(DevicesEndToEnd, TheNamingWindowNamesRenamesAndDeletesAndSavesEachChange) {
  PlugIn(L"3:10/1:0,7:10/1:1");
  ASSERT_NO_FATAL_FAILURE(NameDevices({{L"7", L"Лампа"}}));
  ASSERT_NO_FATAL_FAILURE(StartWith());
  Command(main_, kSettingsPageButton);
  Shoot(L"settings_page_device_names");
  const HWND window = OpenNamingWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & WS_CAPTION, 0) << "borderless";
  RECT bounds;
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 700);
  EXPECT_TRUE(ListsDevices(window, {L"3  Выключатель выкл", L"7  Лампа вкл"}));
  const HWND grid = ChildOfClass(window, L"SysListView32");
  EXPECT_EQ(GridRows(grid), (Names{{L"7", L"Лампа"}}));
  Shoot(L"window_TKV_NAME_DEV");

  // The first device is chosen at opening.
  ASSERT_NO_FATAL_FAILURE(AssignName(window, L"Торшер", L""));
  EXPECT_TRUE(ListsDevices(window, {L"3  Торшер выкл", L"7  Лампа вкл"}));
  EXPECT_TRUE(GridHolds(grid, {{L"7", L"Лампа"}, {L"3", L"Торшер"}}));
  EXPECT_EQ(SavedNamesWhen({{L"7", L"Лампа"}, {L"3", L"Торшер"}}),
            (Names{{L"7", L"Лампа"}, {L"3", L"Торшер"}}))
      << "written while the window stays open";
  ASSERT_NO_FATAL_FAILURE(AssignName(window, L"Бра", L"Торшер"));
  EXPECT_TRUE(ListsDevices(window, {L"3  Бра выкл", L"7  Лампа вкл"}));
  EXPECT_TRUE(GridHolds(grid, {{L"7", L"Лампа"}, {L"3", L"Бра"}}));
  Shoot(L"window_TKV_NAME_DEV_named");

  // Device 7's row deleted: its default name comes back.
  ASSERT_NO_FATAL_FAILURE(DeleteGridRow(window, grid, 0));
  EXPECT_TRUE(GridHolds(grid, {{L"3", L"Бра"}}));
  EXPECT_TRUE(ListsDevices(window, {L"3  Бра выкл", L"7  Выключатель вкл"}));
  EXPECT_EQ(SavedNamesWhen({{L"3", L"Бра"}}), (Names{{L"3", L"Бра"}}))
      << "written while the window stays open";

  // Gone from the disk, the file comes back when the window closes.
  std::filesystem::remove(ListsFilePath());
  PressIn(window, L"Ok");
  EXPECT_EQ(SavedNamesWhen({{L"3", L"Бра"}}), (Names{{L"3", L"Бра"}}))
      << "written when the window closed";

  // Deleting the last row leaves the empty table.
  ASSERT_EQ(OpenNamingWindow(), window);
  EXPECT_TRUE(ListsDevices(window, {L"3  Бра выкл", L"7  Выключатель вкл"}));
  EXPECT_TRUE(GridHolds(grid, {{L"3", L"Бра"}}));
  ASSERT_NO_FATAL_FAILURE(DeleteGridRow(window, grid, 0));
  EXPECT_TRUE(GridHolds(grid, {{L"", L""}}));
  EXPECT_TRUE(ListsDevices(window, {L"3  Выключатель выкл", L"7  Выключатель вкл"}));
  PressIn(window, L"Ok");
  Close();
  EXPECT_EQ(SavedNames(), (Names{{L"", L""}}));
}

TEST_F(DevicesEndToEnd, WithoutADeviceBusBothDialogsSaySoAndCannotConfirm) {
  PlugIn(L"");  // a port with nothing on it
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ChooseButton(0);
  ChooseNode(kDeviceCommandNode);
  PressAdd();
  EXPECT_EQ(Answer(L"Менеджер устройств! ", IDOK), kNoDevices);
  const HWND dialog = WaitForWindow(L"TKV_DEVICE_CMD");
  ASSERT_NE(dialog, nullptr) << "the dialog stays open";
  ASSERT_TRUE(SettleProgram(dialog));  // the scan is over
  EXPECT_TRUE(ListBoxRows(ChildOfClass(dialog, L"ListBox")).empty());
  EXPECT_FALSE(IsWindowEnabled(ChildWithText(dialog, L"Ок")));
  Shoot(L"dialog_TKV_DEVICE_CMD_no_bus");
  PressIn(dialog, L"Отмена");
  ASSERT_TRUE(SettleProgram(main_));
  EXPECT_EQ(ListRowCount(ScenarioList(0)), 0);

  ASSERT_TRUE(ShowSettingsPage());
  ASSERT_TRUE(ClickWhenReady(FindControl(main_, kOpenDeviceNames)));
  EXPECT_EQ(Answer(L"Менеджер устройств! ", IDOK), kNoDevices);
  const HWND window = WaitForWindow(L"TKV_NAME_DEV");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(SettleProgram(window));  // the scan is over
  EXPECT_FALSE(IsWindowEnabled(ChildWithText(window, L"Назначить")));
  PressIn(window, L"Ok");
}

// The real DriverL.dll under Wine, with neither InpOut32 nor a serial port: the device dialog
// and the settings say that the port cannot be reached and what to install.
TEST_F(DevicesEndToEnd, WithoutAWayToThePortTheDialogSaysWhatToInstall) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ChooseButton(0);
  ChooseNode(kDeviceCommandNode);
  PressAdd();
  ASSERT_NE(WaitForWindow(L"#32770", L"Менеджер устройств! "), nullptr);
  Shoot(L"message_no_port");
  EXPECT_EQ(Answer(L"Менеджер устройств! ", IDOK), kNoPort);
  const HWND dialog = WaitForWindow(L"TKV_DEVICE_CMD");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(SettleProgram(dialog));
  EXPECT_FALSE(IsWindowEnabled(ChildWithText(dialog, L"Ок")));
  PressIn(dialog, L"Отмена");
  ASSERT_TRUE(SettleProgram(main_));

  const HWND settings = OpenDeviceSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(ShowsWay(settings,
                       L"Нет доступа к порту: установите InpOut32 или укажите COM-порт адаптера"));
  SettleProgram(settings);
  Shoot(L"settings_devices_no_way");
  PostMessageW(settings, WM_COMMAND, IDOK, 0);
}

// InpOut32 installed beside DriverL.DLL: discovery finds the devices through it, and a command
// reaches them.
TEST_F(DevicesEndToEnd, InpOut32BesideDriverLReachesTheDevices) {
  InstallInpOut32(L"4:10/1:0,9:12/0:1");
  ASSERT_NO_FATAL_FAILURE(StartWith());
  ChooseButton(0);
  const HWND dialog = OpenDialogFor(kDeviceCommandNode, L"TKV_DEVICE_CMD");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(ListsDevices(dialog, {L"4  Выключатель выкл", L"9  Уст-во не опознано вкл"}));
  ASSERT_TRUE(SettleProgram(dialog));
  const HWND list = ChildOfClass(dialog, L"ListBox");
  ASSERT_TRUE(ClickWhenReady(list, ListBoxRowOnScreen(list, 0)));
  ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(ChildWithText(dialog, L"Ок")); }, 5000));
  PressIn(dialog, L"Ок");  // "вкл/выкл"
  ASSERT_TRUE(Reads([&] { return ListRowCount(ScenarioList(0)); }, 1));
  Press("POWER", "\xCF\xF3\xEB\xFC\xF2");
  EXPECT_TRUE(PumpUntil([&] { return States() == "4 1\n9 1\n"; }, 5000)) << States();

  const HWND settings = OpenDeviceSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(ShowsWay(settings, L"Параллельный порт LPT1 через драйвер InpOut32"));
  PostMessageW(settings, WM_COMMAND, IDOK, 0);
}

// The DevPort setting reaches DriverL at start (the test DriverL then says it drives an
// adapter), and the settings window shows that way.
TEST_F(DevicesEndToEnd, TheSerialPortSettingReachesDriverLAtStart) {
  PlugIn(L"");
  WriteParam(registry_, kProductName, L"DevPort", L"COM4");
  ASSERT_NO_FATAL_FAILURE(StartWith());
  const HWND settings = OpenDeviceSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(ShowsWay(settings, L"Адаптер на порту COM4: линии DTR, RTS, TXD и CTS, DSR"));
  PostMessageW(settings, WM_COMMAND, IDOK, 0);
  Close();
  EXPECT_EQ(Param(L"DevPort"), L"COM4");
}

}  // namespace
}  // namespace zorvik
