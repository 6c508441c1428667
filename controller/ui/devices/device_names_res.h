// Templates and control IDs of the device-naming window and its name prompt (7500-7599).
#pragma once

// TKV_NAME_DEV
#define IDD_DEVICE_NAMES 7500
#define IDC_NAMES_HINT1 7501
#define IDC_NAMES_HINT2 7502
#define IDC_FOUND_LABEL 7503
#define IDC_FOUND_DEVICES 7504  // ListBox1
#define IDC_NUMBER_HEADING 7505
#define IDC_NAME_HEADING 7506
#define IDC_NAME_GRID 7507  // StringGrid1
#define IDC_ASSIGN_NAME 7508
#define IDC_DELETE_NAMES 7509

// TImya
#define IDD_NAME_PROMPT 7550
#define IDC_NAME_PROMPT_LABEL 7551
#define IDC_NAME_EDIT 7552  // Edit1
