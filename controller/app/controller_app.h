// The controller program: every part of the engine and the data, wired to the windows, and the
// start-up sequence. The core (dispatcher, countdown, menu, virtual remote) shows in the windows
// through the main window's presenter and the windows' change notices; the executor, the command
// timer, the settings store and the other parts reach the program through the hosts below.
#pragma once

#include <memory>
#include <string>

#include "common/commands/catalogue.h"
#include "common/commands/descriptions.h"
#include "common/data/lists_file.h"
#include "common/data/remote_database.h"
#include "common/win32/win32_registry.h"
#include "controller/app/controller_command_host.h"
#include "controller/app/controller_data_files.h"
#include "controller/app/controller_lookups.h"
#include "controller/app/controller_menu_host.h"
#include "controller/app/controller_notices.h"
#include "controller/app/controller_press_sounds.h"
#include "controller/app/controller_receiver_control.h"
#include "controller/app/controller_settings_host.h"
#include "controller/core/authoring/command_authoring.h"
#include "controller/core/devices/device_bus.h"
#include "controller/core/dispatcher/controller_core.h"
#include "controller/core/executor/executor.h"
#include "controller/core/input/input_emulator.h"
#include "controller/core/lists/list_editing.h"
#include "controller/core/menu/menu_ports.h"
#include "controller/core/mixer/mixer_table.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/receiver/winlirc_process.h"
#include "controller/core/settings/backup.h"
#include "controller/core/settings/settings.h"
#include "controller/core/timer/command_timer.h"
#include "controller/ui/command_dialogs/command_dialogs.h"
#include "controller/ui/command_dialogs/module_dialog.h"
#include "controller/ui/countdown/countdown_window.h"
#include "controller/ui/devices/device_name_window.h"
#include "controller/ui/indicators/indicators.h"
#include "controller/ui/main/main_presenter.h"
#include "controller/ui/main/main_window.h"
#include "controller/ui/menu/menu_window.h"
#include "controller/ui/menu_programs/menu_program_window.h"
#include "controller/ui/settings/irda_driver_dialog.h"
#include "controller/ui/settings/settings_window.h"
#include "controller/ui/settings/winlirc_control.h"
#include "controller/ui/virtual_remote/virtual_remote_page.h"
#include "controller/win32/desktop/win32_desktop.h"
#include "controller/win32/files/win32_menu_files.h"
#include "controller/win32/input/win32_input_system.h"
#include "controller/win32/input/win32_repeating_timer.h"
#include "controller/win32/port/driverl_port.h"
#include "controller/win32/receiver/win32_receiver.h"
#include "controller/win32/system/win32_clock.h"

namespace zorvik {

// The program folder as the controller addresses its files: the folder of the running
// program, in upper case, with a trailing backslash.
ProgramPaths CurrentProgramPaths();

class ControllerApp {
 public:
  explicit ControllerApp(ProgramPaths paths);
  ~ControllerApp();

  // Creates the windows and runs the start-up sequence; false when the main window could not
  // be created.
  bool Start();

 private:
  void StartUp();
  // "ZORVIK - " with the version: the main window's title, carried in backups.
  static std::wstring TitleText();
  // Saves, may close WinLIRC, and lets the receiver go.
  void ShutDown();

  ProgramPaths paths_;
  ControllerNotices notices_;
  Win32Registry registry_;
  // What the parts below ask of the program. Each host is declared before the parts that take
  // it; the hosts hold references to parts declared after them and reach those parts only once
  // the program runs, never while it is being built.
  ControllerLookups lookups_{mixer_table_, lists_};
  ControllerSettingsHost settings_host_{{database_, presenter_, window_, receiver_, indicators_}};
  ControllerCommandHost command_host_{
      {database_, presenter_, window_, indicators_, settings_, lookups_, desktop_, volume_}};
  ControllerPressSounds press_sounds_{settings_, notices_};
  ControllerMenuHost menu_host_;
  ControllerReceiverControl receiver_control_{receiver_, winlirc_};
  ControllerDataFiles data_files_{paths_.program_folder, settings_, database_, lists_, notices_,
                                  window_};
  SettingsStore settings_;
  RemoteDatabase database_;
  ProgramAndDeviceLists lists_;
  CommandCatalogue catalogue_;
  Win32Desktop desktop_;
  WinlircProcess winlirc_{desktop_};
  Win32Clock clock_;
  Win32InputSystem input_system_;
  Win32RepeatingTimer alttab_timer_;
  Win32RepeatingTimer minute_timer_;
  InputEmulator input_;
  CommandTimer timer_;
  Indicators indicators_;
  std::unique_ptr<MixerDevice> mixer_device_;
  MixerTable mixer_table_;
  VolumeCommands volume_;
  DriverLPort port_;
  DeviceBus bus_;
  CommandExecutor executor_;
  Win32MenuFiles menu_files_;
  Win32RepeatingTimer pulse_timer_{PulseGenerator::kFrameMilliseconds};
  ControllerCore core_;
  Win32Receiver receiver_;
  zorvik::MainWindow window_;
  MainPresenter presenter_{database_, modules_, window_, lookups_, notices_};
  CountdownWindow countdown_window_;
  MenuWindow menu_window_;
  ListEditor list_editor_;
  CommandDialogs command_dialogs_;
  ModuleCommandDialog module_dialog_;
  ModuleLibrary modules_;
  CommandAuthoring authoring_;
  VirtualRemotePage virtual_remote_;
  MenuProgramWindow menu_programs_;
  DeviceNameWindow device_names_window_{DeviceLister(bus_, kSiteAddress)};
  SettingsWindow settings_window_;
};

}  // namespace zorvik
