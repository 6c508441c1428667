// Identifiers of the test dialogs of the window bases.
#pragma once

#define IDD_TEST_DIALOG 100
#define IDD_TEST_BORDERLESS 101
#define IDC_TEST_NAME 110
#define IDC_TEST_CHECK 111
#define IDC_TEST_COMBO 112
#define IDC_TEST_LIST 113
