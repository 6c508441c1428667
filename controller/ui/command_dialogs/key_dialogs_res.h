// Resource and control IDs of the key combination dialog TKV_EMULKEY, the application window
// dialog TKV_APPRAB, the cursor position dialog TKV_SETCUR and its number dialog TSetINT
// (6000-6799). The shared group "Общие" keeps the IDs of parameter_dialog_res.h.
#pragma once

#define IDD_KEY_COMBINATION 6000
#define IDD_APPLICATION_WINDOW 6001
#define IDD_CURSOR_POSITION 6002
#define IDD_NUMBER_ENTRY 6003

// The window picker, with the same IDs in TKV_EMULKEY and TKV_APPRAB.
#define IDC_SPECIAL_GROUP 6010
#define IDC_PICK_HINT1 6011
#define IDC_PICK_HINT2 6012
#define IDC_PICK_HINT3 6013
#define IDC_WINDOW_CAPTION_LABEL 6014
#define IDC_WINDOW_CAPTION 6015  // E_Capt
#define IDC_WINDOW_CLASS_LABEL 6016
#define IDC_WINDOW_CLASS 6017  // E_Class
#define IDC_COMMAND_NAME_LABEL 6018
#define IDC_WINDOW_UPPER_TEXT_LABEL 6019
#define IDC_WINDOW_UPPER_TEXT 6020  // E_Name
#define IDC_WINDOW_LOWER_TEXT_LABEL 6021
#define IDC_WINDOW_LOWER_TEXT 6022  // E_NAME2
#define IDC_SEARCH_GROUP 6023
#define IDC_SEARCH_HINT1 6024
#define IDC_SEARCH_HINT2 6025
#define IDC_SEARCH_HINT3 6026
#define IDC_PLAIN_SEARCH 6027  // RadioButton3
#define IDC_SKIN_SEARCH 6028   // RadioButton4

// The key part of TKV_EMULKEY.
#define IDC_ALT 6040    // CheckBox2
#define IDC_ZIVA 6041   // CheckBox3
#define IDC_SHIFT 6042  // CheckBox4
#define IDC_PLUS_LABEL 6043
#define IDC_KEY_FIELD 6044      // Edit1
#define IDC_KEY_LIST 6045       // ComboBox2
#define IDC_KEY_BY_PRESS 6046   // RadioButton1
#define IDC_KEY_FROM_LIST 6047  // RadioButton2

// TKV_SETCUR.
#define IDC_X_LABEL 6060
#define IDC_X_VALUE 6061  // Label3
#define IDC_CHANGE_X 6062
#define IDC_Y_LABEL 6063
#define IDC_Y_VALUE 6064  // Label4
#define IDC_CHANGE_Y 6065
#define IDC_FOLLOW_MOUSE 6066  // CheckBox2
#define IDC_FOLLOW_MOUSE_MORE 6067

// TSetINT.
#define IDC_NUMBER_LABEL 6080
#define IDC_NUMBER 6081  // CurrencyEdit1
