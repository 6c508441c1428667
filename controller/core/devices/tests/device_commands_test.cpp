/*
 * Tests device naming, the switch commands, discovery and the no-devices text against a
 * SimulatedBus. The commands are checked through the cells and the count of write transactions.
 * Discovery is checked through the listed lines, the repaint count and the number of transactions.
 */
#include "controller/core/devices/device_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/core/testing/simulated_bus.h"

namespace zorvik {
namespace {

// Column 0 holds the device number as text, and column 1 holds the name. An empty list still gets
// one blank row.
TextGrid Names(const std::vector<std::pair<std::wstring, std::wstring>>& rows) {
  TextGrid grid(2, rows.empty() ? 1 : static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    grid.SetCell(0, row, rows[row].first);
    grid.SetCell(1, row, rows[row].second);
  }
  return grid;
}

// Numbers compare as exact text, so "07" does not match "7". If the first row's number cell is
// blank, the rows below it are ignored too.
TEST(DeviceNameTest, UserNamesThenDefaultsByType) {
  const TextGrid named = Names({{L"7", L"Лампа"}, {L"3", L""}, {L"7", L"Второе имя"}});
  TextGrid first_cell_empty = Names({{L"", L"x"}, {L"7", L"Лампа"}});
  struct Case {
    const TextGrid& names;
    const wchar_t* type;
    const wchar_t* number;
    const wchar_t* expected;
  } cases[] = {
      {named, L"10/1", L"7", L"Лампа"},         // first matching row
      {named, L"12/0", L"7", L"Лампа"},         // a name wins over any type
      {named, L"10/1", L"3", L""},              // an empty name is still a name
      {named, L"10/1", L"07", L"Выключатель"},  // numbers compare as text
      {named, L"10/1", L"5", L"Выключатель"},
      {named, L"12/0", L"5", L"Уст-во не опознано"},
      {first_cell_empty, L"10/1", L"7", L"Выключатель"},  // an empty table names nothing
      {Names({}), L"10/1", L"7", L"Выключатель"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " number " << c.number);
    EXPECT_EQ(DeviceName(c.type, c.number, c.names), c.expected);
  }
}

// The state cell is set before the command runs. expected_writes counts write transactions, so it
// shows writes that left the state unchanged.
struct CommandCase {
  const char* name;
  bool connected;
  uint8_t state;
  int index;
  const wchar_t* type;
  uint8_t expected_state;
  int expected_writes;
};

// Counts write-cell transactions, whether or not they succeeded.
int Writes(const SimulatedBus& sim) {
  int writes = 0;
  for (const SeenTransaction& t : sim.transactions()) writes += t.command == kWriteCellCode;
  return writes;
}

// "on when on" still writes. A toggle of state 5 or of an absent device only reads. An index or
// type that is not handled writes nothing.
TEST(RunDeviceCommandTest, SwitchCommands) {
  const CommandCase cases[] = {
      {"toggle on to off", true, 1, kToggleSwitch, L"10/1", 0, 1},
      {"toggle off to on", true, 0, kToggleSwitch, L"10/1", 1, 1},
      {"toggle an odd state", true, 5, kToggleSwitch, L"10/1", 5, 0},
      {"toggle an absent device", false, 0, kToggleSwitch, L"10/1", 0, 0},
      {"on", true, 0, kSwitchOn, L"10/1", 1, 1},
      {"on when on", true, 1, kSwitchOn, L"10/1", 1, 1},
      {"off", true, 1, kSwitchOff, L"10/1", 0, 1},
      {"unknown index", true, 1, 3, L"10/1", 1, 0},
      {"not a switch", true, 1, kSwitchOff, L"12/0", 1, 0},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedBus sim;
    sim.Connect(9);  // keeps the bus handshaking when device 4 is absent
    if (c.connected) sim.SetCell(4, kSwitchStateCell, c.state);
    DeviceBus bus(sim);
    RunDeviceCommand(bus, 4, c.index, c.type);
    EXPECT_EQ(sim.Cell(4, kSwitchStateCell), c.expected_state);
    EXPECT_EQ(Writes(sim), c.expected_writes);
    if (c.type != kSwitchDeviceType) {
      EXPECT_TRUE(sim.transactions().empty());
    }
  }
}

// An acknowledge after 150 reads is within the command limit of 200. Under the discovery limit of
// 100 it would time out.
TEST(RunDeviceCommandTest, WaitsUpToTheCommandPollLimit) {
  SimulatedBus sim;
  sim.SetCell(4, kSwitchStateCell, 0);
  sim.SetAckDelay(150);  // too slow for the discovery limit of 100
  DeviceBus bus(sim);
  RunDeviceCommand(bus, 4, kToggleSwitch, kSwitchDeviceType);
  EXPECT_EQ(sim.Cell(4, kSwitchStateCell), 1);
}

// Number 260 would reach device 4 after the low-byte cut, so it must be rejected before any
// transaction, like 0 and -1.
TEST(RunDeviceCommandTest, DeviceNumbersOutsideTheBusDoNothing) {
  for (int device : {0, 256 + 4, -1}) {
    SimulatedBus sim;
    sim.SetCell(4, kSwitchStateCell, 0);
    DeviceBus bus(sim);
    RunDeviceCommand(bus, device, kSwitchOn, kSwitchDeviceType);
    EXPECT_TRUE(sim.transactions().empty()) << device;
  }
}

// The fixture counts let_repaint calls, so tests can check that a repaint happens once, and only
// after a successful probe.
class ScanDevicesTest : public ::testing::Test {
 protected:
  DeviceScan Scan(const TextGrid& names) {
    return ScanDevices(bus_, names, [this] { ++repaints_; });
  }

  SimulatedBus sim_;
  DeviceBus bus_{sim_};
  int repaints_ = 0;
};

// Device 20 is connected but reads presence 0, so it is skipped. Device 12 has state 4, which is
// nonzero, so it lists as on. The count is 1 probe + 255 presence reads + 3 reads for each of 3
// devices = 265.
TEST_F(ScanDevicesTest, ListsPresentDevicesWithNamesAndStates) {
  sim_.ConnectDevice(3, 10, 1, 1);
  sim_.ConnectDevice(7, 10, 1, 0);
  sim_.ConnectDevice(12, 12, 0, 4);
  sim_.Connect(20);  // there, but reports no presence
  const DeviceScan scan = Scan(Names({{L"7", L"Лампа в зале"}}));

  EXPECT_TRUE(scan.bus_answered);
  EXPECT_EQ(repaints_, 1);
  ASSERT_EQ(scan.devices.size(), 3u);
  EXPECT_EQ(scan.devices[0].number, 3);
  EXPECT_EQ(scan.devices[0].type_text, L"10/1");
  EXPECT_EQ(scan.devices[0].state_text, L"вкл");
  EXPECT_EQ(scan.devices[0].line, L"3  Выключатель вкл");
  EXPECT_EQ(scan.devices[1].number, 7);
  EXPECT_EQ(scan.devices[1].state_text, L"выкл");
  EXPECT_EQ(scan.devices[1].line, L"7  Лампа в зале выкл");
  EXPECT_EQ(scan.devices[2].number, 12);
  EXPECT_EQ(scan.devices[2].type_text, L"12/0");
  EXPECT_EQ(scan.devices[2].line, L"12  Уст-во не опознано вкл");
  // The probe plus a presence read of every number.
  EXPECT_EQ(sim_.transactions().size(), 1u + 255u + 3u * 3u);
}

// With no answer to the probe, the scan does no presence reads and no repaint.
TEST_F(ScanDevicesTest, SilentBusStopsAfterTheProbe) {
  const DeviceScan scan = Scan(Names({}));
  EXPECT_FALSE(scan.bus_answered);
  EXPECT_TRUE(scan.devices.empty());
  EXPECT_EQ(repaints_, 0);
  EXPECT_EQ(sim_.status_reads(), 50) << "the probe alone, poll limit 50";
}

// Six full transactions take 6 × 33 = 198 handshakes. Twenty more handshakes land in the state
// read's address bits, which are the 17th to 24th. The failed read then counts as on.
TEST_F(ScanDevicesTest, BusDyingDuringAStateReadShowsTheDeviceOn) {
  sim_.ConnectDevice(3, 10, 1, 0);
  // Probe, presence of 1 to 3, type and subtype: six transactions, then 20 handshakes of the
  // state read.
  sim_.UnplugAfterHandshakes(6 * 33 + 20);
  const DeviceScan scan = Scan(Names({}));
  ASSERT_EQ(scan.devices.size(), 1u);
  EXPECT_EQ(scan.devices[0].line, L"3  Выключатель вкл");
}

// The site text is inserted whole between the two fixed parts. The caption keeps its trailing
// space.
TEST(NoDevicesMessageTest, NamesTheSite) {
  EXPECT_EQ(NoDevicesMessage(L"www.example.ru"),
            L"Извините, но подключенных устройств обнаружено не было. Подробно об устройствах "
            L"в справке или на сайте www.example.ru программы");
  EXPECT_EQ(kNoDevicesCaption, L"Менеджер устройств! ");
}

}  // namespace
}  // namespace zorvik
