/*
 * Passes the executor's and the timer's requests on to the program's parts: the scenario
 * announcement goes to the indicators, and the main window's handle is turned into a WindowId.
 */
#include "controller/app/controller_command_host.h"

#include <windows.h>

#include "controller/core/platform/no_window_macros.h"

namespace zorvik {
namespace {

constexpr uintptr_t kScMonitorPowerCommand = 0xF170;

}  // namespace

void ControllerCommandHost::AnnounceScenario() {
  parts_.indicators.AnnounceScenario(parts_.database.CurrentScenario());
}

WindowId ControllerCommandHost::MainWindow() {
  return reinterpret_cast<WindowId>(parts_.window.hwnd());
}

void ControllerCommandHost::MonitorOff() {
  // WM_SYSCOMMAND with SC_MONITORPOWER and an lparam of 2 asks the system to switch the display
  // off. It is sent through the main window.
  parts_.desktop.SendMessage(MainWindow(), WM_SYSCOMMAND, kScMonitorPowerCommand, 2);
}

}  // namespace zorvik
