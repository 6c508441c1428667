#include "controller/core/devices/device_bus.h"

#include "common/port_bits.h"

namespace zorvik {
namespace {

// One transaction after its start bit. The phase flips before every bit, and each bit is
// handshaked with the clock at the opposite of the phase, so the clock toggles on every bit
// and the device answers with the acknowledge line opposite to the clock.
class Transaction {
 public:
  Transaction(DeviceBus& bus, int poll_limit) : bus_(bus), poll_limit_(poll_limit) {}

  bool Send(uint8_t value, int n) {
    phase_ = !phase_;
    return bus_.SendBusBit(value, n, false, phase_, !phase_, poll_limit_);
  }
  bool SendBits(uint8_t value, int first, int last) {
    for (int n = first; n <= last; ++n) {
      if (!Send(value, n)) return false;
    }
    return true;
  }
  bool SendByte(int value) { return SendBits(static_cast<uint8_t>(value & 0xFF), 0, 7); }
  int Read() {
    phase_ = !phase_;
    return bus_.ReadBusBit(phase_, !phase_, poll_limit_);
  }
  // Data-out low. The stop keeps the phase and drives the clock at the phase itself: after
  // the 31 flips of a transaction that is high, the level the lines rest at. The device's
  // answer does not matter.
  void Stop() { bus_.SendBusBit(0, 0, false, phase_, phase_, poll_limit_); }

 private:
  DeviceBus& bus_;
  const int poll_limit_;
  bool phase_ = false;
};

}  // namespace

void DeviceBus::WriteLevels(bool frame, bool data_out, bool clock_high) {
  uint8_t levels = 0;
  if (frame) levels = SetBit(levels, kFrameBit);
  if (data_out) levels = SetBit(levels, kDataOutBit);
  if (clock_high) levels = SetBit(levels, kClockBit);
  port_.Write(kControlPort, ToControlPins(levels));
}

uint8_t DeviceBus::StatusLevels() { return FromStatusPins(port_.Read(kStatusPort)); }

// A level that shows only on the last permitted read counts as a timeout.
bool DeviceBus::WaitForAck(bool expect_ack, int poll_limit) {
  for (int reads = 1; reads <= poll_limit; ++reads) {
    if (GetBit(StatusLevels(), kAckBit) == expect_ack) return reads < poll_limit;
  }
  return false;
}

bool DeviceBus::SendBusBit(uint8_t value, int n, bool start_bit, bool expect_ack, bool clock_high,
                           int poll_limit) {
  const bool data_out = GetBit(value, n);
  WriteLevels(!start_bit, data_out, clock_high);
  const bool acknowledged = WaitForAck(expect_ack, poll_limit);
  if (start_bit) WriteLevels(true, data_out, clock_high);
  return acknowledged;
}

int DeviceBus::ReadBusBit(bool expect_ack, bool clock_high, int poll_limit) {
  WriteLevels(false, false, clock_high);
  const bool acknowledged = WaitForAck(expect_ack, poll_limit);
  const bool data_in = GetBit(StatusLevels(), kDataInBit);
  if (!acknowledged) return kBusBitTimeout;
  return data_in ? 1 : 0;
}

int DeviceBus::ReadSramDevice(int device, int address, int poll_limit) {
  if (!SendBusBit(kReadCellCode, 0, true, false, true, poll_limit)) return kBusNoAnswer;
  Transaction t(*this, poll_limit);
  if (!t.SendBits(kReadCellCode, 1, 5) || !t.SendByte(device)) return kBusHandshakeTimeout;
  const int confirmation = t.Read();
  if (confirmation == kBusBitTimeout) return kBusConfirmTimeout;
  t.Read();  // turn-around
  if (!t.SendByte(address)) return kBusHandshakeTimeout;
  int value = 0;
  for (int n = 0; n < 8; ++n) {
    const int bit = t.Read();
    if (bit == kBusBitTimeout) return kBusHandshakeTimeout;
    if (bit == 1) value = SetBit(static_cast<uint8_t>(value), n);
  }
  t.Stop();
  return confirmation == 1 ? value : kBusNotConfirmed;
}

// The confirmation bit is only waited for: a device that handshakes without confirming its
// number still completes the write.
int DeviceBus::SetSramDevice(int device, int address, int value, int poll_limit) {
  if (!SendBusBit(kWriteCellCode, 0, true, false, true, poll_limit)) return kBusNoAnswer;
  Transaction t(*this, poll_limit);
  if (!t.SendBits(kWriteCellCode, 1, 5) || !t.SendByte(device)) return kBusHandshakeTimeout;
  if (t.Read() == kBusBitTimeout) return kBusHandshakeTimeout;
  t.Read();  // turn-around
  if (!t.SendByte(address) || !t.SendByte(value)) return kBusHandshakeTimeout;
  t.Stop();
  return kBusWritten;
}

}  // namespace zorvik
