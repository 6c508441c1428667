// The real controller and module maker on a display at 96 DPI and at 192 DPI (200 %): every
// window they open comes out twice as large at 192, and pictures of each are kept for a look
// side by side. Wine reads the display's DPI from the registry when a program starts.
#include "tests/wine/controller_fixture.h"

#include <cstdlib>
#include <map>

namespace zorvik {
namespace {

constexpr int kReceiverDriverButton = 140;  // "Настроить" on the main window's settings page
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

// The DPI Wine gives the programs started from now on; the value there before comes back when
// this goes.
class DisplayDpi {
 public:
  explicit DisplayDpi(DWORD dpi) {
    RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                    &key_, nullptr);
    DWORD size = sizeof before_;
    had_value_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr,
                                  reinterpret_cast<BYTE*>(&before_), &size) == ERROR_SUCCESS;
    RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi),
                   sizeof dpi);
  }
  ~DisplayDpi() {
    if (had_value_) {
      RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&before_),
                     sizeof before_);
    } else {
      RegDeleteValueW(key_, L"LogPixels");
    }
    RegCloseKey(key_);
  }
  DisplayDpi(const DisplayDpi&) = delete;
  DisplayDpi& operator=(const DisplayDpi&) = delete;

 private:
  HKEY key_ = nullptr;
  DWORD before_ = 0;
  bool had_value_ = false;
};

SIZE ClientSize(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// A window of `window_class` (or, with none, captioned `caption`) that is visible; waited for.
HWND VisibleWindow(const wchar_t* window_class, const wchar_t* caption = nullptr) {
  HWND found = nullptr;
  PumpUntil([&] {
    found = FindWindowW(window_class, caption);
    return found && IsWindowVisible(found);
  }, 10000);
  return found && IsWindowVisible(found) ? found : nullptr;
}

using Sizes = std::map<std::string, SIZE>;

class DpiEndToEnd : public ControllerEndToEnd {
 protected:
  void SetUp() override {
    ControllerEndToEnd::SetUp();
    RemoteDatabase database;
    database.AppendRemote(L"R");
    const std::pair<int, const wchar_t*> roles[] = {{kRoleOpenMenu, L"MENU"},
                                                    {kRoleDown, L"DOWN"},
                                                    {kRoleRight, L"NEXT"},
                                                    {kRoleLeft, L"BACK"}};
    for (const auto& [role, button] : roles) {
      database.AppendButton(0, button);
      database.Roles().SetEntry(role, L"R", button);
    }
    // Two buttons that bring up the indicators.
    database.AppendButton(0, L"VOL");
    database.Scenario(0, 4, 0) = {L"VOLUME_.+______.0000000.0000000.0000010.0000000.FALSE__"};
    database.AppendButton(0, L"MUTE");
    database.Scenario(0, 5, 0) = {L"VOLUME_.MUTE___.0000000.FALSE__"};
    SaveDatabase(database);
    fs::create_directories(folder_ / "MakerZUL");
    fs::copy_file(MAKERZUL_EXE, folder_ / "MakerZUL" / "MakerZUL.exe");
  }

  void TearDown() override {
    if (maker_.hProcess) {
      TerminateProcess(maker_.hProcess, 1);
      WaitForSingleObject(maker_.hProcess, 5000);
      CloseHandle(maker_.hProcess);
      CloseHandle(maker_.hThread);
    }
    ControllerEndToEnd::TearDown();
  }

  // Keeps a picture of `window` (in a file named after it and the DPI, and in pictures_ when it
  // is to be compared) and notes its client size. The picture must show the window drawn: two
  // blank ones would compare alike.
  void Record(Sizes& sizes, const std::string& name, HWND window, int dpi, bool compare = true) {
    ASSERT_NE(window, nullptr) << name << " at " << dpi << " DPI";
    sizes[name] = ClientSize(window);
    const std::wstring shot = std::wstring(name.begin(), name.end()) + L"_" + std::to_wstring(dpi);
    const Picture picture = CaptureWindow(window);
    EXPECT_TRUE(SavePicture(picture, ZORVIK_SHOTS_DIR L"\\dpi", shot)) << name;
    EXPECT_TRUE(ShowsContent(picture)) << name << " at " << dpi << " DPI shows nothing drawn";
    if (compare) pictures_[name].push_back(picture);
  }

  // Starts the controller at `dpi`, opens each of its windows in turn, then the maker's.
  Sizes OpenEveryWindow(int dpi) {
    Sizes sizes;
    const DisplayDpi display(dpi);
    Start();
    const HWND main = MainWindow();
    Record(sizes, "main_window", main, dpi);

    // Every page once (as a user looks around first), the drawn virtual remote kept in a picture.
    for (int page = 0; page < 5; ++page) {
      Command(main, kFirstPageButton + page);
      PumpUntil([] { return false; }, 300);
    }
    Record(sizes, "main_window_remote_page", main, dpi);
    Command(main, kFirstPageButton + 2);  // the settings page
    PostMessageW(FindControl(main, kOpenSettings), BM_CLICK, 0, 0);
    const HWND settings = VisibleWindow(nullptr, L"Настройки Zorvik");
    Record(sizes, "settings_window", settings, dpi);
    PostMessageW(settings, WM_COMMAND, IDOK, 0);
    PumpUntil([&] { return !IsWindowVisible(settings); }, 5000);

    PostMessageW(FindControl(main, kOpenMenuPrograms), BM_CLICK, 0, 0);
    const HWND programs = VisibleWindow(L"TKV_MENUPROGRAM");
    Record(sizes, "menu_programs", programs, dpi);
    PostMessageW(programs, WM_COMMAND, IDOK, 0);
    PumpUntil([&] { return !IsWindowVisible(programs); }, 5000);

    // A dialog laid out by its template alone.
    PostMessageW(FindControl(main, kReceiverDriverButton), BM_CLICK, 0, 0);
    const HWND driver = VisibleWindow(nullptr, L"Настройка способа приема ИК - сигнала");
    Record(sizes, "receiver_dialog", driver, dpi);
    PostMessageW(driver, WM_COMMAND, IDCANCEL, 0);
    PumpUntil([&] { return !IsWindowVisible(driver); }, 5000);

    // The on-screen menu, then "ВЫКЛЮЧИТЬ" (its fourth item) opens the countdown.
    Press("MENU", "R");
    Record(sizes, "menu", VisibleWindow(L"TKV_MENU"), dpi);
    for (int i = 0; i < 3; ++i) Press("DOWN", "R");
    Press("NEXT", "R");
    Record(sizes, "countdown", VisibleWindow(L"TKV_OFF"), dpi);
    Press("BACK", "R");  // the countdown's "Отмена"
    EXPECT_TRUE(PumpUntil([] { return !Shown(L"TKV_OFF"); }, 5000)) << "countdown cancelled";

    // The volume indicator spans the screen: only its height is of the layout.
    Press("VOL", "R");
    const HWND volume = VisibleWindow(L"TZORVIK_VL");
    Record(sizes, "volume_indicator", volume, dpi, false);
    sizes["volume_indicator"].cx = 0;
    Press("MUTE", "R");
    Record(sizes, "mute_indicator", VisibleWindow(L"TKV_MUTE"), dpi);
    Press("MUTE", "R");  // the sound back on
    Close();
    Forget();  // the next start connects to the same receiver again

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    const fs::path maker_folder = folder_ / "MakerZUL";
    std::wstring command = L"\"" + (maker_folder / "MakerZUL.exe").wstring() + L"\"";
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               maker_folder.wstring().c_str(), &startup, &maker_));
    Record(sizes, "maker_window", VisibleWindow(L"TKV_Make"), dpi);
    TerminateProcess(maker_.hProcess, 0);
    WaitForSingleObject(maker_.hProcess, 5000);
    CloseHandle(maker_.hProcess);
    CloseHandle(maker_.hThread);
    maker_ = {};
    return sizes;
  }

  PROCESS_INFORMATION maker_ = {};
  std::map<std::string, std::vector<Picture>> pictures_;  // by window, in the order taken
};

// How far `large`, shrunk to half its size (each 2 x 2 square averaged), is from `small`: the
// mean difference of the colour channels over the part both cover, 0 (alike) to 255.
double DifferenceAtHalf(const Picture& small, const Picture& large) {
  const int width = std::min(small.width, large.width / 2);
  const int height = std::min(small.height, large.height / 2);
  if (width <= 0 || height <= 0) return 255;
  double total = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = small.pixels[static_cast<size_t>(y) * small.width + x];
      for (int shift : {0, 8, 16}) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            const size_t at = static_cast<size_t>(2 * y + dy) * large.width + 2 * x + dx;
            sum += (large.pixels[at] >> shift) & 0xFF;
          }
        }
        total += std::abs(sum / 4.0 - ((pixel >> shift) & 0xFF));
      }
    }
  }
  return total / (3.0 * width * height);
}

TEST_F(DpiEndToEnd, EveryWindowIsTwiceAsLargeAt192DpiAsAt96) {
  Configure();
  const Sizes normal = OpenEveryWindow(96);
  ASSERT_FALSE(HasFailure());
  const Sizes doubled = OpenEveryWindow(192);

  // The windows that set their size in pixels have it at 96 DPI.
  const std::pair<const char*, SIZE> layouts[] = {
      {"main_window", {950, 644}}, {"settings_window", {751, 463}},
      {"menu_programs", {754, 570}}, {"menu", {870, 544}},
      {"countdown", {838, 361}}, {"maker_window", {860, 620}},
      {"mute_indicator", {171, 162}}, {"volume_indicator", {0, 140}}};
  for (const auto& [name, size] : layouts) {
    EXPECT_EQ(normal.at(name).cx, size.cx) << name;
    EXPECT_EQ(normal.at(name).cy, size.cy) << name;
  }
  // At 192 every one is twice as large: those sized in pixels within a few pixels, a dialog
  // laid out by its template within what its font's metrics round to.
  for (const auto& [name, size] : normal) {
    ASSERT_TRUE(doubled.count(name)) << name;
    const SIZE large = doubled.at(name);
    const double tolerance = name == "receiver_dialog" ? 0.05 * 2 * size.cy : 4;
    EXPECT_NEAR(large.cx, 2 * size.cx, tolerance) << name << " width at 192 DPI";
    EXPECT_NEAR(large.cy, 2 * size.cy, tolerance) << name << " height at 192 DPI";
  }
  // And it looks the same, only larger: shrunk by half, its picture is close to the one at 96
  // (texts differ in their smoothing; a part drawn at the wrong scale or left out does not).
  // A dialog laid out by its template is not exactly twice as large: it is left out.
  for (const auto& [name, pictures] : pictures_) {
    if (name == "receiver_dialog") continue;
    ASSERT_EQ(pictures.size(), 2u) << name;
    const double difference = DifferenceAtHalf(pictures[0], pictures[1]);
    EXPECT_LT(difference, 12) << name << " at 192 DPI, shrunk, against 96 DPI";
  }
}

}  // namespace
}  // namespace zorvik
