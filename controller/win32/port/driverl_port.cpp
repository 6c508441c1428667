/*
 * Passes PortIo and BusAccessControl calls straight to DriverL's exports: ports are narrowed to
 * short, reads keep only the low byte, and access codes are cast to BusAccess.
 */
#include "controller/win32/port/driverl_port.h"

#include "controller/driverl/driverl.h"

namespace zorvik {

uint8_t DriverLPort::Read(uint16_t port) {
  return static_cast<uint8_t>(Inp32(static_cast<short>(port)) & 0xFF);
}

void DriverLPort::Write(uint16_t port, uint8_t value) {
  Out32(static_cast<short>(port), static_cast<short>(value));
}

BusAccess DriverLPort::Access() { return static_cast<BusAccess>(GetBusAccess()); }

BusAccess DriverLPort::UseSerialAdapter(const std::wstring& port) {
  return static_cast<BusAccess>(SetSerialAdapter(port.c_str()));
}

}  // namespace zorvik
