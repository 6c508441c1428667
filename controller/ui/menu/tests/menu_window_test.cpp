// The menu window for real on the display: shown over the foreground window without taking
// it, its lines, title, prompt and hints following the remote's roles page by page. A case run
// only on demand (scripts/shots.sh) keeps a picture of each page.
#include "controller/ui/menu/menu_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>

#include "common/data/menu_roles.h"
#include "common/ui/testing/pump_messages.h"
#include "controller/core/devices/device_cells.h"
#include "controller/core/testing/fake_desktop.h"
#include "controller/core/testing/fake_menu_parts.h"
#include "controller/core/testing/simulated_bus.h"
#include "controller/ui/menu/menu_res.h"
#include "controller/ui/testing/front_window.h"
#include "controller/ui/testing/overlay_checks.h"
#include "tests/wine/screen_shot.h"

namespace zorvik {
namespace {

// The five item-line controls from top to bottom, used to find which one is highlighted.
constexpr int kLines[] = {IDC_MENU_LINE1, IDC_MENU_LINE2, IDC_MENU_LINE3, IDC_MENU_LINE4,
                          IDC_MENU_LINE5};

// The simulated devices, with a look at the window at every bus access.
class WatchedPort : public PortIo {
 public:
  // Forwards every call to the simulated bus. Each Write first calls `watch`, so a test can look
  // at the window before each bus write reaches the devices.
  explicit WatchedPort(PortIo& port) : port_(port) {}
  std::function<void()> watch;
  uint8_t Read(uint16_t port) override { return port_.Read(port); }
  void Write(uint16_t port, uint8_t value) override {
    if (watch) watch();
    port_.Write(port, value);
  }
  BusAccess Access() override { return port_.Access(); }

 private:
  PortIo& port_;
};

// Builds a whole menu over fakes: known drives, folders, programs and processes, a simulated
// device bus, and role buttons assigned so the hints read predictably.
class MenuWindowTest : public ::testing::Test {
 protected:
  // Gives each role an RC5 button, whose names then appear in the hint texts, such as "Вверх
  // CH+".
  void SetUp() override {
    roles.SetEntry(kRoleUp, L"RC5", L"CH+");
    roles.SetEntry(kRoleDown, L"RC5", L"CH-");
    roles.SetEntry(kRoleRight, L"RC5", L"VOL+");
    roles.SetEntry(kRoleLeft, L"RC5", L"VOL-");
    roles.SetEntry(kRoleOpenMenu, L"RC5", L"MENU");
    roles.SetEntry(kRoleOk, L"RC5", L"OK");
    files.drives = {L"C:\\", L"D:\\", L"E:\\"};
    files.AddFolder(L"C:\\", {L"Documents and Settings\\", L"Program Files\\", L"Фильмы\\",
                              L"Музыка\\", L"WINDOWS\\", L"boot.ini"});
    files.AddFolder(L"C:\\Фильмы\\", {L"Мультфильмы\\", L"Сериалы\\", L"Брат 2 (2000).avi",
                                      L"Ирония судьбы, или С лёгким паром! (1975) 1-я серия.avi",
                                      L"Кавказская пленница.avi", L"Москва слезам не верит.mkv",
                                      L"Операция Ы.avi", L"Служебный роман.mkv"});
    host.programs = TextGrid(2, 3);
    const wchar_t* programs[][2] = {
        {L"C:\\Program Files\\Media Player Classic\\mplayerc.exe", L"Media Player Classic"},
        {L"C:\\Program Files\\Winamp\\winamp.exe", L"Winamp"},
        {L"C:\\WINDOWS\\explorer.exe", L"Проводник"}};
    for (int row = 0; row < 3; ++row) {
      host.programs.SetCell(0, row, programs[row][0]);
      host.programs.SetCell(1, row, programs[row][1]);
    }
    // Pairs of process id and name; the process test expects 1500, the id of winamp.exe, to be
    // ended.
    desktop.processes = {{0, L"[System Process]"}, {4, L"System"},          {400, L"smss.exe"},
                         {440, L"csrss.exe"},      {480, L"winlogon.exe"},  {520, L"services.exe"},
                         {532, L"lsass.exe"},      {700, L"svchost.exe"},   {1200, L"explorer.exe"},
                         {1500, L"winamp.exe"},    {1620, L"mplayerc.exe"}, {1700, L"Zorvik.exe"}};
    // Every change of the menu reaches the window, which is how the window's texts follow the
    // roles.
    menu.set_on_change([this](MenuChange change) { window.MenuChanged(change); });
    // Created hidden; the tests make it visible only through menu.Show().
    ASSERT_TRUE(window.Create());
  }

  // The text SetText stored in the label, not what was painted.
  std::wstring Text(int control) const { return WindowTextOf(GetDlgItem(window.hwnd(), control)); }
  // Feeds the role codes one after another without pumping messages between them.
  void Roles(std::initializer_list<int> codes) {
    for (int code : codes) menu.OnRemoteRole(code);
  }
  // The line drawn in the highlight colour; exactly one is.
  int HighlightedLine() const {
    // Returns 0 when no line carries the highlight colour.
    int found = 0;
    for (int control : kLines) {
      if (window.TextColor(control) == MenuWindow::kHighlightColor) {
        EXPECT_EQ(found, 0) << "two lines highlighted";
        found = control;
      }
    }
    return found;
  }
  // In screen coordinates, so the checks subtract the window's own corner.
  RECT Place(int control) const {
    RECT place;
    GetWindowRect(GetDlgItem(window.hwnd(), control), &place);
    return place;
  }
  // A picture of the window as it shows now, as menu_`page`.png in `folder`.
  void Shoot(const std::wstring& folder, const std::wstring& page) {
    // Fails when the capture is blank, such as a page captured before it was painted.
    const Picture picture = CaptureWindow(window.hwnd());
    EXPECT_TRUE(ShowsContent(picture)) << "a blank picture of the page " << page;
    EXPECT_TRUE(SavePicture(picture, folder, L"menu_" + page));
  }

  // The members are built in this order and destroyed in reverse: port wraps sim, bus uses port,
  // menu uses the members before it, and the window, which refers to menu, goes first.
  FakeMenuFiles files;
  FakeDesktop desktop;
  SimulatedBus sim;
  WatchedPort port{sim};
  DeviceBus bus{port};
  MenuRoleTable roles;
  FakeMenuHost host;
  Countdown countdown{desktop, [] {}};
  Menu menu{{files, desktop, bus, roles, host, countdown}};
  // The window's close request closes the menu, which then hides the window through MenuChanged.
  MenuWindow window{menu, [this] { menu.Close(); }};
};

// The foreground window must stay the same through showing, navigating, hiding and showing again.
TEST_F(MenuWindowTest, AppearsOnTopWithoutTakingTheForeground) {
  HWND front = CreateFrontWindow(700, 500);
  ASSERT_EQ(GetForegroundWindow(), front);
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  EXPECT_FALSE(menu.visible());

  menu.Show();
  PumpFor(200);
  EXPECT_TRUE(menu.visible());
  // 870 by 544 are MenuWindow::kWidth and kHeight.
  ExpectCentredOverlay(window.hwnd(), front, 200, 870, 544);
  EXPECT_EQ(FindWindowW(kMenuWindowClass, nullptr), window.hwnd());
  EXPECT_EQ(WindowTextOf(window.hwnd()), L"меню");
  // No caption and no sizing frame, only the labels.
  EXPECT_FALSE(GetWindowLongW(window.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME));

  EXPECT_EQ(Text(IDC_MENU_LINE1), L"ФАЙЛОВАЯ СИСТЕМА");
  EXPECT_EQ(Text(IDC_MENU_LINE5), L"ИНФОРМАЦИЯ");
  EXPECT_EQ(HighlightedLine(), IDC_MENU_LINE1);
  EXPECT_EQ(Text(IDC_MENU_TITLE), L"");
  EXPECT_EQ(Text(IDC_MENU_PROMPT), L"");
  // The separator is made only of underscores, and there are more than 40 of them because it is
  // sized to fill its 830-pixel box.
  EXPECT_EQ(Text(IDC_MENU_SEPARATOR).find_first_not_of(L'_'), std::wstring::npos);
  EXPECT_GT(Text(IDC_MENU_SEPARATOR).size(), 40u);
  EXPECT_EQ(Text(IDC_MENU_HINT_UP), L"Вверх  CH+");
  EXPECT_EQ(Text(IDC_MENU_HINT_DOWN), L"Вниз  CH-");
  EXPECT_EQ(Text(IDC_MENU_HINT_MIDDLE_TOP), L"Выбор  VOL+");
  EXPECT_EQ(Text(IDC_MENU_HINT_MIDDLE_BOTTOM), L"Выход MENU");
  EXPECT_EQ(Text(IDC_MENU_HINT_RIGHT_TOP), L"");
  EXPECT_EQ(Text(IDC_MENU_HINT_RIGHT_BOTTOM), L"");
  // TextColor gives every control that is not an item line the highlight colour.
  EXPECT_EQ(window.TextColor(IDC_MENU_HINT_UP), MenuWindow::kHighlightColor);

  // Every role keeps it on top, still without the focus.
  Roles({kRoleDown, kRoleDown});
  PumpFor(100);
  EXPECT_EQ(HighlightedLine(), IDC_MENU_LINE3);
  EXPECT_EQ(GetForegroundWindow(), front);
  EXPECT_TRUE(GetWindowLongW(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

  // The open-menu role hides the menu while it is shown.
  Roles({kRoleOpenMenu});
  EXPECT_FALSE(menu.visible());
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  // Roles are ignored while the menu is hidden, so this Down must not show the window or move the
  // highlight.
  menu.OnRemoteRole(kRoleDown);  // ignored while hidden
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  menu.Show();  // PMP: where it was left
  EXPECT_EQ(HighlightedLine(), IDC_MENU_LINE3);
  EXPECT_EQ(GetForegroundWindow(), front);

  // WM_CLOSE goes through on_close_ to menu.Close(). The menu hides, but the window is not
  // destroyed.
  SendMessageW(window.hwnd(), WM_CLOSE, 0, 0);  // a close request hides it, kept for later
  EXPECT_FALSE(menu.visible());
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
  EXPECT_TRUE(IsWindow(window.hwnd()));
  DestroyWindow(front);
}

// Checks that each label lies inside the window and that no two labels intersect.
TEST_F(MenuWindowTest, TextsStayInTheirPlacesInsideTheWindow) {
  menu.Show();
  RECT menu;
  GetWindowRect(window.hwnd(), &menu);
  std::vector<RECT> places;
  // This loop relies on the ids in menu_res.h running without gaps from the first line to the last
  // hint.
  for (int control = IDC_MENU_LINE1; control <= IDC_MENU_HINT_RIGHT_BOTTOM; ++control) {
    const RECT place = Place(control);
    EXPECT_GE(place.left, menu.left) << control;
    EXPECT_LE(place.right, menu.right) << control;
    EXPECT_GE(place.top, menu.top) << control;
    EXPECT_LE(place.bottom, menu.bottom) << control;
    for (const RECT& other : places) {
      RECT overlap;
      // IntersectRect treats the right and bottom edges as outside, so boxes that only touch pass:
      // the up hint ends at 460 + 36 = 496, exactly where the down hint starts.
      EXPECT_FALSE(IntersectRect(&overlap, &place, &other)) << control << " overlaps";
    }
    places.push_back(place);
  }
  // Offsets from the window's top edge, the same as in the kLabels table.
  const int line_tops[] = {44, 120, 196, 268, 344};
  for (int line = 0; line < 5; ++line)
    EXPECT_EQ(Place(kLines[line]).top - menu.top, line_tops[line]);
  EXPECT_EQ(Place(IDC_MENU_TITLE).top - menu.top, 12);
  EXPECT_EQ(Place(IDC_MENU_PROMPT).top - menu.top, 416);
  EXPECT_EQ(Place(IDC_MENU_HINT_UP).left - menu.left, 40);
  EXPECT_EQ(Place(IDC_MENU_HINT_MIDDLE_BOTTOM).left - menu.left, 308);
  EXPECT_EQ(Place(IDC_MENU_HINT_RIGHT_BOTTOM).top - menu.top, 500);
}

TEST_F(MenuWindowTest, WalksIntoAFolderAndOpensItWithAChosenProgram) {
  menu.Show();
  Roles({kRoleRight});
  EXPECT_EQ(Text(IDC_MENU_LINE1), L"C:\\");
  EXPECT_EQ(Text(IDC_MENU_LINE4), L"");
  EXPECT_EQ(Text(IDC_MENU_HINT_MIDDLE_TOP), L"Далее  VOL+");
  EXPECT_EQ(Text(IDC_MENU_HINT_MIDDLE_BOTTOM), L"Назад VOL-");
  EXPECT_EQ(Text(IDC_MENU_HINT_RIGHT_TOP), L"Открыть OK");
  EXPECT_EQ(Text(IDC_MENU_HINT_RIGHT_BOTTOM), L"Выход MENU");

  // Right enters C:\, two Downs reach "Фильмы\" (index 2), and Right enters it.
  Roles({kRoleRight, kRoleDown, kRoleDown, kRoleRight});
  EXPECT_EQ(Text(IDC_MENU_TITLE), L"C:\\Фильмы\\");
  EXPECT_EQ(Text(IDC_MENU_LINE1), L"Мультфильмы\\");
  Roles({kRoleDown, kRoleDown, kRoleDown, kRoleDown, kRoleDown, kRoleDown});  // scrolls by two
  EXPECT_EQ(Text(IDC_MENU_LINE1), L"Брат 2 (2000).avi");
  EXPECT_EQ(Text(IDC_MENU_LINE5), L"Операция Ы.avi");
  EXPECT_EQ(HighlightedLine(), IDC_MENU_LINE5);
  // Right on a file opens it through the desktop with its full path.
  Roles({kRoleRight});
  EXPECT_EQ(desktop.opened, std::vector<std::wstring>{L"C:\\Фильмы\\Операция Ы.avi"});

  // Six Ups go from index 6 back to index 0.
  Roles({kRoleUp, kRoleUp, kRoleUp, kRoleUp, kRoleUp, kRoleUp});  // "Мультфильмы\"
  Roles({kRoleOk});
  EXPECT_EQ(Text(IDC_MENU_PROMPT), L"Выберете программу,для открытия папки \" Мультфильмы\\ \"");
  EXPECT_EQ(Text(IDC_MENU_LINE2), L"Winamp");
  EXPECT_EQ(Text(IDC_MENU_HINT_MIDDLE_TOP), L"Выбор VOL+ , OK");
  // Down moves from Media Player Classic to Winamp, and OK starts it with the folder path, without
  // the trailing backslash.
  Roles({kRoleDown, kRoleOk});
  EXPECT_EQ(files.started,
            (std::vector<FakeMenuFiles::Started>{
                {L"C:\\Program Files\\Winamp\\winamp.exe", L"C:\\Фильмы\\Мультфильмы"}}));
  EXPECT_EQ(Text(IDC_MENU_PROMPT), L"");
  EXPECT_EQ(Text(IDC_MENU_LINE1), L"Мультфильмы\\");
  EXPECT_EQ(HighlightedLine(), IDC_MENU_LINE1);

  Roles({kRoleLeft});  // up to C:\ with "Фильмы\" highlighted
  EXPECT_EQ(Text(IDC_MENU_TITLE), L"C:\\");
  EXPECT_EQ(HighlightedLine(), IDC_MENU_LINE3);
}

// Two Downs and Right open the process page from the main page.
TEST_F(MenuWindowTest, EndsTheChosenProcessAndReturnsToTheMainPage) {
  menu.Show();
  Roles({kRoleDown, kRoleDown, kRoleRight});
  EXPECT_EQ(Text(IDC_MENU_TITLE), L"Выберите процесс");
  EXPECT_EQ(Text(IDC_MENU_LINE1), L"csrss.exe");
  EXPECT_EQ(Text(IDC_MENU_HINT_MIDDLE_BOTTOM), L"Завершить OK");
  // The three Ups wrap past the top and stop on winamp.exe, so id 1500 is ended and the menu goes
  // back to its main page.
  Roles({kRoleUp, kRoleUp, kRoleUp, kRoleOk});  // from the top round to "winamp.exe"
  EXPECT_EQ(desktop.terminated, std::vector<uint32_t>{1500});
  EXPECT_EQ(Text(IDC_MENU_TITLE), L"");
  EXPECT_EQ(Text(IDC_MENU_LINE1), L"ФАЙЛОВАЯ СИСТЕМА");
}

// Two simulated devices. The names grid gives device 7 the name "Торшер", while device 3 shows the
// generic "Выключатель".
TEST_F(MenuWindowTest, SwitchesADeviceAndShowsItsNewState) {
  sim.ConnectDevice(3, 10, 1, 0);
  sim.ConnectDevice(7, 10, 1, 1);
  host.device_names.SetCell(0, 0, L"7");
  host.device_names.SetCell(1, 0, L"Торшер");
  menu.Show();
  std::set<std::wstring> seen_during_scan;
  port.watch = [&] { seen_during_scan.insert(Text(IDC_MENU_LINE1)); };
  Roles({kRoleDown, kRoleRight});
  port.watch = nullptr;
  EXPECT_TRUE(seen_during_scan.count(L"ПОДОЖДИТЕ")) << "shown while the devices are sought";
  EXPECT_EQ(Text(IDC_MENU_LINE1), L"3  Выключатель выкл");
  EXPECT_EQ(Text(IDC_MENU_LINE2), L"7  Торшер вкл");
  Roles({kRoleDown, kRoleRight});
  EXPECT_EQ(sim.Cell(7, kSwitchStateCell), 0);
  EXPECT_EQ(Text(IDC_MENU_LINE2), L"7  Торшер выкл");
  EXPECT_EQ(HighlightedLine(), IDC_MENU_LINE2);
}

// Choosing shutdown hands over to the countdown with 15 seconds and hides the menu window.
TEST_F(MenuWindowTest, ShutdownStartsTheCountdownAndHides) {
  menu.Show();
  Roles({kRoleUp, kRoleUp, kRoleUp, kRoleRight});
  EXPECT_TRUE(countdown.visible());
  EXPECT_EQ(countdown.seconds(), 15);
  EXPECT_EQ(countdown.code(), L"OFF____");
  EXPECT_FALSE(IsWindowVisible(window.hwnd()));
}

// Not a check of its own: run on demand (--gtest_also_run_disabled_tests, ZORVIK_SHOT_DIR naming
// a folder), it keeps a picture of each page there to be looked at.
TEST_F(MenuWindowTest, DISABLED_ShowsForScreenshots) {
  // The folder is named by ZORVIK_SHOT_DIR, and the pictures are written there.
  const std::wstring folder = ShotFolder();
  ASSERT_FALSE(folder.empty()) << "ZORVIK_SHOT_DIR names no folder for the pictures";
  sim.ConnectDevice(3, 10, 1, 1);
  sim.ConnectDevice(7, 10, 1, 0);
  sim.ConnectDevice(12, 12, 0, 0);
  host.device_names.SetCell(0, 0, L"7");
  host.device_names.SetCell(1, 0, L"Торшер");
  roles.ClearEntry(kRoleLeft);  // how an unassigned role reads
  HWND front = CreateFrontWindow(700, 500);
  menu.Show();
  Roles({kRoleDown});
  Shoot(folder, L"main");
  Roles({kRoleUp, kRoleRight, kRoleRight, kRoleDown, kRoleDown, kRoleRight});
  Roles({kRoleDown, kRoleDown, kRoleDown, kRoleDown, kRoleDown, kRoleDown});
  Shoot(folder, L"folder");
  Roles({kRoleUp, kRoleUp, kRoleUp, kRoleUp, kRoleUp, kRoleUp, kRoleOk});
  Shoot(folder, L"programs");
  Roles({kRoleLeft, kRoleLeft, kRoleLeft, kRoleLeft, kRoleDown, kRoleDown, kRoleRight});
  Shoot(folder, L"processes");
  Roles({kRoleLeft, kRoleDown, kRoleRight, kRoleDown});
  Shoot(folder, L"devices");
  // With no bus access, the device page is shot as it looks without a port; the next step restores
  // direct access.
  sim.SetAccess(BusAccess::kNone);
  Roles({kRoleLeft, kRoleDown, kRoleRight});
  Shoot(folder, L"devices_no_port");
  sim.SetAccess(BusAccess::kDirectPort);
  Roles({kRoleLeft, kRoleDown, kRoleDown, kRoleDown, kRoleDown, kRoleRight});
  Shoot(folder, L"info");
  // Hides the menu before the front window is destroyed.
  Roles({kRoleOpenMenu});
  DestroyWindow(front);
}

}  // namespace
}  // namespace zorvik
