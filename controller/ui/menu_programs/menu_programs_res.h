// Resource and control IDs of the menu program list window and its program dialog (3000-3999).
#pragma once

// The program dialog TKV_OPENPROGRAMM.
#define IDD_OPEN_PROGRAM 3000
#define IDC_PROGRAM_PATH_LABEL 3001
#define IDC_PROGRAM_PATH 3002
#define IDC_BROWSE_PROGRAM 3003
#define IDC_PROGRAM_NAME_LABEL 3004
#define IDC_PROGRAM_NAME 3005

// The window TKV_MENUPROGRAM and its context menu.
#define IDD_MENU_PROGRAMS 3099
#define IDC_PROGRAM_GRID 3100
#define IDC_ADD_PROGRAM 3101
#define IDR_PROGRAM_GRID_MENU 3110
#define IDM_DELETE_PROGRAM 3111
