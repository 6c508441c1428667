#include "controller/ui/devices/device_list.h"

#include "common/ui/win32_notices.h"

namespace zorvik {

DeviceScan DeviceLister::List(HWND dialog, int list, const TextGrid& names) const {
  const HWND box = GetDlgItem(dialog, list);
  SendMessageW(box, LB_RESETCONTENT, 0, 0);
  // Painting now, rather than pumping messages, shows the emptied list without letting
  // another command of the user in while the scan runs.
  const auto repaint = [dialog] {
    RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  };
  DeviceScan scan = ScanDevices(bus_, names, repaint);
  if (!scan.bus_answered) {
    // Without a way to the port, what to install rather than "no devices".
    const std::wstring text =
        ReachesBus(scan.access) ? NoDevicesMessage(site_address_) : NoPortMessage(scan.access);
    ShowNotice(dialog, {text, std::wstring(kNoDevicesCaption), NoticeIcon::kInformation},
               NoticeButtons::kOk);
    return scan;
  }
  for (const FoundDevice& device : scan.devices) {
    SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(device.line.c_str()));
  }
  return scan;
}

}  // namespace zorvik
