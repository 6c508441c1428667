// Resource and control IDs of the maker's module-information dialogs (8700-8799): the module
// information TKV_Autor, the transparent colour TKV_Color, and the error list TKV_ERROR.
#pragma once

#define IDD_MODULE_INFO 8700
#define IDD_COLOUR 8701
#define IDD_ERRORS 8702

// TKV_Autor.
#define IDC_AUTHOR_GROUP 8710
#define IDC_AUTHOR_LABEL 8711
#define IDC_AUTHOR 8712  // Edit1
#define IDC_OTHER_GROUP 8713
#define IDC_APPLICATION_LABEL1 8714
#define IDC_APPLICATION_LABEL2 8715
#define IDC_APPLICATION 8716  // Edit3
#define IDC_VERSION_LABEL 8717
#define IDC_VERSION 8718  // CurrencyEdit2
#define IDC_NOTES_LABEL 8719
#define IDC_NOTES 8720  // Edit2
#define IDC_ICON_GROUP 8721
#define IDC_ICON_LABEL 8722
#define IDC_ICON_PICTURE 8723  // Image1
#define IDC_LOAD_ICON 8724
#define IDC_CLEAR_ICON 8725
#define IDC_TRANSPARENT 8726  // CheckBox1
#define IDC_CHOOSE_COLOUR 8727
#define IDC_COLOUR_SWATCH 8728  // Panel2

// TKV_Color.
#define IDC_ZOOMED_ICON 8740
#define IDC_CLICK_HINT 8741
#define IDC_PICKED_SWATCH 8742

// TKV_ERROR.
#define IDC_ERROR_LINES 8760  // ErrorTable
