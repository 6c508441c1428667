#include "controller/ui/indicators/info_window.h"

#include "controller/ui/base/monitors.h"
#include "controller/ui/indicators/IndicatorsRes.h"

namespace zorvik {

namespace {

constexpr int kLabelLeft = 9;
constexpr int kTitleTop = 8;
constexpr int kTextTop = 64;

}  // namespace

bool InfoWindow::Create() {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  return CreateIndicator(L"TKV_INFO_TABLE", L"Info", width, kHeight) &&
         title_.Create(hwnd(), IDC_INFO_TITLE, kLabelLeft, kTitleTop, width - kLabelLeft) &&
         text_.Create(hwnd(), IDC_INFO_TEXT, kLabelLeft, kTextTop, width - kLabelLeft);
}

void InfoWindow::Show(const std::wstring& title, const std::wstring& text, int seconds) {
  title_.SetText(title);
  text_.SetText(text);
  Present();
  set_counter(0);
  set_lifetime(seconds);
}

void InfoWindow::SetTextColour(COLORREF colour) {
  title_.SetColour(colour);
  text_.SetColour(colour);
}

void InfoWindow::Place() {
  const ScreenRect place = AcrossTheTop(ForegroundMonitor(), kHeight);
  const int width = place.width();
  SetWindowPos(hwnd(), nullptr, place.left, place.top, width, kHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  for (HWND label : {title_.hwnd(), text_.hwnd()}) {
    SetWindowPos(label, nullptr, 0, 0, width - kLabelLeft, ShadowLabel::kHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
}

}  // namespace zorvik
