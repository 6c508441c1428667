// The device bus through a serial adapter's modem lines: the mapping of the bus lines, and the
// bus protocol run through the two Windows calls (faked here) to simulated devices wired to the
// adapter as the help's table shows.
#include "controller/core/devices/serial_bus_port.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/port_bits.h"
#include "controller/core/devices/device_bus.h"
#include "controller/core/devices/device_cells.h"
#include "controller/core/devices/device_commands.h"
#include "controller/core/testing/simulated_bus.h"

namespace zorvik {
namespace {

using std::chrono::microseconds;

// The adapter's lines wired to the devices: DTR to the frame line, RTS to data-out, TXD to the
// clock; CTS from the acknowledge line, DSR from data-in. A line that is on is a low level (as
// behind a MAX232 or on a TTL adapter), and the lines start off.
class WiredAdapter : public ModemLines {
 public:
  explicit WiredAdapter(SimulatedBus& devices) : devices_(devices) {}

  bool Escape(uint32_t function) override {
    escapes.push_back(function);
    switch (function) {
      case kSetDtr: case kClearDtr: dtr_ = function == kSetDtr; break;
      case kSetRts: case kClearRts: rts_ = function == kSetRts; break;
      case kSetBreak: case kClearBreak: break_ = function == kSetBreak; break;
      default: return false;
    }
    uint8_t levels = 0;
    if (!dtr_) levels = SetBit(levels, 0);
    if (!rts_) levels = SetBit(levels, 1);
    if (!break_) levels = SetBit(levels, 2);
    // The wires carry levels: a call that changes none makes no edge for the devices.
    if (levels != levels_) devices_.Write(kControlPort, ToControlPins(levels));
    levels_ = levels;
    return true;
  }

  uint32_t ModemStatus() override {
    const uint8_t levels = FromStatusPins(devices_.Read(kStatusPort));
    return (GetBit(levels, 4) ? 0 : kCtsOn) | (GetBit(levels, 3) ? 0 : kDsrOn);
  }

  std::vector<uint32_t> escapes;

 private:
  SimulatedBus& devices_;
  bool dtr_ = false, rts_ = false, break_ = false;
  int levels_ = -1;
};

// An adapter with nothing on its lines; its calls may fail (an adapter pulled out).
class LonelyAdapter : public ModemLines {
 public:
  bool Escape(uint32_t function) override {
    escapes.push_back(function);
    return !failing;
  }
  uint32_t ModemStatus() override { return 0; }
  std::vector<uint32_t> escapes;
  bool failing = false;
};

ControlLevels Levels(bool frame, bool data_out, bool clock) { return {frame, data_out, clock}; }

uint8_t ControlRegister(const ControlLevels& levels) {
  uint8_t bits = 0;
  if (levels.frame) bits = SetBit(bits, 0);
  if (levels.data_out) bits = SetBit(bits, 1);
  if (levels.clock) bits = SetBit(bits, 2);
  return ToControlPins(bits);
}

TEST(SerialLineMappingTest, ControlLevelsDriveDtrRtsAndBreakOnWhenLow) {
  struct Case {
    ControlLevels levels;
    ModemOutputs expected;
  } cases[] = {
      {Levels(true, false, true), {.dtr = false, .rts = true, .brk = false}},   // at rest
      {Levels(false, false, true), {.dtr = true, .rts = true, .brk = false}},   // a start
      {Levels(true, true, false), {.dtr = false, .rts = false, .brk = true}},   // a host bit 1
      {Levels(false, false, false), {.dtr = true, .rts = true, .brk = true}},   // a device bit
      {Levels(true, true, true), {.dtr = false, .rts = false, .brk = false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.levels.frame << c.levels.data_out << c.levels.clock);
    EXPECT_EQ(ModemOutputsFor(ControlRegister(c.levels)), c.expected);
  }
}

TEST(SerialLineMappingTest, CtsAndDsrOnReadAsLowAcknowledgeAndDataIn) {
  struct Case {
    uint32_t modem_status;
    bool ack;
    bool data_in;
  } cases[] = {
      {0, true, true},  // nothing connected: an idle bus
      {kCtsOn, false, true},
      {kDsrOn, true, false},
      {kCtsOn | kDsrOn | 0x40 | 0x80, false, false},  // ring and carrier do not matter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modem_status);
    const uint8_t levels = FromStatusPins(StatusRegisterFor(c.modem_status));
    EXPECT_EQ(GetBit(levels, 4), c.ack);
    EXPECT_EQ(GetBit(levels, 3), c.data_in);
    EXPECT_EQ(levels | 0x18, 0xFF) << "the other lines read high, as on an empty port";
  }
  EXPECT_EQ(StatusRegisterFor(0), 0x7F);
}

TEST(SerialLineMappingTest, PortSettingsBecomeDevicePaths) {
  EXPECT_EQ(SerialPortPath(L"COM3"), L"\\\\.\\COM3");
  EXPECT_EQ(SerialPortPath(L" com12 "), L"\\\\.\\com12");
  EXPECT_EQ(SerialPortPath(L"4"), L"\\\\.\\COM4");
  EXPECT_EQ(SerialPortPath(L"\\\\.\\COM5"), L"\\\\.\\COM5");
  EXPECT_EQ(SerialPortPath(L""), L"");
  EXPECT_EQ(SerialPortPath(L"  "), L"");
}

class SerialBusTest : public ::testing::Test {
 protected:
  SimulatedBus devices_;
  WiredAdapter adapter_{devices_};
  SerialBusPort port_{adapter_, microseconds(0)};  // the devices answer at once
  DeviceBus bus_{port_};
};

TEST_F(SerialBusTest, TransactionsReachTheDevicesBitForBit) {
  devices_.SetCell(5, 97, 10);
  EXPECT_EQ(bus_.ReadSramDevice(5, 97, 100), 10);
  EXPECT_EQ(bus_.SetSramDevice(5, 99, 1, 200), kBusWritten);
  EXPECT_EQ(devices_.Cell(5, 99), 1);

  ASSERT_EQ(devices_.transactions().size(), 2u);
  // As on the parallel port: start, command, device 5, two device bits, address 97, data, stop.
  EXPECT_EQ(devices_.transactions()[0].bits,
            "0" "01000" "10100000" "dd" "10000110" "dddddddd" "0");
  EXPECT_TRUE(devices_.transactions()[1].completed);
  // The lines moved one at a time without ever showing a device a frame it must not see.
  EXPECT_TRUE(devices_.violations().empty()) << devices_.violations().front();
}

TEST_F(SerialBusTest, DiscoveryAndSwitchCommandsWorkThroughTheAdapter) {
  devices_.ConnectDevice(3, 10, 1, 0);
  devices_.ConnectDevice(7, 12, 0, 1);
  const DeviceScan scan = ScanDevices(bus_, TextGrid(2, 1), nullptr);
  EXPECT_TRUE(scan.bus_answered);
  ASSERT_EQ(scan.devices.size(), 2u);
  EXPECT_EQ(scan.devices[0].line, L"3  Выключатель выкл");
  EXPECT_EQ(scan.devices[1].line, L"7  Уст-во не опознано вкл");

  RunDeviceCommand(bus_, 3, kToggleSwitch, kSwitchDeviceType);
  EXPECT_EQ(devices_.Cell(3, kSwitchStateCell), 1);
}

TEST_F(SerialBusTest, OnlyChangedLinesAreSetWithTheClockLast) {
  port_.Write(kControlPort, ControlRegister(Levels(true, false, true)));  // all three, at first
  EXPECT_EQ(adapter_.escapes, (std::vector<uint32_t>{kClearDtr, kSetRts, kClearBreak}));
  adapter_.escapes.clear();
  port_.Write(kControlPort, ControlRegister(Levels(true, false, true)));
  EXPECT_TRUE(adapter_.escapes.empty()) << "nothing changed";

  // A falling frame after data-out, a rising one before it; the clock always last.
  port_.Write(kControlPort, ControlRegister(Levels(false, true, false)));
  EXPECT_EQ(adapter_.escapes, (std::vector<uint32_t>{kClearRts, kSetDtr, kSetBreak}));
  adapter_.escapes.clear();
  port_.Write(kControlPort, ControlRegister(Levels(true, false, true)));
  EXPECT_EQ(adapter_.escapes, (std::vector<uint32_t>{kClearDtr, kSetRts, kClearBreak}));

  adapter_.escapes.clear();
  port_.Write(kStatusPort, 0);
  EXPECT_TRUE(adapter_.escapes.empty()) << "only the control register drives lines";
  EXPECT_EQ(port_.Read(kControlPort), 0xFF);
}

TEST(SerialAdapterTest, AnAdapterWithNothingOnItOrPulledOutIsAnIdleBus) {
  LonelyAdapter adapter;
  SerialBusPort port(adapter, microseconds(0));
  DeviceBus bus(port);
  EXPECT_EQ(bus.ReadSramDevice(1, kPresenceCell, kPresencePollLimit), kBusNoAnswer);

  // After a failed call every line is set again at the next write.
  adapter.failing = true;
  EXPECT_EQ(bus.SetSramDevice(1, kSwitchStateCell, 1, kCommandPollLimit), kBusNoAnswer);
  adapter.escapes.clear();
  adapter.failing = false;
  port.Write(kControlPort, ControlRegister(Levels(true, false, true)));
  EXPECT_EQ(adapter.escapes.size(), 3u);
}

// An adapter reports its lines late; a status read that repeats the last one waits a little
// for a change, so the devices' answer arrives within the protocol's count of reads.
TEST(SerialAdapterTest, ASlowAdapterStillReachesTheDevicesWithinThePollLimit) {
  for (const bool settling : {true, false}) {
    SCOPED_TRACE(settling ? "settling" : "not settling");
    SimulatedBus devices;
    devices.SetCell(2, kPresenceCell, 1);
    devices.SetAckDelay(120);  // status queries, more than the 50 reads allowed
    WiredAdapter adapter(devices);
    SerialBusPort port(adapter, settling ? microseconds(20000) : microseconds(0));
    DeviceBus bus(port);
    EXPECT_EQ(bus.ReadSramDevice(2, kPresenceCell, kPresencePollLimit),
              settling ? 1 : kBusNoAnswer);
  }
}

}  // namespace
}  // namespace zorvik
