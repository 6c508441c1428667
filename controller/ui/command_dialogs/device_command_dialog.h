// TKV_DEVICE_CMD (kind -1): a command to a device on the parallel port. Every showing scans the
// bus; the user picks a found device and, for a switch, what to send it. "Ок" is enabled only
// while a device is chosen, since the command's values come from it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/text_grid.h"
#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"
#include "controller/ui/devices/device_list.h"

namespace zorvik {

class DeviceCommandDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_DEVICE_CMD";
  // The row the command list shows until a switch is chosen.
  static constexpr wchar_t kNoCommand[] = L"NO_CMD";

  // `names`: the user's device names, read at every scan.
  DeviceCommandDialog(DeviceLister lister, std::function<const TextGrid&()> names);

  // On "Ок" the chosen device's number and type text and the command's row; nothing on Cancel.
  std::optional<DeviceValues> Ask();

 protected:
  void OnShow() override;
  bool OnCommand(int control, int notification) override;
  bool OnOK() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Scan();
  void OnDeviceChosen();
  const FoundDevice* ChosenDevice() const;

  DeviceLister lister_;
  std::function<const TextGrid&()> names_;
  std::vector<FoundDevice> found_;
};

}  // namespace zorvik
