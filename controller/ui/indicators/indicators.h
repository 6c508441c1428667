// The controller's three on-screen indicators, created once and owned by the program: the
// information window, the volume indicator and the mute indicator. Their look
// follows the settings; the mixer's volume and mute commands show them through
// VolumeIndicators.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "controller/core/mixer/volume_commands.h"
#include "controller/core/settings/settings.h"
#include "controller/ui/indicators/info_window.h"
#include "controller/ui/indicators/mute_indicator.h"
#include "controller/ui/indicators/volume_indicator.h"

namespace zorvik {

// The tray balloon of a scenario announcement: the main window shows it on its tray icon with
// the information icon for kBalloonTimeoutMs.
using TrayBalloon = std::function<void(const std::wstring& title, const std::wstring& text)>;
inline constexpr unsigned kBalloonTimeoutMs = 10000;
inline constexpr wchar_t kBalloonTitle[] = L"Zorvik";

class Indicators : public VolumeIndicators {
 public:
  // `settings` are the live settings, read whenever a decision needs them.
  Indicators(const Settings& settings, TrayBalloon balloon)
      : settings_(settings), balloon_(std::move(balloon)) {}

  // Creates the three windows hidden and applies the settings' looks.
  bool Create();

  // Shows `title` and `text` for `seconds`; with `unless_quiet` nothing shows while the
  // "no indication" setting (`AllInd`) is on.
  void ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                int seconds);
  // Tells the user that scenario tab `tab` (0..2) is now active, the way the settings choose.
  void AnnounceScenario(int tab);

  // Copy the looks of the live settings, or of `look` (the settings window's edited ones), into
  // the windows: the information window's and the volume indicator's, including the preview
  // position.
  void ApplyInfoWindowLook() { ApplyInfoWindowLook(settings_); }
  void ApplyInfoWindowLook(const Settings& look);
  void ApplyVolumeIndicatorLook() { ApplyVolumeIndicatorLook(settings_); }
  void ApplyVolumeIndicatorLook(const Settings& look);
  // The settings window's previews, as the live settings or `edited` have them.
  void PreviewVolumeIndicator() { PreviewVolumeIndicator(settings_); }
  void PreviewVolumeIndicator(const Settings& edited);
  void PreviewInfoWindow() { PreviewInfoWindow(settings_); }
  void PreviewInfoWindow(const Settings& edited);

  // VolumeIndicators
  void ShowVolume(int level, const std::wstring& text) override;
  void ShowMute(bool muted) override;

  InfoWindow& info() { return info_; }
  VolumeIndicator& volume() { return volume_; }
  MuteIndicator& mute() { return mute_; }

 private:
  const Settings& settings_;
  TrayBalloon balloon_;
  InfoWindow info_;
  VolumeIndicator volume_;
  MuteIndicator mute_;
};

}  // namespace zorvik
