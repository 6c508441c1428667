// The program's WinlircProcess over the real desktop, for the settings window's tests, which
// start stand-ins for WinLIRC's windows. Kept apart: the desktop's header takes the
// SendMessage macro that the common-control macros of the tests need.
#pragma once

namespace zorvik {

class WinlircProcess;

WinlircProcess& SystemWinlircProcess();

}  // namespace zorvik
