// The sample command modules the suite ships (distribution/modules), compiled by zorvik-data as
// the build compiles them, listed by the module library, every command chosen in the module
// dialog and run by the executor over the real desktop and input: a window of the module's
// class must receive exactly the documented message, or the key with its modifiers held.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/file_paths.h"
#include "controller/core/authoring/module_library.h"
#include "controller/core/devices/device_bus.h"
#include "controller/core/executor/executor.h"
#include "controller/core/input/input_emulator.h"
#include "controller/core/mixer/mixer_table.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/testing/fake_host.h"
#include "controller/core/testing/fake_repeating_timer.h"
#include "controller/core/testing/recording_indicators.h"
#include "controller/core/testing/simulated_bus.h"
#include "controller/core/timer/command_timer.h"
#include "controller/win32/desktop/win32_desktop.h"
#include "controller/win32/input/win32_input_system.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// What each module must do, as the applications document it.
struct MessageCommand {
  const wchar_t* name;
  WPARAM wparam;
};
struct KeyCommand {
  const wchar_t* name;
  WPARAM key;
  bool ctrl, alt, shift;
};
struct SampleModule {
  const wchar_t* file;
  const wchar_t* application;
  const wchar_t* window_class;
  std::vector<MessageCommand> messages;  // WM_COMMAND, lParam 0
  std::vector<KeyCommand> keys;
};

const std::vector<SampleModule>& ShippedModules() {
  static const std::vector<SampleModule> modules = {
      {L"MPC-HC.ZUL",
       L"Media Player Classic - Home Cinema",
       L"MediaPlayerClassicW",
       {{L"Воспроизведение", 887},
        {L"Пауза", 888},
        {L"Воспроизведение/пауза", 889},
        {L"Стоп", 890},
        {L"Предыдущий", 921},
        {L"Следующий", 922},
        {L"Перемотка назад", 901},
        {L"Перемотка вперёд", 902},
        {L"Громкость выше", 907},
        {L"Громкость ниже", 908},
        {L"Без звука", 909},
        {L"Во весь экран", 830}},
       {}},
      {L"Winamp.ZUL",
       L"Winamp",
       L"Winamp v1.x",
       {{L"Предыдущий трек", 40044},
        {L"Воспроизведение", 40045},
        {L"Пауза", 40046},
        {L"Стоп", 40047},
        {L"Следующий трек", 40048},
        {L"Громкость выше", 40058},
        {L"Громкость ниже", 40059},
        {L"Назад на 5 секунд", 40144},
        {L"Вперёд на 5 секунд", 40148},
        {L"Стоп после текущего трека", 40157}},
       {}},
      {L"WindowsMediaPlayer.ZUL",
       L"Windows Media Player",
       L"WMPlayerApp",
       {},
       {{L"Воспроизведение/пауза", 'P', true, false, false},
        {L"Стоп", 'S', true, false, false},
        {L"Предыдущий трек", 'B', true, false, false},
        {L"Следующий трек", 'F', true, false, false},
        {L"Перемотка назад", 'B', true, false, true},
        {L"Перемотка вперёд", 'F', true, false, true},
        {L"Громкость выше", VK_F9, false, false, false},
        {L"Громкость ниже", VK_F8, false, false, false},
        {L"Без звука", VK_F7, false, false, false},
        {L"Во весь экран", VK_RETURN, false, true, false}}},
  };
  return modules;
}

void Pump(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(5);
  } while (std::chrono::steady_clock::now() < end);
}

bool Held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

// What the application's window received.
struct Received {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  bool ctrl = false, alt = false, shift = false;  // held when the message arrived
  bool operator==(const Received&) const = default;
};

void PrintTo(const Received& r, std::ostream* out) {
  *out << (r.message == WM_COMMAND ? "WM_COMMAND" : r.message == WM_KEYDOWN ? "WM_KEYDOWN"
                                                                              : "WM_KEYUP")
       << " wParam " << r.wparam << " lParam " << r.lparam << (r.ctrl ? " +Ctrl" : "")
       << (r.alt ? " +Alt" : "") << (r.shift ? " +Shift" : "");
}
std::vector<Received> received;

LRESULT CALLBACK ApplicationProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) received.push_back({message, wparam, lparam});
  if (message == WM_KEYDOWN || message == WM_KEYUP) {
    received.push_back({message, wparam, lparam, Held(VK_CONTROL), Held(VK_MENU), Held(VK_SHIFT)});
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A hidden top-level window of the application's class, as the player's main window would be:
// the executor finds windows by class only.
HWND MakeApplicationWindow(const wchar_t* window_class) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ApplicationProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = window_class;
  RegisterClassW(&wc);
  return CreateWindowExW(0, window_class, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                         nullptr, wc.hInstance, nullptr);
}

// The system's input, whose pauses between the held modifiers and the posted key let this
// thread's windows take their messages, as the application's own thread would.
class PumpingInputSystem : public Win32InputSystem {
 public:
  void Wait(int milliseconds) override { Pump(std::max(milliseconds, 30)); }
};

// The module dialog, with the user choosing command `command`, acting at the first report,
// with the information window.
class ChoosingDialog : public ModuleDialog {
 public:
  int command = 0;
  std::optional<ModuleChoice> Ask(const ModuleDetails&) override {
    return ModuleChoice{.command = command, .delay = 0, .repeat = false, .show_info = true};
  }
};

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// `zorvik-data --decimal=, compile` of the project into `module`, as the build runs it.
::testing::AssertionResult Compile(const fs::path& project, const fs::path& module) {
  const fs::path report = module.wstring() + L".txt";
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE output = CreateFileW(report.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                              CREATE_ALWAYS, 0, nullptr);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = output;
  std::wstring command = std::wstring(L"\"") + ZORVIK_DATA_EXE + L"\" --decimal=, compile \"" +
                         project.wstring() + L"\" \"" + module.wstring() + L"\"";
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

class SampleModules : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    library_ = fs::path(temp) / L"zorvik_sample_modules" / L"SERVICE" / L"CmdModule";
    fs::remove_all(library_.parent_path().parent_path());
    fs::create_directories(library_);
    for (const auto& project : fs::directory_iterator(fs::path(SAMPLE_MODULES_DIR))) {
      if (project.path().extension() != L".mca") continue;
      ASSERT_TRUE(Compile(project.path(), library_ / (project.path().stem().wstring() + L".ZUL")))
          << project.path().string();
    }
  }
  void TearDown() override { fs::remove_all(library_.parent_path().parent_path()); }

  // Builds the command string of command `command` of module node `node` as the module dialog
  // does, runs it for the first report of a press and returns what the application received.
  std::vector<Received> Run(ModuleLibrary& library, int node, int command) {
    dialog_.command = command;
    const std::optional<std::wstring> text = library.MakeCommand(node);
    EXPECT_TRUE(text.has_value()) << "no command string";
    if (!text) return {};
    received.clear();
    executor_.ExecuteCommand(*text, 0);
    Pump(150);
    return received;
  }

  fs::path library_;
  ChoosingDialog dialog_;
  FakeHost host_;
  Win32Desktop desktop_;
  PumpingInputSystem input_system_;
  FakeRepeatingTimer alttab_, minute_timer_;
  InputEmulator input_{input_system_, alttab_};
  CommandTimer timer_{minute_timer_, host_, host_};
  MixerTable table_;
  RecordingIndicators indicators_;
  VolumeCommands volume_{table_, indicators_};
  SimulatedBus bus_wires_;
  DeviceBus bus_{bus_wires_};
  FakeClock clock_;
  CommandExecutor executor_{{host_, host_, desktop_, input_, timer_, volume_, bus_, clock_}};
};

TEST_F(SampleModules, EveryCommandReachesItsApplicationAsDocumented) {
  ModuleLibrary library(WidePath(library_) + L"\\", dialog_, host_);
  const std::vector<ModuleNode> nodes = library.Scan();
  // Every shipped module is listed and known here, in the library's order.
  ASSERT_EQ(nodes.size(), ShippedModules().size());
  for (size_t m = 0; m < nodes.size(); ++m) {
    const SampleModule& expected = ShippedModules()[m];
    SCOPED_TRACE(ToUtf8(expected.file));
    EXPECT_EQ(library.files()[m], expected.file);
    EXPECT_FALSE(nodes[m].error);
    EXPECT_EQ(nodes[m].text, expected.application);
    EXPECT_EQ(nodes[m].summary.author, L"Zorvik");
    EXPECT_FALSE(nodes[m].summary.icon.empty()) << "no icon";

    ModuleDetails details;
    LoadModuleDetails(library.folder(), library.files()[m], details);
    const std::vector<std::wstring> names = details.CommandNames();
    ASSERT_EQ(names.size(), expected.messages.size() + expected.keys.size());

    const HWND window = MakeApplicationWindow(expected.window_class);
    ASSERT_NE(window, nullptr);
    for (size_t i = 0; i < expected.messages.size(); ++i) {
      const MessageCommand& command = expected.messages[i];
      SCOPED_TRACE(ToUtf8(command.name));
      EXPECT_EQ(names[i], command.name);
      host_.infos.clear();
      EXPECT_EQ(Run(library, static_cast<int>(m), static_cast<int>(i)),
                (std::vector<Received>{{WM_COMMAND, command.wparam, 0}}));
      ASSERT_EQ(host_.infos.size(), 1u);
      EXPECT_EQ(host_.infos[0].title, expected.application);
      EXPECT_EQ(host_.infos[0].text, command.name);
    }
    for (size_t i = 0; i < expected.keys.size(); ++i) {
      const KeyCommand& command = expected.keys[i];
      SCOPED_TRACE(ToUtf8(command.name));
      EXPECT_EQ(names[i], command.name);
      host_.infos.clear();
      const Received down = {WM_KEYDOWN, command.key, 0, command.ctrl, command.alt, command.shift};
      Received up = down;
      up.message = WM_KEYUP;
      EXPECT_EQ(Run(library, static_cast<int>(m), static_cast<int>(i)),
                (std::vector<Received>{down, up}));
      // Nothing is left held.
      EXPECT_FALSE(Held(VK_CONTROL) || Held(VK_MENU) || Held(VK_SHIFT));
      ASSERT_EQ(host_.infos.size(), 1u);
      EXPECT_EQ(host_.infos[0].title, expected.application);
      EXPECT_EQ(host_.infos[0].text, command.name);
    }
    DestroyWindow(window);
  }
}

}  // namespace
}  // namespace zorvik
