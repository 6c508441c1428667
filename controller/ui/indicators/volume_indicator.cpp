#include "controller/ui/indicators/volume_indicator.h"

#include "common/ui/dpi.h"
#include "controller/ui/base/monitors.h"
#include "controller/ui/indicators/indicators_res.h"

namespace zorvik {

namespace {

constexpr int kSideMargin = 17;
constexpr int kDistanceFromBottom = 190;
constexpr int kLabelLeft = 14;
constexpr int kLabelTop = 16;
constexpr int kBarLeft = 12;
constexpr int kBarTop = 72;
constexpr int kBarHeight = 57;
constexpr wchar_t kPreviewText[] = L"ПРОВЕРКА ";

int IndicatorWidth() { return GetSystemMetrics(SM_CXSCREEN) - 2 * Scaled(kSideMargin); }

}  // namespace

bool VolumeIndicator::Create() {
  const int width = IndicatorWidth();
  const int label_left = Scaled(kLabelLeft), bar_left = Scaled(kBarLeft);
  return CreateIndicator(L"TZORVIK_VL", L"Volume", width, Scaled(kHeight)) &&
         label_.Create(hwnd(), IDC_VOLUME_TEXT, label_left, Scaled(kLabelTop), width - label_left) &&
         bar_.Create(hwnd(), IDC_VOLUME_BAR, bar_left, Scaled(kBarTop), width - 2 * bar_left,
                     Scaled(kBarHeight));
}

void VolumeIndicator::Show(int position, const std::wstring& text) {
  bar_.SetPosition(position);
  label_.SetText(text);
  Present();
  set_counter(0);
}

void VolumeIndicator::Preview(int position) {
  label_.SetText(kPreviewText);
  bar_.SetPosition(position);
  set_counter(kPreviewCounter);
  Present();
}

void VolumeIndicator::Place() {
  const ScreenRect place = NearTheBottom(ForegroundMonitor(), Scaled(kSideMargin),
                                         Scaled(kDistanceFromBottom), Scaled(kHeight));
  const int width = place.width();
  SetWindowPos(hwnd(), nullptr, place.left, place.top, width, Scaled(kHeight),
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(label_.hwnd(), nullptr, 0, 0, width - Scaled(kLabelLeft),
               Scaled(ShadowLabel::kHeight), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  SetWindowPos(bar_.hwnd(), nullptr, Scaled(kBarLeft), Scaled(kBarTop),
               width - 2 * Scaled(kBarLeft), Scaled(kBarHeight), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace zorvik
