/*
 * Tests DeviceBus transactions against a SimulatedBus that records each transaction's bits, every
 * control-register write, the count of status reads, and every protocol violation. Tests check the
 * exact bit order, each failure code, how the poll limit counts reads, and that every transaction
 * leaves the pins at rest.
 */
#include "controller/core/devices/device_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/core/testing/simulated_bus.h"

namespace zorvik {
namespace {

// Every transaction, including a failed one, must leave the pins at these levels.
constexpr ControlLevels kResting{.frame = true, .data_out = false, .clock = true};

class DeviceBusTest : public ::testing::Test {
 protected:
  void ExpectCleanAndResting() {
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(sim_.violations().empty()) << sim_.violations().front();
    ASSERT_FALSE(sim_.control_writes().empty());
    EXPECT_EQ(sim_.control_writes().back(), kResting);
  }

  SimulatedBus sim_;
  DeviceBus bus_{sim_};
};

// The bits are sent LSB first. Device 5 is 10100000 (1 + 4), and address 97 is 10000110 (1 + 32 +
// 64). Adding one start bit, five command bits, eight device bits, two device bits, eight address
// bits, eight data bits and the stop bit gives 33 bits.
TEST_F(DeviceBusTest, ReadSendsCommandDeviceAndAddressLsbFirst) {
  sim_.SetCell(5, 97, 10);
  EXPECT_EQ(bus_.ReadSramDevice(5, 97, 100), 10);

  ASSERT_EQ(sim_.transactions().size(), 1u);
  const SeenTransaction& t = sim_.transactions()[0];
  // start, command bits 1-5 of 4, device 5, confirmation and turn-around, address 97,
  // eight data bits, stop.
  EXPECT_EQ(t.bits,
            "0"
            "01000"
            "10100000"
            "dd"
            "10000110"
            "dddddddd"
            "0");
  EXPECT_TRUE(t.confirmed);
  EXPECT_TRUE(t.completed);

  // The pins at the start: frame low, then high with the same levels; then the clock toggles
  // on every bit.
  const std::vector<ControlLevels> expected_start = {
      {.frame = false, .data_out = false, .clock = true},
      {.frame = true, .data_out = false, .clock = true},
      {.frame = true, .data_out = false, .clock = false},
      {.frame = true, .data_out = true, .clock = true},
      {.frame = true, .data_out = false, .clock = false},
      {.frame = true, .data_out = false, .clock = true},
      {.frame = true, .data_out = false, .clock = false},
      {.frame = true, .data_out = true, .clock = true},  // device bit 0
  };
  ASSERT_GE(sim_.control_writes().size(), expected_start.size());
  EXPECT_EQ(std::vector<ControlLevels>(sim_.control_writes().begin(),
                                       sim_.control_writes().begin() + expected_start.size()),
            expected_start);
  ExpectCleanAndResting();
}

// The write command differs from a read in its first six bits. Address 99 is 11000110 (1 + 2 + 32
// + 64), and value 1 is 10000000.
TEST_F(DeviceBusTest, WriteSendsValueLsbFirstAndStoresIt) {
  sim_.Connect(5);
  EXPECT_EQ(bus_.SetSramDevice(5, 99, 1, 200), kBusWritten);

  ASSERT_EQ(sim_.transactions().size(), 1u);
  EXPECT_EQ(sim_.transactions()[0].bits,
            "1"
            "10000"
            "10100000"
            "dd"
            "11000110"
            "10000000"
            "0");
  EXPECT_EQ(sim_.Cell(5, 99), 1);
  ExpectCleanAndResting();

  EXPECT_EQ(bus_.SetSramDevice(5, 99, 0xA5, 200), kBusWritten);
  EXPECT_EQ(bus_.ReadSramDevice(5, 99, 200), 0xA5);
  ExpectCleanAndResting();
}

// One failure scenario for device 5's cell 99, with the result expected from a read and from a
// write.
struct ResultCase {
  const char* name;
  bool device_there;   // device 5, whose cell 99 holds 7
  bool other_device;   // device 9, which keeps the bus handshaking
  bool denies_number;  // device 5 answers 0 to its confirmation bit
  int unplug_after;    // handshakes, counted from the start bit; -1 never
  int read_result;
  int write_result;
};

// 14 handshakes cover the start, command and device bits; 32 all but the stop bit.
const ResultCase kResultCases[] = {
    {"nothing connected", false, false, false, -1, kBusNoAnswer, kBusNoAnswer},
    {"bus dead from the start", true, false, false, 0, kBusNoAnswer, kBusNoAnswer},
    {"device absent", false, true, false, -1, kBusNotConfirmed, kBusWritten},
    {"device denies its number", true, false, true, -1, kBusNotConfirmed, kBusWritten},
    {"dies in the command bits", true, false, false, 1, kBusHandshakeTimeout, kBusHandshakeTimeout},
    {"dies at the confirmation", true, false, false, 14, kBusConfirmTimeout, kBusHandshakeTimeout},
    {"dies in the address bits", true, false, false, 18, kBusHandshakeTimeout,
     kBusHandshakeTimeout},
    {"dies in the data bits", true, false, false, 26, kBusHandshakeTimeout, kBusHandshakeTimeout},
    {"dies before the stop bit", true, false, false, 32, 7, kBusWritten},
};

// Called once for each of a case's two simulators, so that the read and the write each see a fresh
// bus set up the same way.
void SetUpBus(const ResultCase& c, SimulatedBus& sim) {
  if (c.device_there) sim.SetCell(5, 99, 7);
  if (c.other_device) sim.Connect(9);
  if (c.denies_number) sim.DenyNumber(5);
  if (c.unplug_after >= 0) sim.UnplugAfterHandshakes(c.unplug_after);
}

// The read and the write run on separate simulators, so one's handshake count does not move the
// other's unplug point. A write does not report a missing confirmation, and a bus that dies only
// before the stop bit still returns the read's value.
TEST(DeviceBusResults, EveryFailureHasItsCode) {
  for (const ResultCase& c : kResultCases) {
    SCOPED_TRACE(c.name);
    SimulatedBus read_sim, write_sim;
    SetUpBus(c, read_sim);
    SetUpBus(c, write_sim);
    DeviceBus read_bus(read_sim), write_bus(write_sim);
    EXPECT_EQ(read_bus.ReadSramDevice(5, 99, 50), c.read_result);
    EXPECT_EQ(write_bus.SetSramDevice(5, 99, 3, 50), c.write_result);
  }
}

// A denied number does not cut the transaction short: all 33 bits still run, and the bus ends at
// rest.
TEST_F(DeviceBusTest, UnconfirmedReadRunsTheWholeTransaction) {
  sim_.SetCell(5, 97, 10);
  sim_.DenyNumber(5);
  EXPECT_EQ(bus_.ReadSramDevice(5, 97, 100), kBusNotConfirmed);

  ASSERT_EQ(sim_.transactions().size(), 1u);
  const SeenTransaction& t = sim_.transactions()[0];
  EXPECT_EQ(t.bits.size(), 33u);
  EXPECT_TRUE(t.completed);
  EXPECT_EQ(t.data, 0xFF) << "the data bits were read from a floating line";
  ExpectCleanAndResting();
}

// The poll limit counts status reads. An acknowledge must show within the first limit - 1 reads.
// With a limit of 10, a delay of 8 (9th read) succeeds, while a delay of 9 (10th read) fails after
// exactly 10 reads.
TEST_F(DeviceBusTest, AcknowledgeOnTheLastPermittedReadIsATimeout) {
  sim_.SetCell(5, 99, 7);
  sim_.SetAckDelay(8);  // the acknowledge shows on the 9th read
  EXPECT_EQ(bus_.ReadSramDevice(5, 99, 10), 7);

  sim_.SetAckDelay(9);  // on the 10th, the last one permitted
  const int reads_before = sim_.status_reads();
  EXPECT_EQ(bus_.ReadSramDevice(5, 99, 10), kBusNoAnswer);
  EXPECT_EQ(sim_.status_reads() - reads_before, 10);

  sim_.SetAckDelay(0);  // a failed transaction does not stop the next one
  EXPECT_EQ(bus_.ReadSramDevice(5, 99, 10), 7);
}

// With nothing connected, the start bit's handshake uses the whole limit of 50 reads, and only two
// control writes happen.
TEST_F(DeviceBusTest, IdleBusCostsOnePollOfTheStartBit) {
  EXPECT_EQ(bus_.ReadSramDevice(1, 96, 50), kBusNoAnswer);
  EXPECT_EQ(sim_.status_reads(), 50);
  // Frame low, then back high even though nothing answered.
  ASSERT_EQ(sim_.control_writes().size(), 2u);
  EXPECT_FALSE(sim_.control_writes()[0].frame);
  EXPECT_TRUE(sim_.control_writes()[1].frame);
}

// Each number is cut to its low byte, so 261 goes out as 5, 355 as 99, and 257 as 1.
TEST_F(DeviceBusTest, OnlyTheLowByteOfNumbersGoesOnTheBus) {
  sim_.Connect(5);
  EXPECT_EQ(bus_.SetSramDevice(5 + 256, 99 + 256, 1 + 256, 50), kBusWritten);
  EXPECT_EQ(sim_.Cell(5, 99), 1);
}

}  // namespace
}  // namespace zorvik
