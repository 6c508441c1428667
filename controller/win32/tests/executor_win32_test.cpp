// The command executor driving the real Win32 parts: windows found by class, messages that
// arrive, the mixer that changes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "controller/core/devices/device_bus.h"
#include "controller/core/executor/executor.h"
#include "controller/core/input/input_emulator.h"
#include "controller/core/mixer/mixer_table.h"
#include "controller/core/testing/fake_host.h"
#include "controller/core/testing/recording_indicators.h"
#include "controller/win32/desktop/win32_desktop.h"
#include "controller/win32/input/win32_input_system.h"
#include "controller/win32/input/win32_repeating_timer.h"
#include "controller/win32/mixer/system_mixer.h"
#include "controller/win32/port/driverl_port.h"

namespace zorvik {
namespace {

// One WM_COMMAND or WM_SYSCOMMAND that reached a test window.
struct Received {
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};
// All test windows share this list; each fixture clears it in its constructor.
std::vector<Received> received;

// Records command messages and answers them itself; every other message gets default handling.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND || message == WM_SYSCOMMAND) {
    received.push_back({window, message, wparam, lparam});
    return 0;  // never let the system act on a monitor-power request
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Makes a window without WS_VISIBLE. If the class is already registered, RegisterClassW fails
// quietly and the window is still made from the earlier registration, which uses the same
// procedure.
HWND MakeWindow(const wchar_t* window_class) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = RecordingProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = window_class;
  RegisterClassW(&wc);
  return CreateWindowExW(0, window_class, L"", WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr,
                         nullptr, wc.hInstance, nullptr);
}

// Dispatches every message waiting on this thread, so posted commands reach RecordingProc before
// the test checks received.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

class ExecutorWin32Test : public ::testing::Test {
 protected:
  // The system mixer is opened first, and the table is then pointed at that device.
  ExecutorWin32Test() {
    received.clear();
    mixer_device = OpenSystemMixer();
    table.OpenMixer(mixer_device.get());
  }

  // Executes the command, then pumps the queue so any message it posted has arrived.
  void Run(const wchar_t* command) {
    executor.ExecuteCommand(command, 0);
    Pump();
  }

  FakeHost host;
  FakeClock clock;
  Win32Desktop desktop;
  Win32InputSystem input_system;
  // Timers with 600 ms and 60000 ms periods: the first for the input emulator, the second for the
  // command timer.
  Win32RepeatingTimer alttab{600}, minute{60000};
  InputEmulator input{input_system, alttab};
  CommandTimer timer{minute, host, host};
  std::unique_ptr<MixerDevice> mixer_device;
  MixerTable table;
  RecordingIndicators indicators;
  VolumeCommands volume{table, indicators};
  DriverLPort port;
  DeviceBus bus{port};
  // Members are declared so that each one's references point at members built above it, because
  // construction follows declaration order.
  CommandExecutor executor{{host, host, desktop, input, timer, volume, bus, clock}};
};

TEST_F(ExecutorWin32Test, WinampCommandArrivesAtItsWindow) {
  // Before any window of class "Winamp v1.x" exists, the command reaches no window. After the
  // second run the host holds two info entries.
  Run(L"APPCTRL.WINAMP_.0000002.0000000.FALSE__");
  EXPECT_TRUE(received.empty()) << "no Winamp yet";
  const HWND winamp = MakeWindow(L"Winamp v1.x");
  Run(L"APPCTRL.WINAMP_.0000002.0000000.FALSE__");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].window, winamp);
  EXPECT_EQ(received[0].message, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(received[0].wparam, 40045u);
  EXPECT_EQ(host.infos.size(), 2u);
  DestroyWindow(winamp);
}

TEST_F(ExecutorWin32Test, ApplicationWindowShownByClassAndMonitorRequestToTheMainWindow) {
  const HWND target = MakeWindow(L"ZorvikTestTarget");
  ShowWindow(target, SW_SHOWNORMAL);
  // The command finds the window by its class ZorvikTestTarget and maximizes it; the second
  // command leaves it minimized.
  Run(L"APPLICA.MAX____.0000016.ZorvikTestTarget.0000000.FALSE__.0000001.x");
  EXPECT_TRUE(IsZoomed(target));
  Run(L"APPLICA.SVERNUT.0000016.ZorvikTestTarget.0000000.FALSE__.0000001.x");
  EXPECT_TRUE(IsIconic(target));

  // The monitor command goes to the host's main window, not to one found by class.
  host.main_window = reinterpret_cast<WindowId>(MakeWindow(L"TKV_P_D_ZIVA"));
  Run(L"WINDOWS.MONITOR.0000002.0000000.FALSE__");
  // Two runs in a row send SC_MONITORPOWER first with lparam 2, then with -1.
  Run(L"WINDOWS.MONITOR.0000002.0000000.FALSE__");
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].wparam, static_cast<WPARAM>(SC_MONITORPOWER));
  EXPECT_EQ(received[0].lparam, 2);
  EXPECT_EQ(received[1].lparam, -1);
  DestroyWindow(reinterpret_cast<HWND>(host.main_window));
  DestroyWindow(target);
}

// The first line as a new system mixer device sees it: the executor's device remembers what it
// wrote and gives that back, so only a device that never wrote shows what the mixer holds.
std::optional<LineState> SeenByANewDevice() {
  std::unique_ptr<MixerDevice> device = OpenSystemMixer();
  MixerTable table;
  table.OpenMixer(device.get());
  return table.GetLine(0, 0);
}

TEST_F(ExecutorWin32Test, VolumeCommandsChangeTheSystemMixer) {
  ASSERT_TRUE(table.available()) << "wine_up provides a mixer";
  const auto before = table.GetLine(0, 0);
  ASSERT_TRUE(before);
  // The mixer may lose one unit of 0..65535 on the way back (Wine gives 32768 back as 32767).
  Run(L"VOLUME_.SET_POS.0000000.0000000.0000128.0000000.FALSE__");
  std::optional<LineState> seen = SeenByANewDevice();
  ASSERT_TRUE(seen);
  EXPECT_NEAR(seen->left, 128u * 256, 1u);
  EXPECT_NEAR(seen->right, 128u * 256, 1u);
  Run(L"VOLUME_.+______.0000000.0000000.0000010.0000000.FALSE__");
  seen = SeenByANewDevice();
  ASSERT_TRUE(seen);
  EXPECT_NEAR(seen->left, 138u * 256, 1u);
  EXPECT_NEAR(seen->right, 138u * 256, 1u);
  // Changing the level leaves mute alone, and the mute command flips mute without changing the
  // level.
  EXPECT_EQ(seen->mute, before->mute);
  Run(L"VOLUME_.MUTE___.0000000.FALSE__");
  seen = SeenByANewDevice();
  ASSERT_TRUE(seen);
  EXPECT_NE(seen->mute, before->mute);
  EXPECT_NEAR(seen->left, 138u * 256, 1u);
  // Puts the first line back to its state before the test.
  table.SetLine(0, 0, before->mute, before->left, before->right);
}

TEST_F(ExecutorWin32Test, DeviceCommandWithoutPortAccessIsHarmless) {
  // Without port access the device read returns -1, and the command still posts its info text.
  Run(L"DEVICE_.SENDCMD.0000003.0000004.10/1.0000000.0000000.FALSE__");
  EXPECT_EQ(bus.ReadSramDevice(3, 99, 50), -1);
  EXPECT_EQ(host.infos.back().text, L"ID 3 Выключатель вкл/выкл");
}

}  // namespace
}  // namespace zorvik
