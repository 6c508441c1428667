// What the program says about the way to the port, and discovery where there is none.
#include "controller/core/devices/bus_access.h"

#include <gtest/gtest.h>

#include "controller/core/devices/device_commands.h"
#include "controller/core/testing/simulated_bus.h"

namespace zorvik {
namespace {

// Each case pairs an access way and a DevPort setting with the settings-line text. For the
// adapter, the setting is shown trimmed. With the other ways, a port that is set but did not open
// is named first, as a prefix.
TEST(BusAccessTest, TheSettingsLineNamesTheWayAndAPortThatDidNotOpen) {
  struct Case {
    BusAccess access;
    const wchar_t* port;
    const wchar_t* expected;
  } cases[] = {
      {BusAccess::kDirectPort, L"", L"Параллельный порт LPT1, напрямую (Windows 9x)"},
      {BusAccess::kInpOut32, L"", L"Параллельный порт LPT1 через драйвер InpOut32"},
      {BusAccess::kSerialAdapter, L" COM3 ", L"Адаптер на порту COM3: линии DTR, RTS, TXD и CTS, DSR"},
      {BusAccess::kNone, L"",
       L"Нет доступа к порту: установите InpOut32 или укажите COM-порт адаптера"},
      {BusAccess::kInpOut32, L"COM9",
       L"Порт COM9 не открывается. Параллельный порт LPT1 через драйвер InpOut32"},
      {BusAccess::kNone, L"COM9",
       L"Порт COM9 не открывается. Нет доступа к порту: установите InpOut32 или укажите COM-порт "
       L"адаптера"},
      {BusAccess::kInpOut32Closed, L"",
       L"Нет доступа к порту: драйвер InpOut32 не запущен (запустите Zorvik один раз от имени "
       L"администратора)"},
  };
  for (const Case& c : cases) {
    // The trace shows the access as a number, because one access appears in several cases.
    SCOPED_TRACE(static_cast<int>(c.access));
    EXPECT_EQ(BusAccessText(c.access, c.port), c.expected);
  }
}

// Both ways without a port must return before the probe. The check is zero status reads and no
// repaint, even though device 3 is connected.
TEST(BusAccessTest, DiscoveryWithoutAWayToThePortDoesNotProbeAndSaysWhy) {
  for (const BusAccess access : {BusAccess::kNone, BusAccess::kInpOut32Closed}) {
    SimulatedBus port;
    port.SetAccess(access);
    port.ConnectDevice(3, 10, 1, 0);  // were there a way, it would be found
    DeviceBus bus(port);
    int repaints = 0;
    const DeviceScan scan = ScanDevices(bus, TextGrid(2, 1), [&] { ++repaints; });
    EXPECT_EQ(scan.access, access);
    EXPECT_FALSE(scan.bus_answered);
    EXPECT_TRUE(scan.devices.empty());
    EXPECT_EQ(port.status_reads(), 0);
    EXPECT_EQ(repaints, 0);
  }
  // A default SimulatedBus reports kDirectPort, and a null let_repaint is accepted.
  SimulatedBus reachable;
  DeviceBus bus(reachable);
  EXPECT_EQ(ScanDevices(bus, TextGrid(2, 1), nullptr).access, BusAccess::kDirectPort);
}

// Only key fragments are checked, so the wording around them can change freely.
TEST(BusAccessTest, TheMessagesSayWhatToInstallAndWhere) {
  const std::wstring none = NoPortMessage(BusAccess::kNone);
  for (const wchar_t* part : {L"Нет доступа к порту устройств", L"InpOut32",
                              L"inpout32.dll положите рядом с DriverL.DLL", L"COM", L"справке"}) {
    EXPECT_NE(none.find(part), std::wstring::npos) << part;
  }
  const std::wstring closed = NoPortMessage(BusAccess::kInpOut32Closed);
  EXPECT_NE(closed.find(L"драйвер InpOut32 не запущен"), std::wstring::npos);
  EXPECT_NE(closed.find(L"от имени администратора"), std::wstring::npos);
}

}  // namespace
}  // namespace zorvik
