#include "controller/ui/indicators/indicators.h"

#include "controller/core/indicators/indicator_logic.h"

namespace zorvik {

namespace {

constexpr int kAnnouncementSeconds = 2;
constexpr int kInfoPreviewSeconds = 8;

}  // namespace

bool Indicators::Create() {
  if (!info_.Create() || !volume_.Create() || !mute_.Create()) return false;
  ApplyInfoWindowLook();
  ApplyVolumeIndicatorLook();
  return true;
}

void Indicators::ShowInfo(const std::wstring& title, const std::wstring& text, bool unless_quiet,
                          int seconds) {
  if (unless_quiet && settings_.quiet_indication) return;
  info_.Show(title, text, seconds);
}

void Indicators::AnnounceScenario(int tab) {
  const std::wstring text = ScenarioAnnouncementText(tab);
  switch (ChooseAnnouncement(settings_)) {
    case AnnouncementWay::kNone:
      break;
    case AnnouncementWay::kInfoWindow:
      ShowInfo(text, L"", false, kAnnouncementSeconds);
      break;
    case AnnouncementWay::kBalloon:
      if (balloon_) balloon_(kBalloonTitle, text);
      break;
  }
}

void Indicators::ApplyInfoWindowLook() {
  info_.SetTextColour(static_cast<COLORREF>(settings_.info_text_colour));
  info_.SetOpacity(settings_.info_opacity);
  info_.SetBackgroundShown(settings_.info_background);
}

void Indicators::ApplyVolumeIndicatorLook() {
  volume_.SetBarPosition(settings_.preview_position);
  volume_.SetBlocks(settings_.square_width, settings_.square_gap);
  volume_.SetOpacity(settings_.volume_opacity);
  volume_.SetBackgroundShown(settings_.volume_background);
  volume_.SetBarColours(static_cast<COLORREF>(settings_.bar_start_colour),
                        static_cast<COLORREF>(settings_.bar_final_colour));
  volume_.SetTextColour(static_cast<COLORREF>(settings_.volume_text_colour));
}

void Indicators::PreviewVolumeIndicator() { volume_.Preview(settings_.preview_position); }

void Indicators::PreviewInfoWindow() {
  ShowInfo(L"Проверка", L"информационного меню", true, kInfoPreviewSeconds);
}

void Indicators::ShowVolume(int level, const std::wstring& text) { volume_.Show(level, text); }

void Indicators::ShowMute(bool muted) { mute_.Show(muted); }

}  // namespace zorvik
