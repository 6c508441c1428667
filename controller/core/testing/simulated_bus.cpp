/*
 * Simulates devices on the bus as a port pair would see them. Each control-port write is decoded
 * into line levels and checked for rule violations. A start condition or a clock edge then moves a
 * 33-bit transaction forward one bit. HandleBit routes each bit by position, either to a host
 * field or to a device answer, and the answer reaches the host through the status port. Each
 * connected device has 256 byte cells that reads and writes use. The ack line can lag by a set
 * number of status reads, and an unplug countdown can drop every device partway through a
 * transaction.
 */
#include "controller/core/testing/simulated_bus.h"

#include "controller/core/devices/device_cells.h"

namespace zorvik {
namespace {

// Bit positions in a transaction (33 bits).
constexpr int kCommandBits = 0;  // 0..5, bit 0 is the start bit
constexpr int kDeviceBits = 6;   // 6..13
constexpr int kConfirmationBit = 14;
constexpr int kTurnAroundBit = 15;
constexpr int kAddressBits = 16;  // 16..23
constexpr int kDataBits = 24;     // 24..31
constexpr int kStopBit = 32;
// Only this command lets the host drive data bits 24 to 31; for any other command the device sends
// them.
constexpr int kWriteCommand = 3;

// The port inverts control bits 0, 1 and 3 (frame, data-out, pin 17) and status bit 7.
ControlLevels DecodeControl(uint8_t value) {
  // Example: 0x04 gives frame high, data-out high and clock high, because bits 0 and 1 are clear
  // and so read as high after inversion.
  return {.frame = !(value & 0x01), .data_out = !(value & 0x02), .clock = (value & 0x04) != 0};
}
bool Pin17High(uint8_t value) { return !(value & 0x08); }
uint8_t EncodeStatus(bool ack, bool data_in) {
  // Example: ack true and data-in false gives 0xE7 | 0x10 = 0xF7, which becomes 0x77 after
  // flipping bit 7.
  const uint8_t levels = 0xE7 | (ack ? 0x10 : 0) | (data_in ? 0x08 : 0);  // unused lines high
  return levels ^ 0x80;
}

}  // namespace

SimulatedBus::SimulatedBus() = default;

void SimulatedBus::Connect(int device) {
  // Device numbers are masked to one byte. Connecting again keeps the existing cells.
  auto& cells = devices_[device & 0xFF];
  if (!cells) cells = std::make_unique<Cells>(Cells{});
}

void SimulatedBus::ConnectDevice(int device, uint8_t type, uint8_t subtype, uint8_t state) {
  Connect(device);
  SetCell(device, kPresenceCell, 1);
  SetCell(device, kTypeCell, type);
  SetCell(device, kSubtypeCell, subtype);
  SetCell(device, kSwitchStateCell, state);
}

void SimulatedBus::SetCell(int device, int address, uint8_t value) {
  Connect(device);
  (*devices_[device & 0xFF])[address & 0xFF] = value;
}

uint8_t SimulatedBus::Cell(int device, int address) const {
  const auto& cells = devices_[device & 0xFF];
  // A device that was never connected reads 0 in every cell.
  return cells ? (*cells)[address & 0xFF] : 0;
}

bool SimulatedBus::AnyDeviceListening() const {
  // Once unplugged, nothing listens, even though the cells remain.
  if (unplugged_) return false;
  for (const auto& cells : devices_) {
    if (cells) return true;
  }
  return false;
}

uint8_t SimulatedBus::Read(uint16_t port) {
  if (port != kStatusPort) {
    violations_.push_back("read of port " + std::to_string(port));
    return 0xFF;
  }
  ++status_reads_;
  // With a delay of 2, the first two status reads still return the old ack, and the third shows
  // the pending level.
  if (reads_until_ack_ > 0) {
    --reads_until_ack_;
  } else {
    ack_ = pending_ack_;
  }
  return EncodeStatus(ack_, data_in_);
}

void SimulatedBus::Write(uint16_t port, uint8_t value) {
  if (port != kControlPort) {
    violations_.push_back("write to port " + std::to_string(port));
    return;
  }
  // Violations are only recorded, and the write is still decoded and acted on.
  if (value & 0xF0) violations_.push_back("control bits 4 to 7 set");
  if (Pin17High(value)) violations_.push_back("pin 17 high");
  const ControlLevels levels = DecodeControl(value);
  const ControlLevels previous = lines_;
  lines_ = levels;
  control_writes_.push_back(levels);
  // The levels are logged even when nothing listens, but no transaction starts or advances.
  if (!AnyDeviceListening()) return;

  // The host starts with the frame line low and the clock high; where a host bit is due that
  // can only be a new transaction.
  const bool starts = !levels.frame && levels.clock;
  // Where a device bit is due, the same levels count only as a clock edge.
  if (starts && (bit_index_ == 0 || HostSends(bit_index_))) {
    StartTransaction(levels);
  } else if (bit_index_ > 0 && levels.clock != previous.clock) {
    HandleBit(levels);
  }
}

// Example: bits 0 to 13 are host bits, 14 and 15 are device bits, 16 to 23 are host bits, 24 to 31
// follow the command, and 32 is a host bit.
bool SimulatedBus::HostSends(int i) const {
  if (i < kConfirmationBit) return true;
  if (i < kAddressBits) return false;
  if (i < kDataBits || i == kStopBit) return true;
  return transactions_.back().command == kWriteCommand;
}

// The start bit is handled at once as bit 0.
void SimulatedBus::StartTransaction(const ControlLevels& levels) {
  transactions_.emplace_back();
  bit_index_ = 0;
  HandleBit(levels);
}

void SimulatedBus::HandleBit(const ControlLevels& levels) {
  // A negative countdown never unplugs. With a countdown of 3, three more bits pass, and the
  // fourth releases the lines.
  if (unplug_countdown_ == 0) {
    unplugged_ = true;
    Release();
    return;
  }
  if (unplug_countdown_ > 0) --unplug_countdown_;
  SeenTransaction& t = transactions_.back();
  const int i = bit_index_++;
  const bool host_sends = HostSends(i);
  // Bit 0 is left out of this check because it starts with the frame low.
  if (host_sends && !levels.frame && i > 0) violations_.push_back("frame low on a host bit");
  if (!host_sends && levels.frame) violations_.push_back("frame high on a device bit");

  if (i == kStopBit) {
    t.bits += levels.data_out ? '1' : '0';
    t.completed = true;
    bit_index_ = 0;
    // The devices let go of the acknowledge line: it floats high again.
    pending_ack_ = true;
    reads_until_ack_ = ack_delay_;
    return;
  }
  if (host_sends) {
    HostBit(levels.data_out);
  } else if (i == kConfirmationBit) {
    t.confirmed = AddressedDeviceConfirms();
    DeviceBit(t.confirmed);
  } else if (i == kTurnAroundBit) {
    DeviceBit(true);
  } else {
    const int n = i - kDataBits;
    // Data goes out least significant bit first. An unconfirmed read gives all ones, as a floating
    // line would, so cell 0x05 sends 1, 0, 1, then zeros.
    const bool bit = t.confirmed ? (Cell(t.device, t.address) >> n & 1) != 0 : true;
    if (bit) t.data |= 1 << n;
    DeviceBit(bit);
  }
  // Every bit except the stop bit gets an acknowledge.
  Acknowledge(levels.clock);
}

void SimulatedBus::HostBit(bool level) {
  SeenTransaction& t = transactions_.back();
  // bit_index_ has already been advanced, so the current bit is one back.
  const int i = bit_index_ - 1;
  t.bits += level ? '1' : '0';
  const int bit = level ? 1 : 0;
  if (i < kDeviceBits) {
    t.command |= bit << (i - kCommandBits);
  } else if (i < kConfirmationBit) {
    t.device |= bit << (i - kDeviceBits);
  } else if (i < kDataBits) {
    t.address |= bit << (i - kAddressBits);
  } else {
    t.data |= bit << (i - kDataBits);
    // The cell is written only after the eighth data bit, and only if a device confirmed.
    if (i == kDataBits + 7 && t.confirmed) {
      (*devices_[t.device])[t.address] = static_cast<uint8_t>(t.data);
    }
  }
}

void SimulatedBus::DeviceBit(bool level) {
  // Device bits are logged as 'd' whatever their level; the level itself goes out on data-in.
  transactions_.back().bits += 'd';
  data_in_ = level;
}

bool SimulatedBus::AddressedDeviceConfirms() const {
  const int device = transactions_.back().device;
  return devices_[device] != nullptr && !denying_[device];
}

// Answers a clock change with the acknowledge line opposite to the clock.
void SimulatedBus::Acknowledge(bool clock) {
  // With no delay, the new ack is visible at the very next status read.
  pending_ack_ = !clock;
  reads_until_ack_ = ack_delay_;
  if (ack_delay_ == 0) ack_ = pending_ack_;
}

void SimulatedBus::Release() {
  // Every line floats high, and the bit position resets so that the next start begins a fresh
  // transaction.
  ack_ = pending_ack_ = true;
  data_in_ = true;
  reads_until_ack_ = 0;
  bit_index_ = 0;
}

}  // namespace zorvik
