/*
 * Makes the information window as wide as the primary screen, with two shadow labels at fixed
 * offsets. Show replaces both texts, presents the window, and then sets the count to 0 and the
 * lifetime to the given seconds. A second call while the window is visible therefore restarts the
 * count. Place moves the window to the top of the foreground window's monitor and widens the
 * labels to match.
 */
#include "controller/ui/indicators/info_window.h"

#include "common/ui/dpi.h"
#include "controller/ui/base/monitors.h"
#include "controller/ui/indicators/indicators_res.h"

namespace zorvik {

namespace {

constexpr int kLabelLeft = 9;
constexpr int kTitleTop = 8;
constexpr int kTextTop = 64;

}  // namespace

bool InfoWindow::Create() {
  // The primary screen's width at creation; Place later resizes the window to the monitor that is
  // in use.
  const int width = GetSystemMetrics(SM_CXSCREEN), left = Scaled(kLabelLeft);
  return CreateIndicator(L"TKV_INFO_TABLE", L"Info", width, Scaled(kHeight)) &&
         title_.Create(hwnd(), IDC_INFO_TITLE, left, Scaled(kTitleTop), width - left) &&
         text_.Create(hwnd(), IDC_INFO_TEXT, left, Scaled(kTextTop), width - left);
}

void InfoWindow::Show(const std::wstring& title, const std::wstring& text, int seconds) {
  title_.SetText(title);
  text_.SetText(text);
  Present();
  // Present resets the count only from hidden. Resetting it here as well makes every call last its
  // full seconds.
  set_counter(0);
  set_lifetime(seconds);
}

void InfoWindow::SetTextColour(COLORREF colour) {
  title_.SetColour(colour);
  text_.SetColour(colour);
}

void InfoWindow::Place() {
  const ScreenRect place = AcrossTheTop(ForegroundMonitor(), Scaled(kHeight));
  const int width = place.width();
  SetWindowPos(hwnd(), nullptr, place.left, place.top, width, Scaled(kHeight),
               SWP_NOZORDER | SWP_NOACTIVATE);
  for (HWND label : {title_.hwnd(), text_.hwnd()}) {
    // SWP_NOMOVE keeps each label at its offset, so only the width follows the monitor, less the
    // left margin.
    SetWindowPos(label, nullptr, 0, 0, width - Scaled(kLabelLeft), Scaled(ShadowLabel::kHeight),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
}

}  // namespace zorvik
