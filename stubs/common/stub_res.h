// Control identifiers of the two package programs' windows, which share their window code.
#pragma once

#define IDD_RESTORE 100
#define IDD_MODULE_INSTALLER 101

#define IDC_TITLE 1001          // title label
#define IDC_TITLE_PRODUCT 1002  // the installer's second title label, "Zorvik"
#define IDC_INFO_LABEL_1 1011
#define IDC_INFO_VALUE_1 1012   // the backup's date; the module's application
#define IDC_INFO_LABEL_2 1013
#define IDC_INFO_VALUE_2 1014   // the module's author
#define IDC_INFO_LABEL_3 1015
#define IDC_INFO_VALUE_3 1016   // the module's version
#define IDC_STEP 1021           // Label2
#define IDC_STEP_TEXT 1022      // Label3
#define IDC_FINAL_NOTE 1023     // Label9
#define IDC_PROGRESS 1031
#define IDC_START 1041          // "Восстановить" / "Установить"
#define IDC_DONE 1042           // "Готово"
