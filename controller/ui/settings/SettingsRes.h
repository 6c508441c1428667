// Resource IDs of the settings window and the IR receiver window (range 4000-4999). The page
// controls of the settings window are numbered by page: page p owns 4100 + 100 * p .. + 99, so
// that switching pages shows exactly one range.
#pragma once

#define IDD_SETTINGS 4000
#define IDD_IRDADRIVER 4001

#define IDC_SETTINGS_TITLE 4010
#define IDC_SECTION_TREE 4011
#define IDC_SECTION_ICON 4012
#define IDC_SECTION_NAME 4013
#define IDC_SETTINGS_PICTURE 4014

#define IDC_PAGE_FIRST 4100
#define IDC_PAGE_LAST 4799

// Page 0 "No".
#define IDC_NO_SECTION 4100

// Page 1 "Автозагрузка".
#define IDC_GROUP_AUTOSTART 4201
#define IDC_START_WITH_WINDOWS 4202  // CheckBox5
#define IDC_GROUP_WINLIRC 4203
#define IDC_START_WINLIRC 4204    // CheckBox6
#define IDC_CLOSE_WINLIRC 4205    // CheckBox7
#define IDC_CONNECTION_LAMP 4206  // WL_Ind
#define IDC_PATH_LABEL 4207
#define IDC_WINLIRC_PATH 4208       // Edit1
#define IDC_BROWSE_WINLIRC 4209     // Button3
#define IDC_START_WINLIRC_NOW 4210  // Button5
#define IDC_CLOSE_WINLIRC_NOW 4211  // Button6
#define IDC_GROUP_CONNECTION 4212
#define IDC_SERVER_LABEL 4213
#define IDC_SERVER 4214  // Edit2
#define IDC_PORT_LABEL 4215
#define IDC_PORT 4216               // Edit3
#define IDC_RECONNECT 4217          // Button7
#define IDC_RESTORE_AUTOSTART 4218  // Button4

// Page 2 "Звуки".
#define IDC_GROUP_SOUND 4301
#define IDC_CONFIRM_PRESS 4302           // CheckBox1
#define IDC_CONFIRM_NEW_PRESS_ONLY 4303  // CheckBox2
#define IDC_SOUND_LABEL 4304
#define IDC_SOUND 4305      // ComboBox1
#define IDC_ADD_SOUND 4306  // Button2

// Page 3 "Работа с меню".
#define IDC_GROUP_INFO_MENU 4401
#define IDC_QUIET_INDICATION 4402  // CheckBox3
#define IDC_ANNOUNCE_LABEL 4403
#define IDC_ANNOUNCE_INFO_WINDOW 4404  // RadioButton1
#define IDC_ANNOUNCE_BALLOON 4405      // RadioButton2
#define IDC_ANNOUNCE_BY_QUIET 4406     // RadioButton3
#define IDC_ANNOUNCE_BY_QUIET_LINE2 4407
#define IDC_ANNOUNCE_BY_QUIET_LINE3 4408
#define IDC_ANNOUNCE_NEVER 4409     // RadioButton4
#define IDC_WARN_BEFORE_TIMER 4410  // CheckBox10
#define IDC_GROUP_PROGRAM_MENU 4411
#define IDC_KEEP_MENU_POSITION 4412  // CheckBox4

// Page 4 "Информационное меню".
#define IDC_GROUP_INFO_OTHER 4501
#define IDC_INFO_ALPHA_LABEL 4502
#define IDC_INFO_OPACITY 4503     // TrackBar4
#define IDC_INFO_BACKGROUND 4504  // CheckBox8
#define IDC_GROUP_INFO_COLOURS 4505
#define IDC_INFO_TEXT_SWATCH 4506         // Colo4
#define IDC_CHOOSE_INFO_TEXT_COLOUR 4507  // Button12
#define IDC_RESTORE_INFO_WINDOW 4508      // Button1

// Page 5 "Индикатор громкости".
#define IDC_GROUP_PREVIEW 4601
#define IDC_PREVIEW_LABEL 4602
#define IDC_PREVIEW_POSITION 4603  // TrackBar2
#define IDC_GROUP_SQUARES 4604
#define IDC_GAP_LABEL 4605
#define IDC_SQUARE_GAP 4606  // TrackBar1
#define IDC_WIDTH_LABEL 4607
#define IDC_SQUARE_WIDTH 4608  // TrackBar3
#define IDC_GROUP_VOLUME_OTHER 4609
#define IDC_VOLUME_ALPHA_LABEL 4610
#define IDC_VOLUME_OPACITY 4611     // TrackBar5
#define IDC_VOLUME_BACKGROUND 4612  // CheckBox9
#define IDC_GROUP_VOLUME_COLOURS 4613
#define IDC_START_COLOUR_SWATCH 4614        // Colo1
#define IDC_CHOOSE_START_COLOUR 4615        // Button9
#define IDC_FINAL_COLOUR_SWATCH 4616        // Colo2
#define IDC_CHOOSE_FINAL_COLOUR 4617        // Button10
#define IDC_VOLUME_TEXT_SWATCH 4618         // Colo3
#define IDC_CHOOSE_VOLUME_TEXT_COLOUR 4619  // Button11
#define IDC_RESTORE_VOLUME_INDICATOR 4620   // Button8

// Page 6 "Устройства".
#define IDC_GROUP_DEVICE_ACCESS 4701
#define IDC_DEVICE_ACCESS 4702  // the way DriverL reaches the bus
#define IDC_GROUP_SERIAL_ADAPTER 4703
#define IDC_DEVICE_PORT_LABEL 4704
#define IDC_DEVICE_PORT 4705        // DevPort
#define IDC_APPLY_DEVICE_PORT 4706  // hands DevPort to DriverL now
#define IDC_DEVICE_PORT_HINT 4707

// TKV_IRDADRIVER.
#define IDC_IRDA_HEADING 4050
#define IDC_IRDA_WAY 4051
#define IDC_IRDA_SETUP 4052
