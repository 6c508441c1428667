// The device bus's port access through DriverL.dll, bound when the program loads.
#pragma once

#include "controller/core/devices/port_io.h"

namespace zorvik {

class DriverLPort : public PortIo {
 public:
  uint8_t Read(uint16_t port) override;
  void Write(uint16_t port, uint8_t value) override;
};

}  // namespace zorvik
