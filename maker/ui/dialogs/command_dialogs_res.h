// Resource and control IDs of the maker's command dialogs (8500-8599): one window-message
// command TKV_WM, one key command TKV_KEYEVE, a message name TKV_WM_OD, a window class
// TKV_CLass.
#pragma once

#define IDD_MESSAGE_COMMAND 8500
#define IDD_KEY_COMMAND 8501
#define IDD_MESSAGE_NAME 8502
#define IDD_WINDOW_CLASS 8503

// Shared by TKV_WM, TKV_KEYEVE and TKV_CLass.
#define IDC_COMMAND_NAME_LABEL 8510
#define IDC_COMMAND_NAME 8511  // Edit2 of TKV_WM, E_nk of TKV_KEYEVE
#define IDC_WINDOW_CLASS_LABEL 8512
#define IDC_WINDOW_CLASS 8513  // Edit1 of TKV_WM and TKV_CLass, E_ClassC of TKV_KEYEVE
#define IDC_MESSAGE 8514       // CMD of TKV_WM and TKV_WM_OD

// TKV_WM: the call PostMessage(class, message, wParam, lParam).
#define IDC_CALL_OPEN 8520
#define IDC_CALL_COMMA1 8521
#define IDC_CALL_COMMA2 8522
#define IDC_CALL_COMMA3 8523
#define IDC_CALL_CLOSE 8524
#define IDC_MESSAGE_LABEL 8525
#define IDC_WPARAM_LABEL 8526
#define IDC_WPARAM 8527  // CurrencyEdit1
#define IDC_LPARAM_LABEL 8528
#define IDC_LPARAM 8529  // CurrencyEdit2

// TKV_KEYEVE.
#define IDC_SPECIAL_GROUP 8540
#define IDC_ALT 8541
#define IDC_ZIVA 8542
#define IDC_SHIFT 8543
#define IDC_PLUS_LABEL 8544
#define IDC_KEY_FIELD 8545      // Edit1
#define IDC_KEY_LIST 8546       // ComboBox2
#define IDC_KEY_BY_PRESS 8547
#define IDC_KEY_FROM_LIST 8548

// TKV_CLass.
#define IDC_PICK_HINT1 8560
#define IDC_PICK_HINT2 8561
#define IDC_PICK_HINT3 8562
#define IDC_SETTINGS_GROUP 8563
#define IDC_PLAIN_SEARCH 8564
#define IDC_SKIN_SEARCH 8565
