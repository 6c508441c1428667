/*
 * Builds the text shown for devices, runs switch commands on one device, and scans the bus for
 * every device that reports its presence. ScanDevices first checks the access way, then probes
 * device 1's presence cell, calls let_repaint once, reads the presence cell of each number from 1
 * to 255, and describes each present one with three more reads (type, subtype, switch state).
 * RunDeviceCommand reads and writes only the switch-state cell, with the longer command poll
 * limit. NoDevicesMessage gives the text shown when the probe gets no answer.
 */
#include "controller/core/devices/device_commands.h"

#include "controller/core/devices/device_cells.h"

namespace zorvik {

std::wstring DeviceTypeText(int type, int subtype) {
  return std::to_wstring(type) + L"/" + std::to_wstring(subtype);
}

std::wstring DeviceLine(int number, std::wstring_view name, std::wstring_view state_text) {
  std::wstring line = std::to_wstring(number) + L"  ";
  line += name;
  line += L" ";
  line += state_text;
  return line;
}

void RunDeviceCommand(DeviceBus& bus, int device, int index, std::wstring_view type_text) {
  // The type text is compared whole, so a device listed as another type (for example "12/0") gets
  // no transaction at all.
  if (type_text != kSwitchDeviceType) return;
  // Other numbers would reach another device once cut to the 8 bits the bus carries.
  if (device < kFirstDevice || device > kLastDevice) return;
  auto write_state = [&](int state) {
    bus.SetSramDevice(device, kSwitchStateCell, state, kCommandPollLimit);
  };
  switch (index) {
    case kToggleSwitch: {
      // A toggle writes only after it reads exactly 0 or 1. Any other result, such as a state of 5
      // or a failure code, writes nothing.
      const int state = bus.ReadSramDevice(device, kSwitchStateCell, kCommandPollLimit);
      if (state == 0) write_state(1);
      if (state == 1) write_state(0);
      break;
    }
    case kSwitchOn:
      write_state(1);
      break;
    case kSwitchOff:
      write_state(0);
      break;
    default:
      break;
  }
}

namespace {

FoundDevice DescribeDevice(DeviceBus& bus, int number, const TextGrid& names) {
  FoundDevice found;
  found.number = number;
  const int type = bus.ReadSramDevice(number, kTypeCell, kDiscoveryPollLimit);
  const int subtype = bus.ReadSramDevice(number, kSubtypeCell, kDiscoveryPollLimit);
  found.type_text = DeviceTypeText(type, subtype);
  const int state = bus.ReadSramDevice(number, kSwitchStateCell, kDiscoveryPollLimit);
  // Any nonzero result counts as on. This includes the failure code of a state read cut short by a
  // dying bus.
  found.state_text = state == 0 ? kDeviceOffText : kDeviceOnText;
  const std::wstring number_text = std::to_wstring(number);
  found.line =
      DeviceLine(number, DeviceName(found.type_text, number_text, names), found.state_text);
  return found;
}

}  // namespace

DeviceScan ScanDevices(DeviceBus& bus, const TextGrid& names,
                       const std::function<void()>& let_repaint) {
  DeviceScan scan;
  scan.access = bus.Access();
  // kBusNoAnswer means that not even the start bit got a handshake. If device 1 is missing but
  // another device is present, the read is only not confirmed, so the scan goes on.
  if (!ReachesBus(scan.access) ||
      bus.ReadSramDevice(kFirstDevice, kPresenceCell, kPresencePollLimit) == kBusNoAnswer) {
    return scan;
  }
  scan.bus_answered = true;
  if (let_repaint) let_repaint();
  for (int number = kFirstDevice; number <= kLastDevice; ++number) {
    // Numbers with no device are not confirmed and are skipped here too, as are devices whose
    // presence cell holds 0.
    if (bus.ReadSramDevice(number, kPresenceCell, kPresencePollLimit) <= 0) continue;
    scan.devices.push_back(DescribeDevice(bus, number, names));
  }
  return scan;
}

std::wstring NoDevicesMessage(std::wstring_view site_address) {
  std::wstring text =
      L"Извините, но подключенных устройств обнаружено не было. Подробно об устройствах в "
      L"справке или на сайте ";
  text += site_address;
  text += L" программы";
  return text;
}

}  // namespace zorvik
