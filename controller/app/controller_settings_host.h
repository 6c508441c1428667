// What the settings store reads from and applies to the running program: the scenario tab,
// the main window's tray state, the receiver's address and the indicators' looks.
#pragma once

#include <string>

#include "common/data/remote_database.h"
#include "controller/core/settings/settings.h"
#include "controller/ui/indicators/indicators.h"
#include "controller/ui/main/main_presenter.h"
#include "controller/ui/main/main_window.h"
#include "controller/win32/receiver/win32_receiver.h"

namespace zorvik {

struct ControllerSettingsHostParts {
  RemoteDatabase& database;
  MainPresenter& presenter;
  zorvik::MainWindow& window;
  Win32Receiver& receiver;
  Indicators& indicators;
};

class ControllerSettingsHost : public SettingsHost {
 public:
  explicit ControllerSettingsHost(const ControllerSettingsHostParts& parts) : parts_(parts) {}

  int CurrentScenario() override { return parts_.database.CurrentScenario(); }
  void SetCurrentScenario(int index) override { parts_.presenter.SetCurrentScenario(index); }
  bool MainWindowHidden() override { return parts_.window.hidden(); }
  void StartHidden() override { parts_.window.set_start_hidden(true); }
  void SetReceiverAddress(const std::wstring& host, int port) override {
    parts_.receiver.client().SetServer(host, port);
  }
  void ApplyVolumeIndicatorLook() override { parts_.indicators.ApplyVolumeIndicatorLook(); }
  void ApplyInfoWindowLook() override { parts_.indicators.ApplyInfoWindowLook(); }

 private:
  ControllerSettingsHostParts parts_;
};

}  // namespace zorvik
