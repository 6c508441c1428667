// The settings window for real on the display: its pages follow the section tree, its controls
// show and edit a copy of the settings that "Ok" hands back (EditSettings keeps and saves it),
// the restore buttons, colour and sound choices, WinLIRC start/close/reconnect, and
// TKV_IRDADRIVER.
// ZORVIK_SHOT_DIR=<Windows folder> keeps a PNG picture of the window for every page there.
#include "controller/ui/settings/settings_window.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

#include "common/testing/fake_registry.h"
#include "common/ui/testing/borderless_checks.h"
#include "common/ui/testing/modal_script.h"
#include "controller/core/settings/data_folder.h"
#include "controller/core/testing/recording_settings_host.h"
#include "controller/ui/settings/SettingsRes.h"
#include "controller/ui/settings/irda_driver_dialog.h"
#include "controller/ui/settings/tests/system_winlirc_process.h"
#include "tests/wine/screen_shot.h"

namespace zorvik {
namespace {

// The Run key that the autostart boxes and the autostart restore write their "Zorvik" and "WL"
// entries to while the window is open.
constexpr wchar_t kRun[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
// The key SaveSettings writes the parameters to; the tests read it only after an explicit save, or
// to show that nothing was saved yet.
constexpr wchar_t kParam[] = L"SOFTWARE\\Zorvik\\Param";

// Handles every message already queued for this thread and returns as soon as the queue is empty,
// without waiting, so a click's follow-up notices have their effect before the next check.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Keeps pumping for `ms` milliseconds, sleeping 10 ms between rounds; unsigned DWORD subtraction
// keeps the elapsed time right even when the tick count wraps.
void PumpFor(DWORD ms) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) {
    Pump();
    Sleep(10);
  }
}

// A fresh folder under the temporary folder, with a trailing backslash.
std::wstring TempFolder(const wchar_t* name) {
  // The process id in the name keeps the folders of test processes running side by side apart; the
  // results of GetTempPathW and CreateDirectoryW are not checked.
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder =
      std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId()) + L"\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

// CREATE_ALWAYS replaces an existing file, which the sound test relies on when it writes "second"
// over "first" under the same name.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// A file that does not open reads as "<missing>", so a copy that never happened fails the
// comparison with a readable value; one read of at most 256 bytes covers the short contents the
// tests write.
std::string ReadBytes(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  char buffer[256];
  DWORD read = 0;
  ::ReadFile(file, buffer, sizeof(buffer), &read, nullptr);
  CloseHandle(file);
  return std::string(buffer, read);
}

// A picture of `window` into the folder ZORVIK_SHOT_DIR names, when it names one; the window must
// show something drawn (ShowsContent).
void ShootWhenAsked(HWND window, const std::wstring& name) {
  // An empty folder means ZORVIK_SHOT_DIR names none, and then no picture is taken and nothing is
  // checked.
  const std::wstring folder = ShotFolder();
  if (folder.empty()) return;
  const Picture picture = CaptureWindow(window);
  EXPECT_TRUE(ShowsContent(picture)) << "a blank picture";
  EXPECT_TRUE(SavePicture(picture, folder, name));
}

class FakeWinlirc : public WinlircControl {
 public:
  std::vector<std::wstring> calls;
  bool connected = false;
  void CloseConnection() override { calls.push_back(L"close"); }
  void OpenConnection(const std::wstring& host, int port) override {
    calls.push_back(L"open " + host + L":" + std::to_wstring(port));
  }
  bool Connected() override { return connected; }
  // Finds and asks the real stand-in windows below.
  WinlircProcess& Process() override { return SystemWinlircProcess(); }
  void StartProgram(const std::wstring& path) override { calls.push_back(L"start " + path); }
};

// DriverL: the way it answers with, and the serial ports it was handed.
class FakeBusAccess : public BusAccessControl {
 public:
  BusAccess access = BusAccess::kNone;
  std::vector<std::wstring> ports;
  BusAccess Access() override { return access; }
  // Every port handed over is recorded, the empty one too; only a non-empty port switches the way
  // to kSerialAdapter, so after "COM4" then "" the way stays kSerialAdapter.
  BusAccess UseSerialAdapter(const std::wstring& port) override {
    ports.push_back(port);
    if (!port.empty()) access = BusAccess::kSerialAdapter;
    return access;
  }
};

// A stand-in for WinLIRC's window, on its own thread as WinLIRC is in its own process: the
// thread ends when the window's thread receives the quit message.
class WinlircStandIn {
 public:
  // The window is made on the new thread so that it belongs to that thread's message queue; the
  // constructor spins until `ready_`, so hwnd() is valid once it returns. `title` is kept as a
  // pointer and must outlive the thread. With `shown` false the window starts hidden.
  explicit WinlircStandIn(const wchar_t* title, bool shown = true) {
    thread_ = std::thread([this, title, shown] {
      // Stored before `ready_` is set, so the atomic store makes the id and the handle visible to
      // the constructing thread once it sees `ready_`.
      thread_id_ = GetCurrentThreadId();
      hwnd_ = CreateWindowExW(0, L"STATIC", title, WS_OVERLAPPEDWINDOW | (shown ? WS_VISIBLE : 0),
                              600, 500, 200, 100, nullptr, nullptr, nullptr, nullptr);
      ready_ = true;
      MSG msg;
      while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
      // Set before the window is destroyed, so QuitWithin reports the quit as soon as the loop has
      // ended.
      quit_ = true;
      DestroyWindow(hwnd_);
    });
    while (!ready_) Sleep(5);
  }
  // The quit is posted only when the thread has not already received one; join then waits for the
  // thread to destroy its window and end.
  ~WinlircStandIn() {
    if (!quit_) PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
  }
  bool QuitWithin(DWORD ms) {
    for (DWORD waited = 0; !quit_ && waited < ms; waited += 10) Sleep(10);
    return quit_;
  }
  HWND hwnd() const { return hwnd_; }

 private:
  std::atomic<bool> ready_{false}, quit_{false};
  HWND hwnd_ = nullptr;
  DWORD thread_id_ = 0;
  std::thread thread_;
};

// Members are built in declaration order: the folder first, the store on its paths, the indicators
// on the store's live settings, and the window last, as it refers to all the others; they are
// destroyed in the reverse order.
class SettingsWindowTest : public testing::Test {
 protected:
  // Both windows are made once per test, before any of them shows the settings window.
  void SetUp() override {
    ASSERT_TRUE(indicators_.Create());
    ASSERT_TRUE(window_.Create(nullptr));
  }

  HWND Item(int id) { return GetDlgItem(window_.hwnd(), id); }
  // A click as the user makes it: the control changes its own state and tells the window.
  void Click(int id) {
    // BM_CLICK makes the button change its own check state and send BN_CLICKED to the window, as a
    // real click does; Pump then handles anything that notice posted.
    SendMessageW(Item(id), BM_CLICK, 0, 0);
    Pump();
  }
  bool Checked(int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  int Position(int id) { return static_cast<int>(SendMessageW(Item(id), TBM_GETPOS, 0, 0)); }
  // Presses a key on a track bar, which moves it and reports the move.
  void Key(int id, WPARAM key) {
    // A track bar moves on the key itself (VK_END to its maximum, VK_HOME to its minimum) and
    // reports the move to its parent, so the window sees the same notice as for a drag.
    SendMessageW(Item(id), WM_KEYDOWN, key, 0);
    SendMessageW(Item(id), WM_KEYUP, key, 0);
    Pump();
  }
  void Type(int id, const wchar_t* text) {
    // Setting an edit control's text makes it send EN_CHANGE to the window, so this stands for
    // typing the whole text.
    SetWindowTextW(Item(id), text);
    Pump();
  }
  std::wstring Text(int id) { return WindowTextOf(Item(id)); }
  // A failed ASSERT here returns only from Select; the calling test goes on and is marked failed.
  void Select(const wchar_t* section) {
    ASSERT_TRUE(window_.SelectSection(section));
    Pump();
  }
  // Shows the window modally with the store's values, and runs `script` in its modal loop;
  // "Ok" closes the window after it unless the script did. Returns the edited settings.
  std::optional<Settings> WhileShown(const std::function<void()>& script) {
    // The script runs once ShowModal's loop is running; if the script leaves the window open, "Ok"
    // closes it, so ShowModal always gets its way out.
    RunInNextModalLoop([&] {
      script();
      if (window_.visible()) Click(IDOK);
    });
    // The window opens with the store's live settings and edits its own copy; `values_` stays as
    // it was until a test copies the result back.
    return window_.ShowModal(values_);
  }
  const Settings& Edited() { return window_.values(); }

  const std::wstring folder_ = TempFolder(L"zorvik_settings_");
  FakeRegistry registry_;
  RecordingSettingsHost host_;
  // The program path is folder_ + "Zorvik.exe", which is the value the autostart tests expect in
  // the Run key's "Zorvik" entry.
  SettingsStore store_{registry_, host_, host_, {folder_ + L"Zorvik.exe", folder_}};
  // A reference to the store's live settings: writing it before WhileShown sets what the window
  // opens with, and assigning the edited copy to it before SaveSettings saves those.
  Settings& values_ = store_.values();
  Indicators indicators_{store_.values(), nullptr};
  FakeWinlirc winlirc_;
  FakeBusAccess bus_access_;
  // Each dialog call takes the front answer off its queue, and the lambdas do not look for an
  // empty queue, so a test queues one answer for every dialog its clicks open.
  std::deque<std::optional<COLORREF>> colours_;
  std::deque<std::optional<std::wstring>> files_;
  // `filters_` keeps the filter of every file dialog opened, `errors_` every text given to
  // show_error.
  std::vector<std::wstring> filters_, errors_;
  SettingsWindow window_{
      store_, indicators_, winlirc_, bus_access_, folder_,
      SettingsDialogs{[this](HWND, COLORREF) {
                        const auto answer = colours_.front();
                        colours_.pop_front();
                        return answer;
                      },
                      [this](HWND, const std::wstring& filter) {
                        filters_.push_back(filter);
                        const auto answer = files_.front();
                        files_.pop_front();
                        return answer;
                      },
                      [this](HWND, const std::wstring& text) { errors_.push_back(text); }}};
};

TEST_F(SettingsWindowTest, IsTheBorderlessCentredWindowWithTheSectionTree) {
  const std::optional<Settings> edited = WhileShown([&] {
    ExpectBorderlessCentred(window_.hwnd(), 751, 463);
    EXPECT_EQ(WindowTextOf(window_.hwnd()), L"Настройки Zorvik");
    EXPECT_EQ(window_.header(), L"Главные");
    EXPECT_EQ(TreeView_GetCount(Item(IDC_SECTION_TREE)), 9u);
    // "Ok" is the only way out.
    SendMessageW(window_.hwnd(), WM_CLOSE, 0, 0);
    SendMessageW(window_.hwnd(), WM_COMMAND, IDCANCEL, 0);
    PostMessageW(window_.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    // The Escape key is posted, not sent, so it takes effect only once this loop dispatches it.
    PumpFor(100);
    EXPECT_TRUE(window_.visible());
    Click(IDOK);
    EXPECT_FALSE(window_.visible());
  });
  // Present because the window ended through "Ok".
  EXPECT_TRUE(edited);
}

TEST_F(SettingsWindowTest, EachSectionShowsItsPageAndHeader) {
  struct Case {
    const wchar_t* section;
    SettingsPage page;
    int shown;  // a control of the page
  };
  // The tree's nine nodes in order; the group nodes "Главные", "Меню" and "Настройка интерфейса"
  // have no page of their own and show the IDC_NO_SECTION label.
  const Case cases[] = {
      {L"Главные", SettingsPage::kNo, IDC_NO_SECTION},
      {L"Автозагрузка", SettingsPage::kAutostart, IDC_RECONNECT},
      {L"Звуки", SettingsPage::kSounds, IDC_SOUND},
      {L"Устройства", SettingsPage::kDevices, IDC_DEVICE_PORT},
      {L"Меню", SettingsPage::kNo, IDC_NO_SECTION},
      {L"Работа с меню", SettingsPage::kMenu, IDC_ANNOUNCE_BY_QUIET},
      {L"Настройка интерфейса", SettingsPage::kNo, IDC_NO_SECTION},
      {L"Информационное меню", SettingsPage::kInfoWindow, IDC_INFO_OPACITY},
      {L"Индикатор громкости", SettingsPage::kVolumeIndicator, IDC_RESTORE_VOLUME_INDICATOR},
  };
  // One control from each page: for each section exactly the control of its own page must be
  // visible and every other one hidden.
  const int controls[] = {IDC_NO_SECTION,   IDC_RECONNECT,
                          IDC_SOUND,        IDC_ANNOUNCE_BY_QUIET,
                          IDC_INFO_OPACITY, IDC_RESTORE_VOLUME_INDICATOR,
                          IDC_DEVICE_PORT};
  // Gives the sounds page two entries to list while its page is shown.
  values_.sounds = {L"Щелчок.wav", L"Гудок.wav"};
  values_.sound = 0;
  WhileShown([&] {
    int index = 0;
    for (const Case& c : cases) {
      // The index names the failing section in messages and names the picture taken for it.
      SCOPED_TRACE(testing::Message() << "section " << index);
      Select(c.section);
      EXPECT_EQ(window_.page(), c.page);
      EXPECT_EQ(window_.header(), c.section);
      for (const int control : controls) {
        EXPECT_EQ(IsWindowVisible(Item(control)) != 0, control == c.shown) << control;
      }
      ShootWhenAsked(window_.hwnd(), L"settings_" + std::to_wstring(index));
      ++index;
    }
    // The label the group nodes show, read after every section has been visited.
    EXPECT_EQ(Text(IDC_NO_SECTION), L"<<< ВЫБЕРИТЕ РАЗДЕЛ НАСТРОЕК");
  });
}

TEST_F(SettingsWindowTest, ControlsShowTheStoredValuesWhenOpened) {
  values_.confirm_press = true;
  values_.volume_background = false;
  values_.square_gap = 17;
  values_.info_opacity = 99;
  // Announcement option 3 checks IDC_ANNOUNCE_NEVER and leaves IDC_ANNOUNCE_BY_QUIET unchecked, as
  // the expectations below show.
  values_.SetAnnouncement(3, true);
  values_.receiver_server = L"10.0.0.5";
  values_.receiver_port = L"9000";
  values_.sounds = {L"a.wav", L"b.wav"};
  values_.sound = 1;
  WhileShown([&] {
    EXPECT_TRUE(Checked(IDC_CONFIRM_PRESS));
    EXPECT_FALSE(Checked(IDC_VOLUME_BACKGROUND));
    EXPECT_EQ(Position(IDC_SQUARE_GAP), 17);
    EXPECT_EQ(Position(IDC_INFO_OPACITY), 99);
    EXPECT_TRUE(Checked(IDC_ANNOUNCE_NEVER));
    EXPECT_FALSE(Checked(IDC_ANNOUNCE_BY_QUIET));
    EXPECT_EQ(Text(IDC_SERVER), L"10.0.0.5");
    EXPECT_EQ(Text(IDC_PORT), L"9000");
    EXPECT_EQ(Text(IDC_SOUND), L"b.wav");
    // Filling the controls changed nothing.
    EXPECT_TRUE(registry_.writes.empty());
    EXPECT_EQ(Edited().square_gap, 17);
  });
}

TEST_F(SettingsWindowTest, EditsComeBackOnOkAndReachTheSave) {
  values_.sounds = {L"a.wav", L"b.wav"};
  const std::optional<Settings> edited = WhileShown([&] {
    Select(L"Звуки");
    Click(IDC_CONFIRM_PRESS);
    EXPECT_TRUE(Edited().confirm_press);
    // `values_` is the live settings; the window changes only its copy.
    EXPECT_FALSE(values_.confirm_press) << "the live settings wait for the caller";
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would send is
    // sent by hand.
    SendMessageW(Item(IDC_SOUND), CB_SETCURSEL, 1, 0);
    SendMessageW(window_.hwnd(), WM_COMMAND, MAKEWPARAM(IDC_SOUND, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Item(IDC_SOUND)));
    ASSERT_TRUE(window_.SelectSection(L"Работа с меню"));
    // These clicks turn announce_in_info_window on, which turns announce_by_quiet_setting off, and
    // toggle keep_menu_position and close_winlirc to off, as the expectations after "Ok" show.
    Click(IDC_ANNOUNCE_INFO_WINDOW);
    Click(IDC_KEEP_MENU_POSITION);
    ASSERT_TRUE(window_.SelectSection(L"Автозагрузка"));
    Click(IDC_CLOSE_WINLIRC);
    Type(IDC_SERVER, L"192.168.1.2");
    Type(IDC_PORT, L"8888");
    Click(IDOK);
  });

  ASSERT_TRUE(edited);
  EXPECT_TRUE(edited->confirm_press);
  EXPECT_EQ(edited->SelectedSound(), L"b.wav");
  EXPECT_TRUE(edited->announce_in_info_window);
  EXPECT_FALSE(edited->announce_by_quiet_setting);
  EXPECT_FALSE(edited->keep_menu_position);
  EXPECT_FALSE(edited->close_winlirc);
  // Keeping the edited copy and saving it is what EditSettings does after "Ok".
  values_ = *edited;
  store_.SaveSettings();
  // True settings are saved as "-1" and false ones as "0"; strings are saved as typed.
  EXPECT_EQ(registry_.Get(kParam, L"V1"), L"-1");
  EXPECT_EQ(registry_.Get(kParam, L"WavSound"), L"b.wav");
  EXPECT_EQ(registry_.Get(kParam, L"SlAllIm"), L"-1");
  EXPECT_EQ(registry_.Get(kParam, L"SlAllDiff"), L"0");
  EXPECT_EQ(registry_.Get(kParam, L"PMP"), L"0");
  EXPECT_EQ(registry_.Get(kParam, L"WLServer"), L"192.168.1.2");
  EXPECT_EQ(registry_.Get(kParam, L"WLPort"), L"8888");
}

TEST_F(SettingsWindowTest, VolumeTrackBarsChangeTheIndicatorAndPreviewIt) {
  WhileShown([&] {
    Select(L"Индикатор громкости");
    // VK_END takes the opacity to 255; the indicator gets the same opacity and is shown as a
    // preview with the text "ПРОВЕРКА " at the preview position.
    Key(IDC_VOLUME_OPACITY, VK_END);
    EXPECT_EQ(Edited().volume_opacity, 255);
    EXPECT_EQ(indicators_.volume().opacity(), 255);
    EXPECT_TRUE(indicators_.volume().visible());
    EXPECT_EQ(indicators_.volume().text(), L"ПРОВЕРКА ");
    EXPECT_EQ(indicators_.volume().bar_position(), Edited().preview_position);

    // VK_HOME takes the preview position to 0, and the preview bar follows it.
    Key(IDC_PREVIEW_POSITION, VK_HOME);
    EXPECT_EQ(Edited().preview_position, 0);
    EXPECT_EQ(indicators_.volume().bar_position(), 0);
    Click(IDC_VOLUME_BACKGROUND);
    EXPECT_FALSE(Edited().volume_background);
    EXPECT_FALSE(indicators_.volume().background_shown());
    // Hidden here so that the check after the window closes starts from a hidden indicator.
    indicators_.volume().Hide();
  });

  // Hidden, the window changes the indicator without showing it.
  Key(IDC_SQUARE_GAP, VK_END);
  // The window is closed yet its controls still edit its values: the gap goes to its maximum of
  // 150, and the indicator is changed but not shown.
  EXPECT_EQ(Edited().square_gap, 150);
  EXPECT_FALSE(indicators_.volume().visible());
}

TEST_F(SettingsWindowTest, InfoPreviewOnlyWithoutQuietIndication) {
  // Two passes: with quiet indication off, VK_END gives 255 and the information window is
  // previewed; with it on, VK_HOME gives 0 and the window stays hidden.
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet ? "AllInd on" : "AllInd off");
    values_.quiet_indication = quiet;
    // Hidden before each pass so that its visibility shows this pass's preview alone.
    indicators_.info().Hide();
    WhileShown([&] {
      Select(L"Информационное меню");
      Key(IDC_INFO_OPACITY, quiet ? VK_HOME : VK_END);
      EXPECT_EQ(Edited().info_opacity, quiet ? 0 : 255);
      EXPECT_EQ(indicators_.info().opacity(), quiet ? 0 : 255);
      EXPECT_EQ(indicators_.info().visible(), !quiet);
    });
  }
}

TEST_F(SettingsWindowTest, ColourDialogsSetSwatchAndIndicatorOnlyOnOk) {
  WhileShown([&] {
    Select(L"Индикатор громкости");
    // One answer for each of the three colour dialogs below, in the order they open; the empty
    // answer is the cancelled one.
    colours_ = {RGB(1, 2, 3), std::nullopt, RGB(9, 8, 7)};
    Click(IDC_CHOOSE_FINAL_COLOUR);
    // COLORREF is unsigned and the settings keep int32_t, hence the cast.
    EXPECT_EQ(Edited().bar_final_colour, static_cast<int32_t>(RGB(1, 2, 3)));
    EXPECT_TRUE(indicators_.volume().visible());
    Click(IDC_CHOOSE_START_COLOUR);  // cancelled
    // The cancelled dialog leaves the start colour as it was, kLime.
    EXPECT_EQ(Edited().bar_start_colour, kLime);
    ASSERT_TRUE(window_.SelectSection(L"Информационное меню"));
    Click(IDC_CHOOSE_INFO_TEXT_COLOUR);
    EXPECT_EQ(Edited().info_text_colour, static_cast<int32_t>(RGB(9, 8, 7)));
    EXPECT_EQ(indicators_.info().text_colour(), RGB(9, 8, 7));
    // An empty queue shows exactly three dialogs were opened.
    EXPECT_TRUE(colours_.empty());
  });
}

TEST_F(SettingsWindowTest, RestoreButtonsSetTheirGroupsAndTheControls) {
  // Every value is set away from its restored value so that each restore can be seen in both the
  // values and the controls.
  values_.square_gap = 40;
  values_.preview_position = 10;
  values_.bar_start_colour = 0;
  values_.volume_background = false;
  values_.info_opacity = 3;
  values_.info_background = false;
  values_.info_text_colour = 0;
  values_.winlirc_path = L"C:\\other.exe";
  values_.receiver_port = L"1";
  values_.autostart = false;
  values_.close_winlirc = false;
  values_.confirm_press = true;  // no restore touches it
  // The indicators take these looks first, so the restores are seen to change them.
  indicators_.ApplyVolumeIndicatorLook();
  indicators_.ApplyInfoWindowLook();
  WhileShown([&] {
    // Restoring the volume indicator resets preview position to 255, gap to 5, the background on
    // and the start colour to kLime, and previews the restored look.
    Click(IDC_RESTORE_VOLUME_INDICATOR);
    EXPECT_EQ(Edited().preview_position, 255);
    EXPECT_EQ(Position(IDC_PREVIEW_POSITION), 255);
    EXPECT_EQ(Position(IDC_SQUARE_GAP), 5);
    EXPECT_TRUE(Checked(IDC_VOLUME_BACKGROUND));
    EXPECT_EQ(Edited().bar_start_colour, kLime);
    // The indicator takes the restored look and previews it.
    EXPECT_TRUE(indicators_.volume().visible());
    EXPECT_EQ(indicators_.volume().bar_position(), 255);
    EXPECT_TRUE(indicators_.volume().background_shown());
    indicators_.volume().Hide();

    // Restoring the information window gives opacity 200, the background on and kAqua text; unlike
    // the volume indicator it is not previewed.
    Click(IDC_RESTORE_INFO_WINDOW);
    EXPECT_EQ(Position(IDC_INFO_OPACITY), 200);
    EXPECT_TRUE(Checked(IDC_INFO_BACKGROUND));
    EXPECT_EQ(Edited().info_text_colour, kAqua);
    EXPECT_EQ(indicators_.info().text_colour(), static_cast<COLORREF>(kAqua));
    EXPECT_EQ(indicators_.info().opacity(), 200);
    EXPECT_FALSE(indicators_.info().visible()) << "no preview of the information window";

    // Restoring autostart puts back the WinLIRC path in the program folder, port 8765 and both
    // boxes, and writes both Run entries at once.
    Click(IDC_RESTORE_AUTOSTART);
    EXPECT_EQ(Text(IDC_WINLIRC_PATH), store_.WinlircInFolder());
    EXPECT_EQ(Text(IDC_PORT), L"8765");
    EXPECT_TRUE(Checked(IDC_START_WITH_WINDOWS));
    EXPECT_TRUE(Checked(IDC_CLOSE_WINLIRC));
    EXPECT_EQ(registry_.Get(kRun, L"Zorvik"), folder_ + L"Zorvik.exe");
    EXPECT_EQ(registry_.Get(kRun, L"WL"), store_.WinlircInFolder());
    // Only the autostart entries are written before the window closes.
    EXPECT_FALSE(registry_.Get(kParam, L"PrKv"));
    EXPECT_TRUE(Edited().confirm_press);
  });
}

TEST_F(SettingsWindowTest, AutostartBoxesWriteTheRunKeyAtOnce) {
  // A "WL" entry already in the Run key, for the box to remove.
  registry_.Put(kRun, L"WL", L"C:\\winlirc.exe");
  WhileShown([&] {
    Select(L"Автозагрузка");
    Click(IDC_START_WITH_WINDOWS);
    EXPECT_EQ(registry_.Get(kRun, L"Zorvik"), folder_ + L"Zorvik.exe");
    // Unchecking "start WinLIRC" deletes the "WL" entry at once.
    Click(IDC_START_WINLIRC);  // WLA was on
    EXPECT_FALSE(Edited().start_winlirc);
    EXPECT_FALSE(registry_.Get(kRun, L"WL"));

    // With writes failing, the box still keeps its new state and the store reports one error
    // through the host, whose text is "STOP! ".
    registry_.fail_writes = true;
    Click(IDC_START_WINLIRC);
    EXPECT_TRUE(Edited().start_winlirc);  // the box keeps its new state
    EXPECT_TRUE(Checked(IDC_START_WINLIRC));
    ASSERT_EQ(host_.errors.size(), 1u);
    EXPECT_EQ(host_.errors[0].second, L"STOP! ");
  });
}

TEST_F(SettingsWindowTest, AddedSoundIsCopiedListedAndSelected) {
  // The folder the added sounds are copied into.
  const std::wstring sounds = SoundFolder(folder_);
  const std::wstring source = TempFolder(L"zorvik_source_");
  WriteBytes(source + L"Гудок.wav", "first");
  values_.sounds = {L"Щелчок.wav"};
  values_.sound = 0;
  WhileShown([&] {
    Select(L"Звуки");

    // The first add gets a file, the second one a cancel.
    files_ = {source + L"Гудок.wav", std::nullopt};
    Click(IDC_ADD_SOUND);
    EXPECT_EQ(filters_.back(), L"Аудио формат wav|*.wav");
    // The copy holds the bytes of the chosen file.
    EXPECT_EQ(ReadBytes(sounds + L"Гудок.wav"), "first");
    EXPECT_EQ(Edited().SelectedSound(), L"Гудок.wav");
    EXPECT_EQ(Text(IDC_SOUND), L"Гудок.wav");
    Click(IDC_ADD_SOUND);  // cancelled: nothing changes
    EXPECT_EQ(Edited().SelectedSound(), L"Гудок.wav");

    // The same name again overwrites the file and selects it.
    WriteBytes(sounds + L"Щелчок.wav", "click");
    // The same name is added again with new contents, while Щелчок.wav also exists in the sound
    // folder.
    WriteBytes(source + L"Гудок.wav", "second");
    files_ = {source + L"Гудок.wav"};
    // Another entry is selected first, so the add is seen to select the added sound itself.
    SendMessageW(Item(IDC_SOUND), CB_SETCURSEL, 0, 0);
    Click(IDC_ADD_SOUND);
    EXPECT_EQ(ReadBytes(sounds + L"Гудок.wav"), "second");
    // The name is listed once, not twice, and the index points at it.
    EXPECT_EQ(Edited().sounds, (std::vector<std::wstring>{L"Гудок.wav", L"Щелчок.wav"}));
    EXPECT_EQ(Edited().sound, 0);
  });
}

TEST_F(SettingsWindowTest, BrowseFillsTheWinlircPath) {
  WhileShown([&] {
    Select(L"Автозагрузка");
    files_ = {std::wstring(L"D:\\Programs\\winlirc.exe")};
    Click(IDC_BROWSE_WINLIRC);
    EXPECT_EQ(filters_.back(), L"Winlirc|*.exe");
    EXPECT_EQ(Text(IDC_WINLIRC_PATH), L"D:\\Programs\\winlirc.exe");
    EXPECT_EQ(Edited().winlirc_path, L"D:\\Programs\\winlirc.exe");
  });
}

TEST_F(SettingsWindowTest, StartAndReconnectUseTheEditedAddress) {
  WhileShown([&] {
    Select(L"Автозагрузка");
    Type(IDC_WINLIRC_PATH, L"C:\\W\\winlirc.exe");
    Type(IDC_SERVER, L"10.1.1.1");
    Type(IDC_PORT, L"7000");
    // Starting now closes the connection, starts the program at the typed path, then opens a
    // connection to the typed server and port, in that order.
    Click(IDC_START_WINLIRC_NOW);
    EXPECT_EQ(winlirc_.calls, (std::vector<std::wstring>{L"close", L"start C:\\W\\winlirc.exe",
                                                         L"open 10.1.1.1:7000"}));
    winlirc_.calls.clear();
    // Reconnecting closes and opens again without starting the program.
    Click(IDC_RECONNECT);
    EXPECT_EQ(winlirc_.calls, (std::vector<std::wstring>{L"close", L"open 10.1.1.1:7000"}));

    // While WinLIRC runs, starting it changes nothing, not even the connection.
    winlirc_.calls.clear();
    {
      WinlircStandIn running(kWinlircWindowTitle);
      Click(IDC_START_WINLIRC_NOW);
    }
    EXPECT_TRUE(winlirc_.calls.empty());

    // A port that is no number is reported; nothing is connected.
    Type(IDC_PORT, L"87x");
    Click(IDC_RECONNECT);
    EXPECT_TRUE(winlirc_.calls.empty());
    EXPECT_EQ(errors_.size(), 1u);
  });
}

TEST_F(SettingsWindowTest, CloseWinlircUnlessItIsBeingConfigured) {
  WhileShown([&] {
    Select(L"Автозагрузка");
    {
      WinlircStandIn winlirc(kWinlircWindowTitle);
      WinlircStandIn configuration(kWinlircConfigurationTitle);
      Click(IDC_CLOSE_WINLIRC_NOW);
      EXPECT_FALSE(winlirc.QuitWithin(300));
    }
    WinlircStandIn winlirc(kWinlircWindowTitle);
    Click(IDC_CLOSE_WINLIRC_NOW);
    EXPECT_TRUE(winlirc.QuitWithin(2000));
  });
}

// The page "Устройства": the way DriverL uses, and the serial port handed to it on "Применить"
// and on "Ok" (saved as DevPort with the other settings).
TEST_F(SettingsWindowTest, TheDevicePageShowsTheWayAndHandsTheSerialPortToDriverL) {
  // With bus_access_ still answering kNone, the page reports that this port does not open.
  values_.device_port = L"COM9";  // a port that did not open
  const std::optional<Settings> edited = WhileShown([&] {
    Select(L"Устройства");
    EXPECT_EQ(Text(IDC_DEVICE_PORT), L"COM9");
    EXPECT_EQ(Text(IDC_DEVICE_ACCESS),
              L"Порт COM9 не открывается. Нет доступа к порту: установите InpOut32 или укажите "
              L"COM-порт адаптера");
    ShootWhenAsked(window_.hwnd(), L"settings_devices");
    Type(IDC_DEVICE_PORT, L"COM4");
    // The port is handed over only on "Применить" or "Ok", never while typing.
    EXPECT_TRUE(bus_access_.ports.empty()) << "typing hands nothing over";
    // The fake now answers kSerialAdapter, and the page shows the adapter's lines on the typed
    // port.
    Click(IDC_APPLY_DEVICE_PORT);
    EXPECT_EQ(bus_access_.ports, std::vector<std::wstring>{L"COM4"});
    EXPECT_EQ(Text(IDC_DEVICE_ACCESS), L"Адаптер на порту COM4: линии DTR, RTS, TXD и CTS, DSR");
    // An empty port is kept and handed over on "Ok", as the expectations after the window show.
    Type(IDC_DEVICE_PORT, L"");
  });
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->device_port, L"");
  EXPECT_EQ(bus_access_.ports, (std::vector<std::wstring>{L"COM4", L""})) << "and on Ok";
  values_ = *edited;
  store_.SaveSettings();
  EXPECT_EQ(registry_.Get(kParam, L"DevPort"), L"");
}

TEST_F(SettingsWindowTest, ConnectionIndicatorShowsItsFrame) {
  // Set before the window opens, so the lamp's first state comes from Connected().
  winlirc_.connected = true;
  WhileShown([&] {
    Select(L"Автозагрузка");
    EXPECT_TRUE(window_.connected());
    // Forces a repaint and reads a pixel 2 pixels off the lamp's centre: green outweighs red when
    // connected, red outweighs green when not.
    const auto centre_colour = [this] {
      RedrawWindow(Item(IDC_CONNECTION_LAMP), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      RECT rect;
      GetClientRect(Item(IDC_CONNECTION_LAMP), &rect);
      const HDC dc = GetDC(Item(IDC_CONNECTION_LAMP));
      const COLORREF colour = GetPixel(dc, rect.right / 2 + 2, rect.bottom / 2 + 2);
      ReleaseDC(Item(IDC_CONNECTION_LAMP), dc);
      return colour;
    };
    COLORREF colour = centre_colour();
    EXPECT_GT(GetGValue(colour), GetRValue(colour));
    window_.SetConnected(false);
    colour = centre_colour();
    EXPECT_GT(GetRValue(colour), GetGValue(colour));
  });
}

// The main window's "Открыть": load, edit, "Ok", keep and save.
SettingsWindow* modal_window = nullptr;
// A timer callback gets no context of its own, hence the globals it works on.
const Settings* program_values = nullptr;  // what the rest of the program reads
bool quiet_while_open = false;
// A thread timer with no window is run by the modal loop's DispatchMessage; it kills itself so it
// runs once. It turns quiet indication on, records what the live settings hold while the window is
// still open, and then presses "Ok".
void CALLBACK EditAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND window = modal_window->hwnd();
  modal_window->SelectSection(L"Работа с меню");
  SendMessageW(GetDlgItem(window, IDC_QUIET_INDICATION), BM_CLICK, 0, 0);
  // `program_values` points at the store's live settings, so this records whether the edit reached
  // them through on_edit before "Ok".
  quiet_while_open = program_values->quiet_indication;
  SendMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
}

TEST_F(SettingsWindowTest, EditSettingsLoadsShowsKeepsAndSavesOnOk) {
  // A stored value that EditSettings must load before showing: the opacity track bar shows 123
  // afterwards.
  registry_.Put(kParam, L"Proz1", L"123");
  modal_window = &window_;
  program_values = &values_;
  // SetTimer with no window and id 0 makes a new timer whose id reaches the callback.
  SetTimer(nullptr, 0, 50, EditAndClose);
  // No value back means the settings loaded, and EditSettings showed, kept and saved them.
  EXPECT_FALSE(EditSettings(store_, window_, indicators_));
  EXPECT_FALSE(window_.visible());
  EXPECT_TRUE(quiet_while_open) << "a change takes effect while the window is open";
  EXPECT_EQ(Position(IDC_VOLUME_OPACITY), 123);
  EXPECT_TRUE(values_.quiet_indication);
  // The edit made in the window is saved, and the loaded value is saved back unchanged.
  EXPECT_EQ(registry_.Get(kParam, L"AllInd"), L"-1");
  EXPECT_EQ(registry_.Get(kParam, L"Proz1"), L"123");
}

TEST_F(SettingsWindowTest, EditSettingsRefusesSettingsThatDoNotLoad) {
  // "five" does not load as a number; EditSettings returns the error naming PrKv and does not show
  // the window.
  registry_.Put(kParam, L"PrKv", L"five");
  const auto error = EditSettings(store_, window_, indicators_);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->name, L"PrKv");
  EXPECT_FALSE(window_.visible());
  // No V1 entry: nothing was saved.
  EXPECT_FALSE(registry_.Get(kParam, L"V1"));  // nothing saved
}

// TKV_IRDADRIVER: "Настроить" brings WinLIRC's window up, "Закрыть" closes.
WinlircStandIn* hidden_winlirc = nullptr;
// What the timer reads from the dialog before it closes it.
std::wstring irda_way;
bool winlirc_shown = false;
void CALLBACK SetUpAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND dialog = FindWindowW(nullptr, L"Настройка способа приема ИК - сигнала");
  if (!dialog) return;
  irda_way = WindowTextOf(GetDlgItem(dialog, IDC_IRDA_WAY));
  ShootWhenAsked(dialog, L"irdadriver");
  SendMessageW(GetDlgItem(dialog, IDC_IRDA_SETUP), BM_CLICK, 0, 0);
  for (int i = 0; i < 50 && !IsWindowVisible(hidden_winlirc->hwnd()); ++i) Sleep(10);
  winlirc_shown = IsWindowVisible(hidden_winlirc->hwnd());
  SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
}

TEST(IrdaDriverDialogTest, SetUpShowsWinlircsWindow) {
  // Made hidden, so a visible window afterwards shows that "Настроить" brought it up.
  WinlircStandIn winlirc(kWinlircWindowTitle, false);
  hidden_winlirc = &winlirc;
  SetTimer(nullptr, 0, 50, SetUpAndClose);
  IrdaDriverDialog dialog;
  // "Закрыть" is the dialog's cancel button, so Show returns IDCANCEL.
  EXPECT_EQ(dialog.Show(nullptr), IDCANCEL);
  EXPECT_EQ(irda_way, L"Внешний драйвер WinLIRC");
  EXPECT_TRUE(winlirc_shown);
}

}  // namespace
}  // namespace zorvik
