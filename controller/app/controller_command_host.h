// What the command executor and the command timer ask of the program: the scenario tabs, the
// menu position setting, the main window, device names, the monitor and the sound.
#pragma once

#include <string>
#include <string_view>

#include "common/data/remote_database.h"
#include "controller/app/controller_lookups.h"
#include "controller/core/executor/executor.h"
#include "controller/core/mixer/volume_commands.h"
#include "controller/core/platform/desktop.h"
#include "controller/core/platform/no_window_macros.h"
#include "controller/core/settings/settings.h"
#include "controller/core/timer/command_timer.h"
#include "controller/ui/indicators/indicators.h"
#include "controller/ui/main/main_presenter.h"
#include "controller/ui/main/main_window.h"

namespace zorvik {

struct ControllerCommandHostParts {
  RemoteDatabase& database;
  MainPresenter& presenter;
  zorvik::MainWindow& window;
  Indicators& indicators;
  SettingsStore& settings;
  const ControllerLookups& lookups;
  Desktop& desktop;
  VolumeCommands& volume;
};

class ControllerCommandHost : public ExecutorHost, public TimedActions {
 public:
  explicit ControllerCommandHost(const ControllerCommandHostParts& parts) : parts_(parts) {}

  // ExecutorHost (the database holds the current scenario; the tabs mirror it)
  int CurrentScenario() override { return parts_.database.CurrentScenario(); }
  void SetCurrentScenario(int index) override { parts_.presenter.SetCurrentScenario(index); }
  void AnnounceScenario() override;
  bool KeepMenuPosition() override { return parts_.settings.values().keep_menu_position; }
  void StoreKeepMenuPosition(bool on) override { parts_.settings.StoreKeepMenuPosition(on); }
  WindowId MainWindow() override;
  std::wstring DeviceName(std::wstring_view type_text, std::wstring_view number_text) override {
    return parts_.lookups.DeviceName(type_text, number_text);
  }

  // TimedActions
  void MonitorOff() override;
  void MuteSound() override { parts_.volume.SetMute(0, 0, true, false); }
  bool WarnOneMinuteBefore() override { return parts_.settings.values().warn_before_timer; }

 private:
  ControllerCommandHostParts parts_;
};

}  // namespace zorvik
