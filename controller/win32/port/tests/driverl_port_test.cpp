// Through the real DriverL.dll, which under Wine (an NT-family system) may not touch ports:
// without InpOut32 or a serial adapter the bus must look idle and every transaction end with
// "no answer", without harm to the process. The last case installs the test's InpOut32.
#include "controller/win32/port/driverl_port.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/port_bits.h"
#include "controller/core/devices/device_bus.h"
#include "controller/core/devices/device_cells.h"
#include "controller/driverl/driverl.h"

namespace zorvik {
namespace {

TEST(DriverLTest, IsImportedAtLoad) {
  // Bound by the loader before main: the module is there without anyone loading it.
  HMODULE module = GetModuleHandleW(L"DriverL.dll");
  ASSERT_NE(module, nullptr);
  EXPECT_NE(GetProcAddress(module, "Inp32"), nullptr);
  EXPECT_NE(GetProcAddress(module, "Out32"), nullptr);
  EXPECT_NE(GetProcAddress(module, "GetBusAccess"), nullptr);
  EXPECT_NE(GetProcAddress(module, "SetSerialAdapter"), nullptr);
  EXPECT_EQ(GetProcAddress(module, "_Inp32@4"), nullptr);
  EXPECT_EQ(GetProcAddress(module, "Inp32@4"), nullptr);
}

TEST(DriverLTest, WithoutInpOut32OrAnOpenSerialPortThereIsNoWay) {
  DriverLPort port;
  EXPECT_EQ(port.Access(), BusAccess::kNone);
  EXPECT_EQ(port.UseSerialAdapter(L"COM97"), BusAccess::kNone) << "no such port";
  EXPECT_EQ(port.UseSerialAdapter(L"NUL"), BusAccess::kNone) << "not a serial port";
  EXPECT_EQ(port.UseSerialAdapter(L""), BusAccess::kNone);
}

TEST(DriverLTest, StatusReadsAsAnIdleBus) {
  Out32(kControlPort, 0x04);
  const short status = Inp32(kStatusPort);
  EXPECT_EQ(status, 0x7F);
  // The acknowledge line is high, where the start bit waits for it low.
  EXPECT_TRUE(GetBit(FromStatusPins(static_cast<uint8_t>(status)), 4));
}

TEST(DriverLTest, TransactionsFindNoBus) {
  DriverLPort port;
  DeviceBus bus(port);
  EXPECT_EQ(bus.ReadSramDevice(1, kPresenceCell, kPresencePollLimit), kBusNoAnswer);
  EXPECT_EQ(bus.SetSramDevice(1, kSwitchStateCell, 1, kCommandPollLimit), kBusNoAnswer);
  // Still here to check again.
  EXPECT_EQ(bus.ReadSramDevice(255, kSwitchStateCell, kCommandPollLimit), kBusNoAnswer);
}

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

std::wstring BesideThisProgram(const wchar_t* file) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + file;
}

// Wine's per-program setting of the Windows version it reports.
bool ReportWindows98To(const wchar_t* program) {
  const std::wstring key = std::wstring(L"Software\\Wine\\AppDefaults\\") + program;
  HKEY handle;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  static const wchar_t kWin98[] = L"win98";
  const LONG result = RegSetValueExW(handle, L"Version", 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(kWin98), sizeof kWin98);
  RegCloseKey(handle);
  return result == ERROR_SUCCESS;
}

TEST(DriverLTest, RefusedPortInstructionsOnAClaimed9xLeaveAnIdleBus) {
  if (!RunningUnderWine()) GTEST_SKIP() << "needs Wine to pose as Windows 98";
  ASSERT_TRUE(ReportWindows98To(L"driverl_9x_probe.exe"));
  std::wstring command = L"\"" + BesideThisProgram(L"driverl_9x_probe.exe") + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(exit_code, 0u) << "1: wrong answers, 2: not shown as Windows 98, else it crashed";
}

// Last, for it leaves InpOut32 loaded: the test's inpout32.dll put on the path is found when
// DriverL chooses its way again, first with its driver closed, then open, playing devices.
TEST(DriverLTest, InpOut32OnThePathIsFoundWhenTheWayIsChosenAgain) {
  DriverLPort port;
  DeviceBus bus(port);
  ASSERT_EQ(port.Access(), BusAccess::kNone);
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder =
      std::wstring(temp) + L"zorvik_inpout_" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileW(SIMULATED_INPOUT32_DLL, (folder + L"\\inpout32.dll").c_str(), FALSE));
  wchar_t path[32767];
  GetEnvironmentVariableW(L"PATH", path, 32767);
  SetEnvironmentVariableW(L"PATH", (folder + L";" + path).c_str());
  // The C runtime's copy of the environment, which the test library reads.
  _wputenv(L"ZORVIK_TEST_DEVICES=2:10/1:1");
  _wputenv(L"ZORVIK_TEST_INPOUT_DRIVER=closed");

  EXPECT_EQ(port.Access(), BusAccess::kNone) << "not looked for again by itself";
  EXPECT_EQ(port.UseSerialAdapter(L""), BusAccess::kInpOut32Closed);
  EXPECT_EQ(bus.ReadSramDevice(2, kSwitchStateCell, kCommandPollLimit), kBusNoAnswer);

  _wputenv(L"ZORVIK_TEST_INPOUT_DRIVER=");
  EXPECT_EQ(port.UseSerialAdapter(L""), BusAccess::kInpOut32);
  EXPECT_EQ(bus.ReadSramDevice(2, kSwitchStateCell, kCommandPollLimit), 1);
  EXPECT_EQ(bus.SetSramDevice(2, kSwitchStateCell, 0, kCommandPollLimit), kBusWritten);
  EXPECT_EQ(bus.ReadSramDevice(2, kSwitchStateCell, kCommandPollLimit), 0);
  // A serial port that does not open leaves InpOut32 in use.
  EXPECT_EQ(port.UseSerialAdapter(L"COM97"), BusAccess::kInpOut32);
}

}  // namespace
}  // namespace zorvik
