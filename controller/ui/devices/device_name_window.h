// The window TKV_NAME_DEV, "Назначение имени для блоков ": the devices found on the bus and the
// user's name table. A found device gets a name through the prompt TImya; chosen rows of the
// table are deleted. Made once, shown modally from the main window's settings page; it edits
// the table it is given and returns it, and the program stores it.
#pragma once

#include <functional>
#include <vector>

#include "common/text_grid.h"
#include "common/ui/window.h"
#include "common/win32/unique_handle.h"
#include "controller/ui/devices/device_list.h"
#include "controller/ui/devices/name_prompt_dialog.h"

namespace zorvik {

class DeviceNameWindow : public ModalDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_NAME_DEV";
  static constexpr int kWidth = 700;
  static constexpr int kHeight = 414;
  // Pressing in this strip drags the window.
  static constexpr int kDragStripHeight = 35;
  static constexpr int kNumberColumnWidth = 51;
  static constexpr int kNameColumnWidth = 315;

  explicit DeviceNameWindow(DeviceLister lister);
  ~DeviceNameWindow() override;

  // Shows the window (made ahead by Create, or now without an owner) with `names` and returns
  // the table as the user left it. Every change is kept: the window has no cancel. `on_change`
  // gets the table after each change, so that the program can save it while the window stays
  // open.
  TextGrid ShowModal(TextGrid names, std::function<void(const TextGrid&)> on_change = nullptr);

 protected:
  bool OnInit() override;
  void OnShow() override;
  bool OnCommand(int control, int notification) override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Scans the bus again and chooses row `row` of the found devices (the last when fewer).
  void Rescan(int row);
  void FillGrid();
  void AssignName();
  void DeleteChosenRows();
  void Paint();

  DeviceLister lister_;
  TextGrid names_;
  std::function<void(const TextGrid&)> on_change_;
  std::vector<FoundDevice> found_;
  NamePromptDialog prompt_;
  HWND grid_ = nullptr;
  UniqueFont title_font_;
  UniqueBrush body_brush_;
};

}  // namespace zorvik
