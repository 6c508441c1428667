// DriverL.dll for the end-to-end tests: the same exports, answering as a bus of simulated
// devices (simulated_devices.h). It says it reaches the parallel port directly, or a serial
// adapter once the controller names a serial port, which shows that the setting reached it.
#include "controller/core/devices/bus_access.h"
#include "controller/core/devices/serial_bus_port.h"
#include "controller/driverl/driverl.h"
#include "controller/driverl/testing/simulated_devices.h"

namespace {
zorvik::BusAccess g_access = zorvik::BusAccess::kDirectPort;
}  // namespace

extern "C" short __stdcall Inp32(short port) { return SimulatedInp(port); }

extern "C" void __stdcall Out32(short port, short data) { SimulatedOut(port, data); }

extern "C" int __stdcall GetBusAccess() { return static_cast<int>(g_access); }

extern "C" int __stdcall SetSerialAdapter(const wchar_t* port) {
  g_access = zorvik::SerialPortPath(port ? port : L"").empty() ? zorvik::BusAccess::kDirectPort
                                                               : zorvik::BusAccess::kSerialAdapter;
  return GetBusAccess();
}
