// Performs one command string for one report of a button press: decides from the delay and
// repeat fields whether this report is the one to act on, then acts on windows, programs,
// input, the mixer, the players, the command timer, the device bus and the program itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "controller/core/platform/desktop.h"
#include "controller/core/platform/user_notices.h"

namespace zorvik {

class Clock;
class CommandTimer;
class DeviceBus;
class InputEmulator;
class VolumeCommands;

// What the executor asks of the controller's own windows and settings.
class ExecutorHost {
 public:
  virtual ~ExecutorHost() = default;
  // The current scenario: the active tab of the scenario pages, 0 to 2.
  virtual int CurrentScenario() = 0;
  virtual void SetCurrentScenario(int index) = 0;
  virtual void AnnounceScenario() = 0;
  // The setting that keeps the on-screen menu's position (`PMP`); storing it also writes it
  // to the settings at once.
  virtual bool KeepMenuPosition() = 0;
  virtual void StoreKeepMenuPosition(bool on) = 0;
  virtual WindowId MainWindow() = 0;
  // The user's name of a device, or the default name of its type.
  virtual std::wstring DeviceName(std::wstring_view type_text, std::wstring_view number_text) = 0;
};

struct ExecutorParts {
  ExecutorHost& host;
  UserNotices& notices;
  Desktop& desktop;
  InputEmulator& input;
  CommandTimer& timer;
  VolumeCommands& volume;
  DeviceBus& bus;
  Clock& clock;
};

inline constexpr uint32_t kWmCommand = 0x0111;
inline constexpr uint32_t kWmSysCommand = 0x0112;
inline constexpr uintptr_t kScMonitorPower = 0xF170;

class CommandExecutor {
 public:
  explicit CommandExecutor(const ExecutorParts& parts) : parts_(parts) {}

  // Performs `command` for the report numbered `pulse` of the current press (0 first).
  // Unknown commands, fields that do not convert and missing targets do nothing.
  void ExecuteCommand(std::wstring_view command, int pulse);

  // -1 while the monitor is taken to be on, else the power value last sent.
  int monitor_state() const { return monitor_state_; }

 private:
  class Run;

  ExecutorParts parts_;
  int monitor_state_ = -1;
};

}  // namespace zorvik
