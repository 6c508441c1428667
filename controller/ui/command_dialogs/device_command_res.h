// Template and control IDs of the device-command dialog (7600-7699); the group "Общие" is in
// parameter_dialog_res.h.
#pragma once

#include "controller/ui/command_dialogs/parameter_dialog_res.h"

#define IDD_DEVICE_COMMAND 7600  // TKV_DEVICE_CMD
#define IDC_SPECIAL_GROUP 7601
#define IDC_DEVICE_HINT 7602
#define IDC_DEVICE_LIST_LABEL 7603
#define IDC_DEVICE_LIST 7604  // ListBox1
#define IDC_DEVICE_COMMAND_LABEL 7605
#define IDC_DEVICE_COMMAND 7606  // ComboBox2
