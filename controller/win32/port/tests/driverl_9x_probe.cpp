// Started by the DriverL test with Wine told to report Windows 98 to this program: DriverL
// then tries the in and out instructions, which Wine refuses, and must answer as an idle bus
// instead of ending the process. Exit codes: 0 as expected, 1 wrong results, 2 not run as 9x.
#include <windows.h>

#include "controller/core/devices/device_bus.h"
#include "controller/core/devices/device_cells.h"
#include "controller/win32/port/driverl_port.h"

int main() {
  if ((GetVersion() & 0x80000000u) == 0) return 2;
  zorvik::DriverLPort port;
  zorvik::DeviceBus bus(port);
  const bool idle = port.Read(zorvik::kStatusPort) == 0x7F &&
                    bus.ReadSramDevice(1, zorvik::kPresenceCell, zorvik::kPresencePollLimit) ==
                        zorvik::kBusNoAnswer &&
                    bus.SetSramDevice(1, zorvik::kSwitchStateCell, 1, zorvik::kCommandPollLimit) ==
                        zorvik::kBusNoAnswer;
  return idle ? 0 : 1;
}
