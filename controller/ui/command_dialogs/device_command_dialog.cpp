/*
 * Implements the device-command dialog. Each showing clears the last scan and disables the command
 * list and OK. It then posts itself a message, so the scan runs once the dialog is on screen. The
 * scan fills the list box through the lister, and the chosen row of that list picks the device
 * from the scan's results by index. Choosing a row enables the command list and OK, and loads the
 * switch actions only for a switch. Ask reads the chosen device's number and type and the
 * command's row.
 */
#include "controller/ui/command_dialogs/device_command_dialog.h"

#include <utility>

#include "common/commands/dialog_lists.h"
#include "controller/ui/command_dialogs/device_command_res.h"

namespace zorvik {
namespace {

// Posted when the dialog shows: the scan runs once the dialog is on the screen.
constexpr UINT kScanDevices = WM_APP + 1;

}  // namespace

DeviceCommandDialog::DeviceCommandDialog(DeviceLister lister,
                                         std::function<const TextGrid&()> names)
    : ParameterDialog(IDD_DEVICE_COMMAND, kClassName, false),
      lister_(std::move(lister)),
      names_(std::move(names)) {}

void DeviceCommandDialog::OnShow() {
  found_.clear();
  SendDlgItemMessageW(hwnd(), IDC_DEVICE_LIST, LB_RESETCONTENT, 0, 0);
  EnableControl(IDC_DEVICE_COMMAND, false);
  // Until a device is chosen, the command list holds a single placeholder row, which is selected.
  SetComboItems(IDC_DEVICE_COMMAND, {kNoCommand}, 0);
  EnableControl(IDOK, false);
  // The scan is posted rather than run here, so the dialog is shown before the scan starts.
  PostMessageW(hwnd(), kScanDevices, 0, 0);
}

void DeviceCommandDialog::Scan() {
  // The static empty grid keeps the reference valid when no names getter was given.
  static const TextGrid no_names;
  found_ = lister_.List(hwnd(), IDC_DEVICE_LIST, names_ ? names_() : no_names).devices;
}

const FoundDevice* DeviceCommandDialog::ChosenDevice() const {
  const int chosen = ListSelection(IDC_DEVICE_LIST);
  // No selection (-1) and any row beyond the found devices both give null.
  if (chosen < 0 || chosen >= static_cast<int>(found_.size())) return nullptr;
  return &found_[chosen];
}

// A switch offers its three commands; another type keeps the rows the list has.
void DeviceCommandDialog::OnDeviceChosen() {
  const FoundDevice* device = ChosenDevice();
  if (!device) return;
  EnableControl(IDC_DEVICE_COMMAND, true);
  if (device->type_text == kSwitchDeviceType) {
    SetComboItems(IDC_DEVICE_COMMAND,
                  std::vector<std::wstring>(kSwitchActionNames.begin(), kSwitchActionNames.end()),
                  0);
  } else {
    // For any other type the list keeps its current rows, and the choice moves to the first row.
    SendDlgItemMessageW(hwnd(), IDC_DEVICE_COMMAND, CB_SETCURSEL, 0, 0);
  }
  EnableControl(IDOK, true);
}

bool DeviceCommandDialog::OnCommand(int control, int notification) {
  if (control != IDC_DEVICE_LIST || notification != LBN_SELCHANGE) return false;
  OnDeviceChosen();
  return true;
}

// OK is refused while no device is chosen.
bool DeviceCommandDialog::OnOK() { return ChosenDevice() != nullptr; }

INT_PTR DeviceCommandDialog::OnMessage(UINT message, WPARAM, LPARAM) {
  if (message != kScanDevices) return FALSE;
  if (visible()) Scan();  // not for a dialog closed before the scan came
  return TRUE;
}

std::optional<DeviceValues> DeviceCommandDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  DeviceValues values{.timing = Timing()};
  if (const FoundDevice* device = ChosenDevice()) {
    values.device_number = device->number;
    values.device_type = device->type_text;
    // A command list with no choice (-1) is stored as row 0.
    values.device_command = std::max(ComboSelection(IDC_DEVICE_COMMAND), 0);
  }
  return values;
}

}  // namespace zorvik
