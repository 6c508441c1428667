// Discovery as both device dialogs show it: the devices found on the bus listed in a list box,
// and a message when nothing answers the probe.
#pragma once

#include <windows.h>

#include <string>

#include "common/text_grid.h"
#include "controller/core/devices/device_commands.h"

namespace zorvik {

class DeviceLister {
 public:
  // `site_address`: the product's web site, named in the message for an absent bus.
  DeviceLister(DeviceBus& bus, std::wstring site_address)
      : bus_(bus), site_address_(std::move(site_address)) {}

  // Empties the list box `list` of `dialog` and lists the found devices, named from `names`;
  // the dialog is repainted before the long part of the scan. When nothing answers, shows the
  // message (owned by `dialog`) and lists nothing: "no devices found", or, when the port is
  // out of reach, what to install. The result's devices are in list order.
  DeviceScan List(HWND dialog, int list, const TextGrid& names) const;

 private:
  DeviceBus& bus_;
  std::wstring site_address_;
};

}  // namespace zorvik
