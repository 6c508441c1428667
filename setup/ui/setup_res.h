// Dialog templates and control identifiers of setup.exe's windows.
#pragma once

#define IDD_WIZARD 200         // TForm2
#define IDD_FOLDER_BROWSER 201 // TForm14
#define IDD_STOP 202           // TForm3
#define IDD_PROGRESS 203       // TForm6
#define IDD_UNPACKING 204      // TForm4
#define IDD_FINISHED 205       // TForm5

// The wizard: the picture at the left, then one group of controls per page.
#define IDC_WIZARD_PICTURE 2001
#define IDC_AGREEMENT_GROUP 2010
#define IDC_AGREEMENT_LINE_1 2011
#define IDC_AGREEMENT_LINE_2 2012
#define IDC_LICENCE 2013
#define IDC_ACCEPT 2014
#define IDC_DESCRIPTION_GROUP 2020
#define IDC_DESCRIPTION 2021
#define IDC_FOLDER_GROUP 2030
#define IDC_FOLDER_PICTURE 2031
#define IDC_FOLDER_LABEL 2032
#define IDC_FOLDER 2033
#define IDC_CHOOSE_FOLDER 2034
#define IDC_DRIVERS_GROUP 2040
#define IDC_WINLIRC 2041
#define IDC_WINLIRC_HINT 2042
#define IDC_WINLIRC_MISSING 2043
#define IDC_BACK 2050
#define IDC_NEXT 2051

// The folder browser.
#define IDC_BROWSER_LABEL 2101
#define IDC_FOLDER_TREE 2102

// The question before cancelling.
#define IDC_STOP_TEXT 2201

// The progress window.
#define IDC_PROGRESS_STEP 2301

// The unpacking window.
#define IDC_UNPACKING_TITLE 2401
#define IDC_UNPACKING_FILE 2402

// The closing window.
#define IDC_FINISHED_TEXT 2501
