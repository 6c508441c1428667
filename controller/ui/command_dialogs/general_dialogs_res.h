// Templates and control IDs of the general command dialogs (5100-5999); the group "Общие" is
// in parameter_dialog_res.h.
#pragma once

#include "controller/ui/command_dialogs/parameter_dialog_res.h"

#define IDD_GENERAL_COMMAND 5100  // TKV_ON
#define IDD_SHUTDOWN_TIMER 5101   // TKV_WINDOWS
#define IDD_MOUSE_BUTTON 5102     // TKV_MOUSE
#define IDD_WHEEL 5103            // TKV_SM
#define IDD_CURSOR_MOVE 5104      // TKV_DCUR
#define IDD_SOUND 5105            // TKV_MULTIMEDIA
#define IDD_COMMAND_TIMER 5106    // TKV_TIMER_OFF
#define IDD_MONITOR 5107          // TKV_Monitor
#define IDD_INFO_MENU 5108        // TKV_INFOMENU
#define IDD_PROGRAM_PATH 5109     // TP_prg

// The dialog's own drop-down list (ComboBox2) and its label.
#define IDC_CHOICE_LABEL 5200
#define IDC_CHOICE 5201

// The cursor step (CurrencyEdit1) and the wrap box (CheckBox2).
#define IDC_STEP_LABEL 5210
#define IDC_STEP 5211
#define IDC_STEP_SPIN 5212
#define IDC_WRAP 5213

// The sound command's mixer lists and amount.
#define IDC_DESTINATION_LABEL 5220
#define IDC_DESTINATION 5221  // DestSel
#define IDC_VOLUME_CONTROL_LABEL 5222
#define IDC_VOLUME_CONTROL 5223  // SourceSel
#define IDC_AMOUNT_LABEL 5224    // Label2
#define IDC_AMOUNT 5225          // ComboBox2: 0..255

// Information texts shown without input.
#define IDC_INFO_GROUP 5230
#define IDC_INFO_LINE1 5231
#define IDC_INFO_LINE2 5232
#define IDC_INFO_LINE3 5233
#define IDC_WARNING_LINE1 5234
#define IDC_WARNING_LINE2 5235

// The information window's two texts and their preview.
#define IDC_UPPER_TEXT_LABEL 5240
#define IDC_UPPER_TEXT 5241  // Edit1
#define IDC_LOWER_TEXT_LABEL 5242
#define IDC_LOWER_TEXT 5243  // Edit2
#define IDC_PREVIEW_INFO 5244

// The program's path (E_pexe) and its browse button.
#define IDC_EXE_PATH_LABEL 5250
#define IDC_EXE_PATH 5251
#define IDC_BROWSE_EXE 5252
