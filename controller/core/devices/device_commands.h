// Device names, the device commands of button scenarios, and the discovery of the devices
// on the bus.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/device_names.h"
#include "common/text_grid.h"
#include "controller/core/devices/device_bus.h"
#include "controller/core/devices/device_cells.h"

namespace zorvik {

inline constexpr std::wstring_view kDeviceOnText = L"вкл";
inline constexpr std::wstring_view kDeviceOffText = L"выкл";

// The commands of a switch, by their index in a device command.
enum DeviceCommandIndex { kToggleSwitch = 0, kSwitchOn = 1, kSwitchOff = 2 };

// "type/subtype" in decimal, e.g. "10/1".
std::wstring DeviceTypeText(int type, int subtype);

// How a found device is listed: "N  name state".
std::wstring DeviceLine(int number, std::wstring_view name, std::wstring_view state_text);

// Performs a switch command on a device; other types, other indexes and device numbers
// outside 1..255 do nothing. Bus results are not reported.
void RunDeviceCommand(DeviceBus& bus, int device, int index, std::wstring_view type_text);

struct FoundDevice {
  int number = 0;
  std::wstring type_text;
  std::wstring state_text;  // "вкл" or "выкл"
  std::wstring line;        // DeviceLine with the device's name
};

struct DeviceScan {
  // How the port was reached; without a way the caller tells the user what to install.
  BusAccess access = BusAccess::kDirectPort;
  // False when nothing answered the probe: the caller tells the user no devices are connected
  // (or, when the port is out of reach, what to install).
  bool bus_answered = false;
  std::vector<FoundDevice> devices;  // in device-number order
};

// Probes the bus (unless the port is out of reach), then lists every device 1..255 that
// reports its presence. `let_repaint` runs once after a successful probe, before the long part
// of the scan, so the caller can process pending window messages.
DeviceScan ScanDevices(DeviceBus& bus, const TextGrid& names,
                       const std::function<void()>& let_repaint);

// What the discovery dialogs show when the probe finds no bus.
inline constexpr std::wstring_view kNoDevicesCaption = L"Менеджер устройств! ";
std::wstring NoDevicesMessage(std::wstring_view site_address);

}  // namespace zorvik
