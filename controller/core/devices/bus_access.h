// How DriverL.dll reaches the device bus, and what the program tells the user about it. Windows
// of the NT family lets a program touch port registers only through a kernel driver, so DriverL
// uses the InpOut32 driver where the user has installed it, or drives the bus through the modem
// lines of a serial port (a USB adapter) that the settings name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The numbers DriverL's GetBusAccess answers with.
enum class BusAccess : int {
  kNone = 0,             // no way to the port: reads show an idle bus
  kDirectPort = 1,       // Windows 9x: the port instructions themselves
  kInpOut32 = 2,         // the parallel port through the InpOut32 driver
  kSerialAdapter = 3,    // the modem lines of a serial port
  kInpOut32Closed = 4,   // inpout32.dll is there but its driver did not open: no way either
};

// True when the bus can be reached at all.
bool ReachesBus(BusAccess access);

// The settings window's line: which way DriverL uses. `serial_port` is the DevPort setting;
// when it names a port that DriverL could not open, the line says so first.
std::wstring BusAccessText(BusAccess access, std::wstring_view serial_port);

// What the device dialogs show instead of "no devices found" when the port is out of reach,
// and the lines of the menu's device page for the same case.
std::wstring NoPortMessage(BusAccess access);
std::vector<std::wstring> NoPortMenuLines(BusAccess access);

// Which way DriverL uses, and the serial port it should drive the bus through.
class BusAccessControl {
 public:
  virtual ~BusAccessControl() = default;
  virtual BusAccess Access() = 0;
  // `port` as the DevPort setting holds it ("COM3"; empty: the parallel port). DriverL chooses
  // its way again (so an InpOut32 installed meanwhile is found) and answers with it.
  virtual BusAccess UseSerialAdapter(const std::wstring& port) = 0;
};

}  // namespace zorvik
