// Byte access to the registers of the first parallel port, which carries the device bus.
// One Win32 implementation (through DriverL.dll); tests play the devices behind a fake.
#pragma once

#include <cstdint>

#include "controller/core/devices/bus_access.h"

namespace zorvik {

// Registers of the first parallel port (base 0x378); the data register is not used.
inline constexpr uint16_t kStatusPort = 0x379;   // 889
inline constexpr uint16_t kControlPort = 0x37A;  // 890

// The bus's lines as bits of the levels (pin voltages) of those registers. Control: frame,
// data-out, clock (bit 3, pin 17, stays low). Status: data-in, acknowledge.
inline constexpr int kFrameBit = 0;
inline constexpr int kDataOutBit = 1;
inline constexpr int kClockBit = 2;
inline constexpr int kDataInBit = 3;
inline constexpr int kAckBit = 4;

class PortIo {
 public:
  virtual ~PortIo() = default;
  virtual uint8_t Read(uint16_t port) = 0;
  virtual void Write(uint16_t port, uint8_t value) = 0;
  // How the port is reached. Without a way (no driver, no adapter) reads show an idle bus, and
  // the user must be told what to install rather than that no device answered.
  virtual BusAccess Access() { return BusAccess::kDirectPort; }
};

}  // namespace zorvik
