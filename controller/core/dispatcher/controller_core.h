// The controller's state machines that presses drive, owned beside the dispatcher that drives
// them: the shutdown countdown, the on-screen menu and the virtual remote. Windows show them
// through const references and are told of their changes (each one's set_on_change).
#pragma once

#include <functional>
#include <string>

#include "controller/core/countdown/countdown.h"
#include "controller/core/dispatcher/dispatcher.h"
#include "controller/core/menu/menu.h"
#include "controller/core/virtual_remote/virtual_remote.h"

namespace zorvik {

// What the core works on, each used for its lifetime.
struct ControllerCoreParts {
  RemoteDatabase& database;
  DispatchUi& ui;
  PressSounds& sounds;
  CommandExecutor& executor;
  Desktop& desktop;
  MenuFiles& menu_files;
  DeviceBus& bus;
  MenuHost& menu_host;
  // Ticks the virtual remote's pulses (virtual_remote().Tick()) every
  // PulseGenerator::kFrameMilliseconds while running.
  RepeatingTimer& pulse_timer;
  // The folder of the confirmation sounds, with a trailing backslash.
  std::wstring sound_folder;
  // Closes the program once the countdown has performed its action.
  std::function<void()> close_program;
};

class ControllerCore {
 public:
  explicit ControllerCore(ControllerCoreParts parts);
  ControllerCore(const ControllerCore&) = delete;
  ControllerCore& operator=(const ControllerCore&) = delete;

  // Where every source hands its presses.
  PressSink& presses() { return dispatcher_; }
  Dispatcher& dispatcher() { return dispatcher_; }
  Countdown& countdown() { return countdown_; }
  Menu& menu() { return menu_; }
  VirtualRemote& virtual_remote() { return virtual_remote_; }

 private:
  Countdown countdown_;
  Menu menu_;
  Dispatcher dispatcher_;
  VirtualRemote virtual_remote_;
};

}  // namespace zorvik
