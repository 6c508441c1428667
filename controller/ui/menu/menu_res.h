// Identifiers of the on-screen menu window (range 9000-9999).
#pragma once

#define IDC_MENU_LINE1 9001  // Label1 to Label5: the five item lines
#define IDC_MENU_LINE2 9002
#define IDC_MENU_LINE3 9003
#define IDC_MENU_LINE4 9004
#define IDC_MENU_LINE5 9005
#define IDC_MENU_TITLE 9006               // RxLabel7
#define IDC_MENU_PROMPT 9007              // RxLabel6
#define IDC_MENU_SEPARATOR 9008           // RxLabel5
#define IDC_MENU_HINT_UP 9009             // RxLabel1
#define IDC_MENU_HINT_DOWN 9010           // RxLabel2
#define IDC_MENU_HINT_MIDDLE_TOP 9011     // RxLabel3
#define IDC_MENU_HINT_MIDDLE_BOTTOM 9012  // RxLabel4
#define IDC_MENU_HINT_RIGHT_TOP 9013      // RxLabel9
#define IDC_MENU_HINT_RIGHT_BOTTOM 9014   // RxLabel8
