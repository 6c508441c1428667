/*
 * Draws setup's borderless progress panel: the title band, the current step's label and a row of
 * segments. SetProgress stores how many segments are finished and the label text. The blink timer
 * flips blink_ so the unfinished segments alternate between two blues. All drawing happens while
 * WM_ERASEBKGND is handled.
 */
#include "setup/ui/progress_window.h"

#include <algorithm>

#include "common/ui/drawing.h"
#include "setup/ui/setup_look.h"
#include "setup/ui/setup_res.h"

namespace zorvik {
namespace {

constexpr UINT_PTR kBlinkTimer = 1;
constexpr int kWidth = 460, kHeight = 160;
constexpr int kMargin = 20, kGap = 5;
constexpr COLORREF kFrame = RGB(20, 40, 82);
constexpr COLORREF kDoneTop = RGB(120, 220, 110), kDoneBottom = RGB(30, 140, 40);
constexpr COLORREF kToComeLight = RGB(200, 210, 226), kToComeDark = RGB(150, 166, 196);

}  // namespace

ProgressWindow::ProgressWindow() : ModalDialog(IDD_PROGRESS, L"TForm6") {}

ProgressWindow::~ProgressWindow() { Destroy(); }  // before the fonts its label uses

void ProgressWindow::Open(HWND owner) {
  if (!Create(owner)) return;
  ShowWindow(hwnd(), SW_SHOW);
  UpdateWindow(hwnd());
}

bool ProgressWindow::OnInit() {
  SetWindowTextW(hwnd(), SetupCaption().c_str());
  MakeBorderless(kWidth, kHeight, kDragStrip);
  title_font_.Reset(MakeTahoma(17, true));
  step_font_.Reset(MakeTahoma(15, true));
  body_brush_.Reset(CreateSolidBrush(kPanelBody));
  SetControlFont(IDC_PROGRESS_STEP, step_font_.Get());
  // Places the step label 16 pixels below the drag strip, 420 pixels wide between the margins.
  SetWindowPos(Item(IDC_PROGRESS_STEP), nullptr, kMargin, kDragStrip + 16, kWidth - 2 * kMargin,
               22, SWP_NOZORDER | SWP_NOACTIVATE);
  SetTimer(hwnd(), kBlinkTimer, kBlinkMs, nullptr);
  return true;
}

void ProgressWindow::SetProgress(int done, const std::wstring& text) {
  // Out-of-range values are pinned: 9 fills all 7 segments and -1 fills none.
  done_ = std::clamp(done, 0, kSegments);
  SetControlText(IDC_PROGRESS_STEP, text);
  const RECT bar = BarArea();
  InvalidateRect(hwnd(), &bar, FALSE);
  // UpdateWindow paints now instead of waiting for the next pass of the message loop.
  UpdateWindow(hwnd());
}

RECT ProgressWindow::BarArea() const {
  return {kMargin, kHeight - 58, kWidth - kMargin, kHeight - 26};
}

void ProgressWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  PaintPanelBackground(dc, client, kDragStrip);
  DrawPanelTitle(dc, {kMargin, 0, client.right - kMargin, kDragStrip}, title_font_.Get(),
                 SetupCaption() + L" ");
  const RECT bar = BarArea();
  // Segments share the width equally with kGap between them: (420 - 6 * 5) / 7 = 55 after integer
  // division. So segment i spans 20 + 60 * i to 75 + 60 * i, and the last ends at 435, 5 pixels
  // short of the bar's right edge.
  const int width = (bar.right - bar.left - (kSegments - 1) * kGap) / kSegments;
  for (int i = 0; i < kSegments; ++i) {
    const RECT segment = {bar.left + i * (width + kGap), bar.top,
                          bar.left + i * (width + kGap) + width, bar.bottom};
    if (i < done_) {
      FillGradient(dc, segment, kDoneTop, kDoneBottom);
    } else {
      FillSolid(dc, segment, blink_ ? kToComeDark : kToComeLight);
    }
  }
  UniqueBrush frame(CreateSolidBrush(kFrame));
  FrameRect(dc, &client, frame.Get());
}

INT_PTR ProgressWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER: {
      if (wparam != kBlinkTimer) return FALSE;
      blink_ = !blink_;
      const RECT bar = BarArea();
      // TRUE marks the area for erasing, and WM_ERASEBKGND is where this window paints.
      InvalidateRect(hwnd(), &bar, TRUE);
      return TRUE;
    }
    case WM_ERASEBKGND:
      PaintOffScreen(reinterpret_cast<HDC>(wparam), [&] {
        RECT client;
        GetClientRect(hwnd(), &client);
        return client;
      }(), [&](HDC dc) { Paint(dc); });
      SetMessageResult(TRUE);
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      const HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, kFrame);
      (void)lparam;
      // The step label draws transparently in the frame colour, on the panel body brush held in
      // body_brush_.
      return reinterpret_cast<INT_PTR>(body_brush_.Get());
    }
    default:
      return FALSE;
  }
}

}  // namespace zorvik
