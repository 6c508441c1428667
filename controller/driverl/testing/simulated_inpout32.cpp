// inpout32.dll for the end-to-end tests, put beside DriverL.dll as a user puts InpOut32's: its
// three exports, answering as a bus of simulated devices (simulated_devices.h).
//
//   ZORVIK_TEST_INPOUT_DRIVER=closed   its driver did not open (not installed, no rights)
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "controller/driverl/testing/simulated_devices.h"

extern "C" short __stdcall Inp32(short port) { return SimulatedInp(port); }

extern "C" void __stdcall Out32(short port, short data) { SimulatedOut(port, data); }

extern "C" BOOL __stdcall IsInpOutDriverOpen() {
  const char* driver = std::getenv("ZORVIK_TEST_INPOUT_DRIVER");
  return !(driver && std::strcmp(driver, "closed") == 0);
}
