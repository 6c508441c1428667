// Identifiers of the on-screen menu window (range 6000-6999).
#pragma once

#define IDC_MENU_LINE1 6001  // Label1 to Label5: the five item lines
#define IDC_MENU_LINE2 6002
#define IDC_MENU_LINE3 6003
#define IDC_MENU_LINE4 6004
#define IDC_MENU_LINE5 6005
#define IDC_MENU_TITLE 6006               // RxLabel7
#define IDC_MENU_PROMPT 6007              // RxLabel6
#define IDC_MENU_SEPARATOR 6008           // RxLabel5
#define IDC_MENU_HINT_UP 6009             // RxLabel1
#define IDC_MENU_HINT_DOWN 6010           // RxLabel2
#define IDC_MENU_HINT_MIDDLE_TOP 6011     // RxLabel3
#define IDC_MENU_HINT_MIDDLE_BOTTOM 6012  // RxLabel4
#define IDC_MENU_HINT_RIGHT_TOP 6013      // RxLabel9
#define IDC_MENU_HINT_RIGHT_BOTTOM 6014   // RxLabel8
