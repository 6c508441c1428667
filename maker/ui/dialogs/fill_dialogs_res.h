// Resource and control IDs of the maker's dialogs that fill the command table (8600-8699): a
// number fill TKV_Param, a row count TKV_ADD1, lines TKV_STRINGS, and the new-project choice
// TKV_NEW.
#pragma once

#define IDD_NUMBER_FILL 8600
#define IDD_ADD_ROWS 8601
#define IDD_LINES 8602
#define IDD_NEW_PROJECT 8603

// TKV_Param.
#define IDC_VALUE_GROUP 8610
#define IDC_VALUE_LABEL 8611
#define IDC_START_VALUE 8612  // CurrencyEdit1
#define IDC_METHOD_GROUP 8613
#define IDC_STEP_SAME 8614
#define IDC_STEP_INCREASE 8615
#define IDC_INCREASE 8616  // CurrencyEdit2
#define IDC_INCREASE_TAIL 8617
#define IDC_STEP_DECREASE 8618
#define IDC_DECREASE 8619  // CurrencyEdit3
#define IDC_DECREASE_TAIL 8620

// TKV_ADD1.
#define IDC_ROW_COUNT_LABEL 8630
#define IDC_ROW_COUNT 8631
#define IDC_ROW_COUNT_SPIN 8632

// TKV_STRINGS.
#define IDC_LINES_TEXT 8640  // St
#define IDC_OPEN_FILE 8641
#define IDC_PASTE 8642
#define IDC_REMOVE_EMPTY 8643
#define IDC_TRIM_BLANKS 8644
#define IDC_FIT_GROUP 8645
#define IDC_FIT_GROUP_MORE 8646
#define IDC_FIT_AS_IS 8647
#define IDC_AS_IS_NOTE1 8648
#define IDC_AS_IS_NOTE2 8649
#define IDC_FIT_ROWS 8650
#define IDC_FIT_ROWS_NOTE 8651

// TKV_NEW.
#define IDC_FORMAT_GROUP 8660
#define IDC_KEY_PROJECT 8661
#define IDC_MESSAGE_PROJECT 8662
