// The device bus's port access through DriverL.dll, bound when the program loads, and the way
// DriverL reaches the bus.
#pragma once

#include "controller/core/devices/bus_access.h"
#include "controller/core/devices/port_io.h"

namespace zorvik {

class DriverLPort : public PortIo, public BusAccessControl {
 public:
  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;
  BusAccess Access() override;
  BusAccess UseSerialAdapter(const std::wstring& port) override;
};

}  // namespace zorvik
