// The controller's side of the settings for tests: the scenario tab, the hidden flag, the
// receiver address, the indicator looks applied and the error messages shown, in order.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller/core/settings/settings.h"
#include "controller/core/testing/recording_notices.h"

namespace zorvik {

class RecordingSettingsHost : public SettingsHost, public RecordingUserNotices {
 public:
  int scenario = 0;
  bool hidden = false;
  int start_hidden = 0;
  std::optional<std::pair<std::wstring, int>> address;
  std::vector<std::wstring> events;  // "ApplyVolumeIndicatorLook", "ApplyInfoWindowLook"

  int CurrentScenario() override { return scenario; }
  void SetCurrentScenario(int index) override { scenario = index; }
  bool MainWindowHidden() override { return hidden; }
  void StartHidden() override {
    hidden = true;
    ++start_hidden;
  }
  void SetReceiverAddress(const std::wstring& host, int port) override {
    address.emplace(host, port);
  }
  void ApplyVolumeIndicatorLook() override { events.push_back(L"ApplyVolumeIndicatorLook"); }
  void ApplyInfoWindowLook() override { events.push_back(L"ApplyInfoWindowLook"); }
};

}  // namespace zorvik
