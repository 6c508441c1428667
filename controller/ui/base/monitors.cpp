/*
 * Lists the desktop's monitors with the primary first, and picks the one for the foreground window
 * or for a given window through MonitorOf. MonitorOf gets the monitor list and an optional window
 * rectangle; an empty optional means there is no window to place by.
 */
#include "controller/ui/base/monitors.h"

#include <optional>

namespace zorvik {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, RECT*, LPARAM data) {
  auto& monitors = *reinterpret_cast<std::vector<ScreenRect>*>(data);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  // A monitor whose details cannot be read is skipped; returning TRUE keeps the enumeration going.
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  const ScreenRect rect = ToScreenRect(info.rcMonitor);
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    // Putting the primary at the front keeps it first, whatever order Windows enumerates the
    // monitors in.
    monitors.insert(monitors.begin(), rect);
  } else {
    monitors.push_back(rect);
  }
  return TRUE;
}

}  // namespace

ScreenRect ToScreenRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

ScreenRect WindowRectOf(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return ToScreenRect(rect);
}

std::vector<ScreenRect> DisplayMonitors() {
  std::vector<ScreenRect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) {
    // With no monitor listed, the primary screen's size from the system metrics stands at the
    // origin.
    monitors.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  }
  return monitors;
}

ScreenRect ForegroundMonitor() {
  const HWND foreground = GetForegroundWindow();
  std::optional<ScreenRect> window;
  // No foreground window, or a minimised one, leaves the optional empty.
  if (foreground && !IsIconic(foreground)) window = WindowRectOf(foreground);
  return MonitorOf(DisplayMonitors(), window);
}

ScreenRect MonitorOfWindow(HWND window) {
  return MonitorOf(DisplayMonitors(), WindowRectOf(window));
}

}  // namespace zorvik
