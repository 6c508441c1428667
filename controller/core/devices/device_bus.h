// The handshaked serial bus to the devices on the parallel port: one byte cell of one device
// is read or written per transaction. Every wait is a count of status reads, never a time, so
// the devices set the pace; a transaction blocks the caller until it ends.
#pragma once

#include <cstdint>

#include "controller/core/devices/port_io.h"

namespace zorvik {

// Results of ReadSramDevice (a cell value 0..255 otherwise) and SetSramDevice.
inline constexpr int kBusWritten = 1;            // the write transaction completed
inline constexpr int kBusNoAnswer = -1;          // nothing answered the start bit
inline constexpr int kBusHandshakeTimeout = -2;  // a handshake timed out mid-transaction
inline constexpr int kBusNotConfirmed = -3;      // the addressed device did not confirm
inline constexpr int kBusConfirmTimeout = -5;    // the confirmation bit timed out (reads only)

// ReadBusBit's answer when the acknowledge did not come in time.
inline constexpr int kBusBitTimeout = 2;

// Transaction codes, sent as 6 bits, least significant first.
inline constexpr uint8_t kReadCellCode = 4;
inline constexpr uint8_t kWriteCellCode = 3;

class DeviceBus {
 public:
  explicit DeviceBus(PortIo& port) : port_(port) {}

  // Sends bit `n` of `value` and waits for the acknowledge line to show `expect_ack`. A start
  // bit is framed by the frame line going low and back high. True when the acknowledge came
  // before the last of `poll_limit` status reads.
  bool SendBusBit(uint8_t value, int n, bool start_bit, bool expect_ack, bool clock_high,
                  int poll_limit);
  // Lets the device send one bit: 0 or 1, or kBusBitTimeout.
  int ReadBusBit(bool expect_ack, bool clock_high, int poll_limit);

  // Only the low 8 bits of `device`, `address` and `value` go onto the bus.
  int ReadSramDevice(int device, int address, int poll_limit);
  int SetSramDevice(int device, int address, int value, int poll_limit);

  BusAccess Access() { return port_.Access(); }

 private:
  void WriteLevels(bool frame, bool data_out, bool clock_high);
  bool WaitForAck(bool expect_ack, int poll_limit);
  uint8_t StatusLevels();

  PortIo& port_;
};

}  // namespace zorvik
