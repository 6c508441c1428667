/*
 * Drives Menu through remote roles against an in-memory file tree with folders under C:\, a
 * three-row program table, a simulated bus and a role table with left unassigned. After each press
 * the tests check the page, depth, title, prompt, the five shown lines, the highlighted line and
 * all six hints. They also check what reached the shell, the program starter, the process list,
 * the bus and the countdown. MenuDeviceTest adds three devices and records what the window showed
 * when kScanning was reported.
 */
#include "controller/core/menu/menu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/data/menu_roles.h"
#include "controller/core/devices/device_cells.h"
#include "controller/core/testing/fake_desktop.h"
#include "controller/core/testing/fake_menu_parts.h"
#include "controller/core/testing/simulated_bus.h"

namespace zorvik {
namespace {

using Lines = std::array<std::wstring, 5>;

// Short names so that the press sequences read as they would be pressed on the remote.
constexpr int kUp = kRoleUp, kDown = kRoleDown, kRight = kRoleRight, kLeft = kRoleLeft,
              kOk = kRoleOk, kMenu = kRoleOpenMenu;

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    roles.SetEntry(kRoleUp, L"RC5", L"UP");
    roles.SetEntry(kRoleDown, L"RC5", L"DOWN");
    roles.SetEntry(kRoleRight, L"RC5", L"RIGHT");
    roles.SetEntry(kRoleOpenMenu, L"RC5", L"MENU");
    roles.SetEntry(kRoleOk, L"RC5", L"OK");
    // "Влево" stays unassigned: its hints ask the user to set it up.
    files.drives = {L"A:\\", L"C:\\", L"D:\\"};
    // Music holds "Sub\" but has no folder registered for it, so entering it gives an empty
    // listing.
    files.AddFolder(L"C:\\", {L"Music\\", L"My Films\\", L"readme.txt", L"Empty\\"});
    files.AddFolder(L"C:\\Music\\", {L"a.mp3", L"Sub\\", L"b.mp3"});
    files.AddFolder(L"C:\\My Films\\", {L"film.avi"});
    // Column 0 holds each row's program path and column 1 the name the menu shows.
    host.programs = TextGrid(2, 3);
    for (int row = 0; row < 3; ++row) {
      host.programs.SetCell(0, row, L"C:\\Programs\\p" + std::to_wstring(row) + L".exe");
      host.programs.SetCell(1, row, L"Программа " + std::to_wstring(row));
    }
  }

  void Press(std::initializer_list<int> codes) {
    for (int code : codes) menu.OnRemoteRole(code);
  }
  // Opens the menu and walks to a main item (0..5) and chooses it.
  void OpenMainItem(int item) {
    menu.Show();
    for (int i = 0; i < item; ++i) Press({kDown});
    Press({kRight});
  }
  const Lines& Shown() const { return menu.list_window().lines(); }
  const std::wstring& Highlighted() const { return Shown()[menu.list_window().highlighted_line()]; }

  FakeMenuFiles files;
  FakeDesktop desktop;
  SimulatedBus sim;
  DeviceBus bus{sim};
  MenuRoleTable roles;
  FakeMenuHost host;
  Countdown countdown{desktop, [] {}};
  Menu menu{{files, desktop, bus, roles, host, countdown}};
};

constexpr wchar_t kUnsetButton[] = L" не задано (настройте) ";
const std::wstring kUpHint = L"Вверх  UP", kDownHint = L"Вниз  DOWN";
// Left stays unassigned in the fixture, so every back hint carries the unset text.
const std::wstring kBack = std::wstring(L"Назад ") + kUnsetButton, kExit = L"Выход MENU";

TEST_F(MenuTest, OpensAtTheMainPage) {
  EXPECT_FALSE(menu.visible());
  menu.Show();
  EXPECT_TRUE(menu.visible());
  EXPECT_EQ(menu.page(), MenuPage::kMain);
  EXPECT_EQ(menu.depth(), 0);
  EXPECT_EQ(Shown(), (Lines{L"ФАЙЛОВАЯ СИСТЕМА", L"УПР. УСТРОЙСТВАМИ", L"ЗАВЕРШИТЬ ПРОЦЕСС",
                            L"ВЫКЛЮЧИТЬ", L"ИНФОРМАЦИЯ"}));
  EXPECT_EQ(menu.list_window().highlighted_line(), 0);
  EXPECT_EQ(menu.title(), L"");
  EXPECT_EQ(menu.prompt(), L"");
  EXPECT_EQ(menu.hints(), (MenuHints{kUpHint, kDownHint, L"Выбор  RIGHT", kExit, L"", L""}));

  Press({kUp});  // wraps to "ВЫХОД" on line 5
  EXPECT_EQ(Shown()[0], L"УПР. УСТРОЙСТВАМИ");
  EXPECT_EQ(Highlighted(), L"ВЫХОД");
  // None of these roles act at depth 0, and the highlight stays where it was.
  Press({kLeft, kOk, kRoleCancel, kRoleDigit0, kNoMenuRole});  // nothing on the main page
  EXPECT_EQ(Highlighted(), L"ВЫХОД");
  EXPECT_TRUE(menu.visible());
  // Right on the exit item hides the menu.
  Press({kRight});
  EXPECT_FALSE(menu.visible());
  Press({kDown});  // ignored while hidden
  menu.Show();
  EXPECT_EQ(Highlighted(), L"ВЫХОД") << "PMP is on";
}

TEST_F(MenuTest, UnassignedRolesAskToBeSetUpInTheHints) {
  roles.Clear();
  menu.Show();
  // With no role assigned, every hint built from a button shows the unset text.
  EXPECT_EQ(menu.hints(),
            (MenuHints{L"Вверх не задано (настройте)) ", L"Вниз не задано (настройте)) ",
                       std::wstring(L"Выбор  ") + kUnsetButton,
                       std::wstring(L"Выход ") + kUnsetButton, L"", L""}));
}

TEST_F(MenuTest, InformationPageShowsTheVersionAndGoesBack) {
  OpenMainItem(4);
  EXPECT_EQ(menu.page(), MenuPage::kInfo);
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(Shown(), (Lines{L"ZORVIK", L"ВЕРСИЯ 3", L"ZE-RAREVIZA", L"САЙТ ПРОГРАММЫ",
                            L"https://zorvik.invalid/"}));
  EXPECT_EQ(menu.hints(), (MenuHints{kUpHint, kDownHint, kBack, kExit, L"", L""}));
  // Right and OK do nothing on the information page, while down still moves the highlight.
  Press({kDown, kDown, kRight, kOk});
  EXPECT_EQ(menu.page(), MenuPage::kInfo);
  EXPECT_EQ(Highlighted(), L"ZE-RAREVIZA");
  Press({kLeft});
  EXPECT_EQ(menu.page(), MenuPage::kMain);
  EXPECT_EQ(menu.depth(), 0);
  // Going back always lands on the first main item, because ShowPage shows from the top.
  EXPECT_EQ(Highlighted(), L"ФАЙЛОВАЯ СИСТЕМА");
  Press({kMenu});
  EXPECT_FALSE(menu.visible());
}

TEST_F(MenuTest, BrowsesFoldersAndOpensFilesWithTheShell) {
  OpenMainItem(0);
  EXPECT_EQ(menu.page(), MenuPage::kFiles);
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(menu.title(), L"");
  EXPECT_EQ(Shown(), (Lines{L"A:\\", L"C:\\", L"D:\\"}));
  EXPECT_EQ(menu.hints(),
            (MenuHints{kUpHint, kDownHint, L"Далее  RIGHT", kBack, L"Открыть OK", kExit}));

  // Down to "C:\", then right enters it: the title becomes "C:\" and the depth becomes 2.
  Press({kDown, kRight});
  EXPECT_EQ(menu.title(), L"C:\\");
  EXPECT_EQ(menu.depth(), 2);
  EXPECT_EQ(Shown(), (Lines{L"Music\\", L"My Films\\", L"readme.txt", L"Empty\\"}));
  // The folder was read through the mask made from the title plus "*.*".
  EXPECT_EQ(files.searched.back(), L"C:\\*.*");

  Press({kRight});
  EXPECT_EQ(menu.title(), L"C:\\Music\\");
  EXPECT_EQ(menu.depth(), 3);
  Press({kRight, kDown, kDown, kOk});  // both open a file; the menu stays as it is
  EXPECT_EQ(desktop.opened, (std::vector<std::wstring>{L"C:\\Music\\a.mp3", L"C:\\Music\\b.mp3"}));
  EXPECT_EQ(menu.title(), L"C:\\Music\\");
  EXPECT_EQ(Highlighted(), L"b.mp3");
  EXPECT_EQ(menu.page(), MenuPage::kFiles);
}

TEST_F(MenuTest, UpOneFolderHighlightsTheFolderLeftUpToTheDriveListAndTheMainPage) {
  OpenMainItem(0);
  // Down to C:\, in, in to Music\, down to Sub\, in.
  Press({kDown, kRight, kRight, kDown, kRight});  // C:\Music\Sub\, an unreadable folder
  EXPECT_EQ(menu.title(), L"C:\\Music\\Sub\\");
  EXPECT_EQ(menu.depth(), 4);
  // Empty because the folder could not be read.
  EXPECT_EQ(Shown(), Lines{});
  Press({kRight, kOk});  // nothing to open in an empty list
  EXPECT_TRUE(desktop.opened.empty());
  EXPECT_EQ(menu.page(), MenuPage::kFiles);

  // Each left removes one folder from the title and highlights the folder it came out of.
  Press({kLeft});
  EXPECT_EQ(menu.title(), L"C:\\Music\\");
  EXPECT_EQ(menu.depth(), 3);
  EXPECT_EQ(Highlighted(), L"Sub\\");
  Press({kLeft});
  EXPECT_EQ(menu.title(), L"C:\\");
  EXPECT_EQ(Highlighted(), L"Music\\");
  // Leaving "C:\" empties the title, which brings back the drive list at depth 1.
  Press({kLeft});  // from the root of C back to the drive list, C:\ highlighted
  EXPECT_EQ(menu.title(), L"");
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(Shown(), (Lines{L"A:\\", L"C:\\", L"D:\\"}));
  EXPECT_EQ(Highlighted(), L"C:\\");
  EXPECT_EQ(menu.list_window().selected(), 1);
  Press({kLeft});
  EXPECT_EQ(menu.page(), MenuPage::kMain);
  EXPECT_EQ(menu.depth(), 0);
  EXPECT_EQ(Highlighted(), L"ФАЙЛОВАЯ СИСТЕМА");
}

TEST_F(MenuTest, ProgramChoiceOnAFolderWithABlankQuotesItAndReturnsToItsLine) {
  OpenMainItem(0);
  // OK offers programs for the folder without entering it, so the title and depth stay those of
  // C:\.
  Press({kDown, kRight, kDown, kOk});  // "My Films\" in C:\ with "Ок/ввод"
  EXPECT_EQ(menu.page(), MenuPage::kPrograms);
  EXPECT_EQ(menu.depth(), 2);
  EXPECT_EQ(menu.title(), L"C:\\");
  // The trailing backslash is dropped and the folder is quoted because of the blank.
  EXPECT_EQ(menu.open_folder_argument(), L"\"C:\\My Films\"");
  EXPECT_EQ(menu.prompt(), L"Выберете программу,для открытия папки \" My Films\\ \"");
  EXPECT_EQ(Shown(), (Lines{L"Программа 0", L"Программа 1", L"Программа 2"}));
  EXPECT_EQ(menu.hints(), (MenuHints{kUpHint, kDownHint, L"Выбор RIGHT , OK", kBack, L"", kExit}));

  // Down to the second row, whose path is p1.exe.
  Press({kDown, kRight});
  EXPECT_EQ(files.started,
            (std::vector<FakeMenuFiles::Started>{{L"C:\\Programs\\p1.exe", L"\"C:\\My Films\""}}));
  EXPECT_EQ(menu.page(), MenuPage::kFiles);
  EXPECT_EQ(menu.depth(), 2);
  EXPECT_EQ(menu.title(), L"C:\\");
  EXPECT_EQ(menu.prompt(), L"");
  EXPECT_EQ(Highlighted(), L"My Films\\");
  EXPECT_EQ(menu.hints()[kHintMiddleTop], L"Далее  RIGHT");

  // Up to "Music\", OK offers the program list, and OK again starts row 0. The folder has no
  // blank, so it goes unquoted.
  Press({kUp, kOk, kOk});  // "Music\" has no blank; "Ок/ввод" runs as well
  EXPECT_EQ(files.started.back(), (FakeMenuFiles::Started{L"C:\\Programs\\p0.exe", L"C:\\Music"}));
  EXPECT_EQ(Highlighted(), L"Music\\");
}

TEST_F(MenuTest, ProgramChoiceOnADriveRootKeepsItsBackslash) {
  OpenMainItem(0);
  // Two downs reach "D:\" on the drive list at depth 1, and OK offers programs for it.
  Press({kDown, kDown, kOk});
  // A drive root at depth 1 keeps its backslash.
  EXPECT_EQ(menu.open_folder_argument(), L"D:\\");
  EXPECT_EQ(menu.prompt(), L"Выберете программу,для открытия папки \" D:\\ \"");
  Press({kDown, kDown, kRight});
  EXPECT_EQ(files.started.back(), (FakeMenuFiles::Started{L"C:\\Programs\\p2.exe", L"D:\\"}));
  // Back on the drive list with the offered drive highlighted.
  EXPECT_EQ(menu.title(), L"");
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(Shown(), (Lines{L"A:\\", L"C:\\", L"D:\\"}));
  EXPECT_EQ(Highlighted(), L"D:\\");
}

TEST_F(MenuTest, ProgramChoiceBackRunsNothingAndEmptyProgramsStartNothing) {
  OpenMainItem(0);
  // Left on the program page leaves it without starting anything.
  Press({kDown, kRight, kOk, kLeft});
  EXPECT_TRUE(files.started.empty());
  EXPECT_EQ(menu.page(), MenuPage::kFiles);
  EXPECT_EQ(Highlighted(), L"Music\\");

  host.programs.SetCell(0, 1, L"");  // a row without a program
  // OK on "Music\", down to row 1, whose path is empty: right starts nothing.
  Press({kOk, kDown, kRight});
  EXPECT_TRUE(files.started.empty());

  // A one-row table with empty cells gives an empty program page.
  host.programs = TextGrid(2, 1);  // the empty list: an empty page
  // Down to "My Films\" and OK.
  Press({kDown, kOk});
  EXPECT_EQ(menu.page(), MenuPage::kPrograms);
  EXPECT_EQ(Shown(), Lines{});
  Press({kDown, kUp, kRight});
  EXPECT_TRUE(files.started.empty());
  EXPECT_EQ(menu.page(), MenuPage::kFiles);
  EXPECT_EQ(Highlighted(), L"My Films\\");
}

TEST_F(MenuTest, KeepingThePositionReopensExactlyWhereTheMenuWasLeft) {
  OpenMainItem(0);
  // Into C:\Music\, down to b.mp3, then the open-menu role hides the menu.
  Press({kDown, kRight, kRight, kDown, kDown, kMenu});
  EXPECT_FALSE(menu.visible());
  const Lines lines = Shown();
  const MenuHints hints = menu.hints();

  menu.Show();
  EXPECT_EQ(menu.page(), MenuPage::kFiles);
  EXPECT_EQ(menu.depth(), 3);
  EXPECT_EQ(menu.title(), L"C:\\Music\\");
  EXPECT_EQ(Shown(), lines);
  EXPECT_EQ(Highlighted(), L"b.mp3");
  EXPECT_EQ(menu.hints(), hints);
  Press({kLeft});  // and goes on from there
  EXPECT_EQ(menu.title(), L"C:\\");
}

TEST_F(MenuTest, WithoutKeepingThePositionEveryOpeningStartsAtTheMainPage) {
  // With the position not kept, every Show resets the menu.
  host.keep_position = false;
  OpenMainItem(0);
  // The menu is left on the program page with a prompt set; the reset clears that prompt.
  Press({kDown, kRight, kDown, kOk, kMenu});  // left on the program page
  menu.Show();
  EXPECT_EQ(menu.page(), MenuPage::kMain);
  EXPECT_EQ(menu.depth(), 0);
  EXPECT_EQ(menu.title(), L"");
  EXPECT_EQ(menu.prompt(), L"");
  EXPECT_EQ(Highlighted(), L"ФАЙЛОВАЯ СИСТЕМА");
  EXPECT_EQ(menu.hints()[kHintMiddleTop], L"Выбор  RIGHT");
  Press({kRight});  // the file pages start afresh at the drive list
  EXPECT_EQ(Shown(), (Lines{L"A:\\", L"C:\\", L"D:\\"}));
}

TEST_F(MenuTest, ProcessPageListsSortedNamesAndEndsEveryProcessOfTheChosenName) {
  desktop.processes = {{0, L"[System Process]"}, {8, L"svchost.exe"},  {9, L"lsass.exe"},
                       {12, L"winamp.exe"},      {16, L"Notepad.exe"}, {20, L"explorer.exe"},
                       {24, L"notepad.exe"}};
  OpenMainItem(2);
  EXPECT_EQ(menu.page(), MenuPage::kProcesses);
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(menu.title(), L"Выберите процесс");
  // Process 0 and the hidden names are left out, and the rest are sorted ignoring case.
  EXPECT_EQ(Shown(), (Lines{L"explorer.exe", L"Notepad.exe", L"notepad.exe", L"winamp.exe"}));
  EXPECT_EQ(menu.hints(), (MenuHints{kUpHint, kDownHint, kBack, L"Завершить OK", kExit, L""}));

  Press({kRight});  // nothing
  EXPECT_EQ(menu.page(), MenuPage::kProcesses);
  // Two downs select "notepad.exe"; both processes whose names match ignoring case are ended.
  Press({kDown, kDown, kOk});
  EXPECT_EQ(desktop.terminated, (std::vector<uint32_t>{16, 24}));
  EXPECT_EQ(menu.page(), MenuPage::kMain);
  EXPECT_EQ(menu.title(), L"");

  // Reopening the page rebuilds the list, so the ended processes no longer appear.
  Press({kDown, kDown, kRight});
  EXPECT_EQ(Shown(), (Lines{L"explorer.exe", L"winamp.exe"}));
  // Left leaves the page without ending anything.
  Press({kLeft});
  EXPECT_EQ(menu.page(), MenuPage::kMain);
  EXPECT_EQ(desktop.terminated.size(), 2u);
}

TEST_F(MenuTest, ShutdownOpensTheCountdownOnlyWhenNoneRuns) {
  countdown.StartCountdown(40, L"REB____");
  // A countdown is already running, so choosing the shutdown item changes nothing.
  OpenMainItem(3);
  EXPECT_EQ(countdown.code(), L"REB____");
  EXPECT_EQ(countdown.seconds(), 40);
  EXPECT_TRUE(menu.visible());
  EXPECT_EQ(Highlighted(), L"ВЫКЛЮЧИТЬ");

  // Once the countdown is closed, right on the same item starts the shutdown countdown and hides
  // the menu.
  countdown.Close();
  Press({kRight});
  EXPECT_TRUE(countdown.visible());
  EXPECT_EQ(countdown.code(), L"OFF____");
  EXPECT_EQ(countdown.seconds(), 15);
  EXPECT_FALSE(menu.visible());
}

TEST_F(MenuTest, TellsEachChangeWhileShown) {
  std::vector<MenuChange> changes;
  menu.set_on_change([&](MenuChange change) { changes.push_back(change); });
  // Roles sent while the menu is hidden are not reported.
  Press({kDown});  // hidden: nothing changes
  menu.Show();
  // The no-role code is still reported as kRole, and the open-menu role hides the menu with kRole
  // too.
  Press({kNoMenuRole, kMenu});
  Press({kDown});
  menu.Show();
  menu.Close();
  EXPECT_EQ(changes, (std::vector{MenuChange::kShown, MenuChange::kRole, MenuChange::kRole,
                                  MenuChange::kShown, MenuChange::kClosed}));
  EXPECT_FALSE(menu.visible());
}

class MenuDeviceTest : public MenuTest {
 protected:
  MenuDeviceTest() {
    sim.ConnectDevice(3, 10, 1, 1);
    sim.ConnectDevice(7, 10, 1, 0);
    sim.ConnectDevice(12, 12, 0, 0);
    // Only device 7 has a row in the name table; the other devices show their type text instead.
    host.device_names = TextGrid(2, 1);
    host.device_names.SetCell(0, 0, L"7");
    host.device_names.SetCell(1, 0, L"Лампа");
    // Records the window as it looked when the wait line was reported, before the scan filled the
    // list.
    menu.set_on_change([this](MenuChange change) {
      if (change != MenuChange::kScanning) return;
      waiting_lines = Shown();
      waiting_highlight = menu.list_window().highlighted_line();
    });
  }
  Lines waiting_lines;
  int waiting_highlight = -1;
};

TEST_F(MenuDeviceTest, ScanShowsWaitFirstThenDeviceLinesWithNamesAndStates) {
  OpenMainItem(1);
  // Only the wait line is shown, and it is highlighted.
  EXPECT_EQ(waiting_lines, (Lines{L"ПОДОЖДИТЕ"}));
  EXPECT_EQ(waiting_highlight, 0);
  EXPECT_EQ(menu.page(), MenuPage::kDevices);
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(Shown(),
            (Lines{L"3  Выключатель вкл", L"7  Лампа выкл", L"12  Уст-во не опознано выкл"}));
  EXPECT_EQ(menu.hints(), (MenuHints{kUpHint, kDownHint, kBack, L"Изменить RIGHT", kExit, L""}));
}

TEST_F(MenuDeviceTest, SwitchingTogglesTheSwitchAndKeepsTheHighlightOnItsLine) {
  OpenMainItem(1);
  // Down to device 7, then right turns it on: its cell goes from 0 to 1.
  Press({kDown, kRight});
  EXPECT_EQ(sim.Cell(7, kSwitchStateCell), 1);
  EXPECT_EQ(Shown()[1], L"7  Лампа вкл");
  EXPECT_EQ(menu.list_window().highlighted_line(), 1);
  EXPECT_EQ(menu.list_window().selected(), 1);
  Press({kRight});
  EXPECT_EQ(sim.Cell(7, kSwitchStateCell), 0);
  EXPECT_EQ(Highlighted(), L"7  Лампа выкл");
  // Device 3 was on, so right turns it off.
  Press({kUp, kRight});
  EXPECT_EQ(sim.Cell(3, kSwitchStateCell), 0);
  EXPECT_EQ(Highlighted(), L"3  Выключатель выкл");

  const size_t transactions = sim.transactions().size();
  // Device 12 is not a switch: right reaches no bus transaction, and OK does nothing on this page.
  Press({kUp, kRight, kOk});  // not a switch; "Ок/ввод" does nothing here
  EXPECT_EQ(sim.transactions().size(), transactions);
  EXPECT_EQ(Highlighted(), L"12  Уст-во не опознано выкл");
  Press({kLeft});
  EXPECT_EQ(menu.page(), MenuPage::kMain);
}

TEST_F(MenuDeviceTest, SwitchingKeepsAScrolledWindow) {
  for (int number = 20; number <= 24; ++number) sim.ConnectDevice(number, 10, 1, 0);
  OpenMainItem(1);
  // Three ups go 0, 7, 6, 5, landing on device 22.
  Press({kUp, kUp, kUp});  // device 22, the sixth line, on line 3 of lines 4..8
  EXPECT_EQ(Shown()[0], L"20  Выключатель выкл");
  Press({kRight});  // listed again from the top and moved down to it: on line 5 of lines 2..6
  EXPECT_EQ(sim.Cell(22, kSwitchStateCell), 1);
  EXPECT_EQ(Shown()[0], L"7  Лампа выкл");
  EXPECT_EQ(Highlighted(), L"22  Выключатель вкл");
  EXPECT_EQ(menu.list_window().highlighted_line(), 4);
}

TEST_F(MenuDeviceTest, ADeviceThatDoesNotConfirmItsNumberShowsTheErrorPage) {
  OpenMainItem(1);
  // Device 3 now gives no confirmation, so SwitchDevice shows the error page and writes nothing.
  sim.DenyNumber(3);
  Press({kRight});
  EXPECT_EQ(menu.page(), MenuPage::kDeviceError);
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(Shown(), (Lines{L"ДАННОЕ УСТРОЙСТВО", L"НЕ НАЙДЕНО"}));
  EXPECT_EQ(menu.hints(), (MenuHints{kUpHint, kDownHint, kBack, kExit, L"", L""}));
  EXPECT_EQ(sim.Cell(3, kSwitchStateCell), 1) << "nothing written";
  // Right and OK do nothing on the error page; only left leaves it.
  Press({kRight, kOk});
  EXPECT_EQ(menu.page(), MenuPage::kDeviceError);
  Press({kLeft});
  EXPECT_EQ(menu.page(), MenuPage::kMain);
}

TEST_F(MenuDeviceTest, ABusThatStopsAnsweringShowsNoConnectedDevices) {
  OpenMainItem(1);
  sim.UnplugAfterHandshakes(0);
  // The state read in SwitchDevice gets no answer, which opens the error page with the no-devices
  // lines.
  Press({kRight});
  EXPECT_EQ(menu.page(), MenuPage::kDeviceError);
  EXPECT_EQ(Shown(), (Lines{L"НЕТ ПОДКЛЮЧЕННЫХ", L"УСТРОЙСТВ"}));
}

TEST_F(MenuTest, ASilentBusOpensTheErrorPageWithoutWaiting) {
  bool repainted = false;
  menu.set_on_change([&](MenuChange change) { repainted |= change == MenuChange::kScanning; });
  OpenMainItem(1);
  // A bus that never answers skips the wait line entirely.
  EXPECT_FALSE(repainted);
  EXPECT_EQ(menu.page(), MenuPage::kDeviceError);
  EXPECT_EQ(menu.depth(), 1);
  EXPECT_EQ(Shown(), (Lines{L"НЕТ ПОДКЛЮЧЕННЫХ", L"УСТРОЙСТВ", L"ПОДРОБНО ОБ УСТ-ВАХ",
                            L"В СПРАВКЕ ИЛИ НА ", L"https://zorvik.invalid/"}));
  EXPECT_EQ(menu.hints(), (MenuHints{kUpHint, kDownHint, kBack, kExit, L"", L""}));
  EXPECT_EQ(sim.status_reads(), 50) << "the probe alone, poll limit 50";
}

TEST_F(MenuTest, WithoutAWayToThePortTheDevicePageSaysWhatToInstall) {
  sim.ConnectDevice(3, 10, 1, 0);
  sim.SetAccess(BusAccess::kNone);
  // With no port access the page explains how to get access, even though a device is connected.
  OpenMainItem(1);
  EXPECT_EQ(menu.page(), MenuPage::kDeviceError);
  EXPECT_EQ(Shown(), (Lines{L"НЕТ ДОСТУПА К ПОРТУ", L"УСТАНОВИТЕ INPOUT32", L"ИЛИ УКАЖИТЕ COM-ПОРТ",
                            L"В НАСТРОЙКАХ", L"ПОДРОБНО В СПРАВКЕ"}));
  Press({kLeft});
  EXPECT_EQ(menu.page(), MenuPage::kMain);
}

}  // namespace
}  // namespace zorvik
