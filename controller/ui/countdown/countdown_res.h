// Identifiers of the countdown window (range 2000-2999).
#pragma once

#define IDC_COUNTDOWN_ACTION 2001     // Label1
#define IDC_COUNTDOWN_TIMER 2002      // Label2
#define IDC_COUNTDOWN_SECONDS 2003    // Label3
#define IDC_COUNTDOWN_CANCEL 2004     // Label4
#define IDC_COUNTDOWN_SEPARATOR 2005  // RxLabel5
#define IDC_COUNTDOWN_HINT_UP 2006    // RxLabel1
#define IDC_COUNTDOWN_HINT_DOWN 2007  // RxLabel2
#define IDC_COUNTDOWN_HINT_OK 2008    // RxLabel3
#define IDC_COUNTDOWN_HINT_BACK 2009  // RxLabel4
#define IDT_COUNTDOWN_SECOND 2100     // the one-second timer
