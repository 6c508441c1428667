// The monitors of the desktop and the foreground window, for placing the on-screen windows on
// the monitor the user is watching (see controller/core/screen).
#pragma once

#include <windows.h>

#include <vector>

#include "controller/core/screen/monitor_placement.h"

namespace zorvik {

ScreenRect ToScreenRect(const RECT& rect);
ScreenRect WindowRectOf(HWND window);
// Every monitor of the desktop, the primary first; the primary screen alone when Windows lists
// none.
std::vector<ScreenRect> DisplayMonitors();
// The monitor of the foreground window; the primary when no window is in the foreground or it is
// minimised.
ScreenRect ForegroundMonitor();
// The monitor a window is on now, by the same rule.
ScreenRect MonitorOfWindow(HWND window);

}  // namespace zorvik
