// The device-command dialog over a bus of simulated devices, on the Wine display: what it
// offers for a device of an unknown type, how it refuses "Ок" without a device, and what
// Cancel leaves.
#include "controller/ui/command_dialogs/device_command_dialog.h"

#include <gtest/gtest.h>

#include "controller/core/testing/simulated_bus.h"
#include "controller/ui/command_dialogs/device_command_res.h"
#include "controller/ui/command_dialogs/tests/general_dialogs_driver.h"

namespace zorvik {
namespace {

using namespace dialog_driver;

// Waits for the list to fill, then copies each row into a zeroed buffer. The wait's result is
// ignored, so a list that stays empty gives an empty vector.
std::vector<std::wstring> FoundRows(HWND dialog) {
  std::vector<std::wstring> rows;
  const HWND list = GetDlgItem(dialog, IDC_DEVICE_LIST);
  WaitFor([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) > 0; });
  for (LRESULT row = 0; row < SendMessageW(list, LB_GETCOUNT, 0, 0); ++row) {
    wchar_t text[256] = {};
    SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    rows.emplace_back(text);
  }
  return rows;
}

// A click on a row of the device list, as the list tells its dialog.
void ChooseDevice(HWND dialog, int row) {
  const HWND list = GetDlgItem(dialog, IDC_DEVICE_LIST);
  // LB_SETCURSEL does not notify the parent, so the selection change is sent to the dialog by
  // hand.
  SendMessageW(list, LB_SETCURSEL, row, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_DEVICE_LIST, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

class DeviceCommandDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first argument is the number the dialog returns for the device; the next two make up its
    // type string, "10/1" and "12/0".
    devices_.ConnectDevice(3, 10, 1, 1);
    devices_.ConnectDevice(5, 12, 0, 0);
    // Created once per test and owned by owner_; each DriveModal shows the same dialog again
    // through Ask.
    ASSERT_TRUE(dialog_.Create(owner_.hwnd()));
  }

  SimulatedBus devices_;
  // The members are built in declaration order, so devices_, bus_ and names_ exist before dialog_
  // takes them.
  DeviceBus bus_{devices_};
  TextGrid names_{2, 1};
  // The lambda returns names_ by reference, so the dialog reads the fixture's grid each time it
  // calls it.
  DeviceCommandDialog dialog_{DeviceLister(bus_, L"https://site/"),
                              [this]() -> const TextGrid& { return names_; }};
  OwnerWindow owner_;
};

// Device 5 is listed as unrecognised. Choosing it enables the command list with only "NO_CMD", and
// that row comes back as command 0.
TEST_F(DeviceCommandDialogTest, AnUnknownTypeKeepsNoCommandAndOkWaitsForADevice) {
  const auto values = DriveModal(
      DeviceCommandDialog::kClassName, [&] { return dialog_.Ask(); },
      [&](HWND shown) {
        EXPECT_EQ(FoundRows(shown), (std::vector<std::wstring>{L"3  Выключатель вкл",
                                                               L"5  Уст-во не опознано выкл"}));
        EXPECT_EQ(WindowTextOf(shown), L"");
        EXPECT_TRUE(GetWindowLongW(shown, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
        ExpectTextsFit(shown);
        // Enter with no device chosen leaves the dialog open.
        PostMessageW(shown, WM_COMMAND, IDOK, 0);
        // There is no state change to wait for here, so the script sleeps and then checks that the
        // dialog is still shown.
        Sleep(300);
        EXPECT_TRUE(IsWindowVisible(shown));
        Choose(shown, IDC_DELAY, 7);
        Click(shown, IDC_REPEAT);
        ChooseDevice(shown, 1);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(shown, IDC_DEVICE_COMMAND)));
        EXPECT_EQ(Rows(shown, IDC_DEVICE_COMMAND), std::vector<std::wstring>{L"NO_CMD"});
        EXPECT_EQ(Chosen(shown, IDC_DEVICE_COMMAND), 0);
        PauseForScreenshot("dialog_TKV_DEVICE_CMD_unknown_type");
        Press(shown, IDOK);
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->device_number, 5);
  // The type comes back as the pair of numbers given to ConnectDevice.
  EXPECT_EQ(values->device_type, L"12/0");
  EXPECT_EQ(values->device_command, 0);
  EXPECT_EQ(values->timing.delay, 7);
  EXPECT_TRUE(values->timing.repeat);
}

// Choices made and then cancelled must not carry over: the next opening shows delay 0 and only
// "NO_CMD" until a device is chosen.
TEST_F(DeviceCommandDialogTest, CancelLeavesTheSharedGroupAsItWas) {
  const auto cancelled = DriveModal(
      DeviceCommandDialog::kClassName, [&] { return dialog_.Ask(); },
      [&](HWND shown) {
        // Called only for its wait until the device list is filled.
        FoundRows(shown);
        Choose(shown, IDC_DELAY, 9);
        ChooseDevice(shown, 0);
        // Device 3 offers more than one command, since row 2 is confirmed later and comes back as
        // command 2.
        Choose(shown, IDC_DEVICE_COMMAND, 2);
        Press(shown, IDCANCEL);
      });
  EXPECT_FALSE(cancelled.has_value());
  const auto values = DriveModal(
      DeviceCommandDialog::kClassName, [&] { return dialog_.Ask(); },
      [&](HWND shown) {
        FoundRows(shown);
        EXPECT_EQ(Chosen(shown, IDC_DELAY), 0);
        EXPECT_EQ(Rows(shown, IDC_DEVICE_COMMAND), std::vector<std::wstring>{L"NO_CMD"});
        ChooseDevice(shown, 0);
        Choose(shown, IDC_DEVICE_COMMAND, 2);
        Press(shown, IDOK);
      });
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ(values->device_number, 3);
  EXPECT_EQ(values->device_type, L"10/1");
  EXPECT_EQ(values->device_command, 2);
  EXPECT_EQ(values->timing.delay, 0);
}

}  // namespace
}  // namespace zorvik
