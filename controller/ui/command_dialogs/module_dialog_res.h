// Template and control IDs of the module dialog TKV_MODULE (6800-6899); the delay list and the
// repeat box are the shared ones of parameter_dialog_res.h.
#pragma once

#include "controller/ui/command_dialogs/parameter_dialog_res.h"

#define IDD_MODULE_COMMAND 6800  // TKV_MODULE

#define IDC_MODULE_INFO_GROUP 6810
#define IDC_APPLICATION_LABEL 6811
#define IDC_APPLICATION 6812  // Label3
#define IDC_AUTHOR_LABEL 6813
#define IDC_AUTHOR 6814  // Label7
#define IDC_VERSION_LABEL 6815
#define IDC_VERSION 6816  // Label8
#define IDC_COMMAND_COUNT_LABEL 6817
#define IDC_COMMAND_COUNT 6818  // Label10
#define IDC_MODULE_FILE_LABEL 6819
#define IDC_MODULE_FILE 6820  // Label12
#define IDC_MODULE_ICON 6821  // Image1
#define IDC_MODULE_COMMAND_LABEL 6822
#define IDC_MODULE_COMMAND 6823  // ComboBox2
#define IDC_SHOW_COMMAND_INFO 6824  // CheckBox2
