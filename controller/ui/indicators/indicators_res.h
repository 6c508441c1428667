// Control IDs of the indicator windows (range 1000-1999): outside tools and tests find the
// labels and the bar with GetDlgItem.
#pragma once

#define IDC_INFO_TITLE 1001
#define IDC_INFO_TEXT 1002
#define IDC_VOLUME_TEXT 1011
#define IDC_VOLUME_BAR 1012
