/*
 * Owns the three indicator windows and a reference to the live settings, and sends each request to
 * the right window. Create makes all three windows, then copies the settings' looks into the
 * information window and the volume indicator. ShowInfo and PreviewInfoWindow check the quiet
 * setting. AnnounceScenario lets ChooseAnnouncement choose between nothing, the information window
 * and the tray balloon.
 */
#include "controller/ui/indicators/indicators.h"

#include "controller/core/indicators/indicator_logic.h"

namespace zorvik {

namespace {

constexpr int kAnnouncementSeconds = 2;
constexpr int kInfoPreviewSeconds = 8;

}  // namespace

bool Indicators::Create() {
  // Stops at the first window that fails. Windows already created stay created, and no look is
  // applied.
  if (!info_.Create() || !volume_.Create() || !mute_.Create()) return false;
  ApplyInfoWindowLook();
  ApplyVolumeIndicatorLook();
  return true;
}

void Indicators::ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                          int seconds) {
  // Read from the live settings on each call, so a change takes effect at once.
  if (unless_quiet && settings_.quiet_indication) return;
  info_.Show(title, text, seconds);
}

void Indicators::AnnounceScenario(int tab) {
  const std::wstring text = ScenarioAnnouncementText(tab);
  switch (ChooseAnnouncement(settings_)) {
    case AnnouncementWay::kNone:
      break;
    case AnnouncementWay::kInfoWindow:
      // Passes false for unless_quiet: an announcement routed to the information window shows even
      // while indications are quiet.
      ShowInfo(text, L"", false, kAnnouncementSeconds);
      break;
    case AnnouncementWay::kBalloon:
      // The balloon callback may be empty; then the announcement is dropped.
      if (balloon_) balloon_(kBalloonTitle, text);
      break;
  }
}

void Indicators::ApplyInfoWindowLook(const Settings& look) {
  // The settings hold the colour as a number in COLORREF layout: 255 is RGB(255, 0, 0).
  info_.SetTextColour(static_cast<COLORREF>(look.info_text_colour));
  info_.SetOpacity(look.info_opacity);
  info_.SetBackgroundShown(look.info_background);
}

void Indicators::ApplyVolumeIndicatorLook(const Settings& look) {
  volume_.SetBarPosition(look.preview_position);
  volume_.SetBlocks(look.square_width, look.square_gap);
  volume_.SetOpacity(look.volume_opacity);
  volume_.SetBackgroundShown(look.volume_background);
  volume_.SetBarColours(static_cast<COLORREF>(look.bar_start_colour),
                        static_cast<COLORREF>(look.bar_final_colour));
  volume_.SetTextColour(static_cast<COLORREF>(look.volume_text_colour));
}

void Indicators::PreviewVolumeIndicator(const Settings& edited) {
  volume_.Preview(edited.preview_position);
}

// Shown unless indications are switched off, as a ShowInfo with `unless_quiet` would be.
void Indicators::PreviewInfoWindow(const Settings& edited) {
  if (edited.quiet_indication) return;
  info_.Show(L"Проверка", L"информационного меню", kInfoPreviewSeconds);
}

void Indicators::ShowVolume(int level, const std::wstring& text) { volume_.Show(level, text); }

void Indicators::ShowMute(bool muted) { mute_.Show(muted); }

}  // namespace zorvik
