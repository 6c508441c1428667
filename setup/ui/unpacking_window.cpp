/*
 * Runs the borderless unpacking window in three calls. Begin creates and shows it, disables the
 * owner and waits one tick. File, called per unpacked file, updates the label and gauges and
 * dispatches waiting messages. End fills both gauges, waits one more tick, stops the timers,
 * re-enables the owner and destroys the window. The tick timer only counts ticks_, which
 * WaitForTick waits on, while the animation timer advances frame_. All drawing happens while
 * WM_ERASEBKGND is handled.
 */
#include "setup/ui/unpacking_window.h"

#include <algorithm>

#include "common/ui/drawing.h"
#include "setup/ui/setup_look.h"
#include "setup/ui/setup_res.h"

namespace zorvik {
namespace {

constexpr UINT_PTR kTickTimer = 1;
constexpr UINT_PTR kAnimationTimer = 2;
constexpr UINT kAnimationMs = 60;
constexpr int kFrames = 24;
constexpr int kWidth = 460, kHeight = 220, kStrip = 34, kMargin = 20;
constexpr int kGaugeLeft = 90;
// The gauges run from x 90 to 440 on the 460 by 220 window; the space left of 90 holds their
// labels.
constexpr RECT kFileGauge = {kGaugeLeft, 80, kWidth - kMargin, 100};
constexpr RECT kArchiveGauge = {kGaugeLeft, 112, kWidth - kMargin, 132};
constexpr RECT kAnimation = {kMargin, 146, kWidth - kMargin, kHeight - 10};
constexpr COLORREF kFrame = RGB(20, 40, 82);
constexpr COLORREF kGaugeFill = RGB(38, 70, 160);

void DrawGauge(HDC dc, const RECT& area, int percent, HFONT font) {
  FillSolid(dc, area, RGB(255, 255, 255));
  RECT filled = area;
  // The filled width scales with percent: at 40, the 350-pixel gauge fills 140 pixels, up to x
  // 230.
  filled.right = area.left + (area.right - area.left) * percent / 100;
  FillSolid(dc, filled, kGaugeFill);
  const std::wstring text = std::to_wstring(percent) + L"%";
  ScopedSelect select(dc, font);
  SetBkMode(dc, TRANSPARENT);
  // The text white over the filled part, dark over the rest.
  RECT text_area = area;
  // The text is drawn twice under complementary clip regions, each undone by RestoreDC, so its
  // colour changes exactly where the fill ends.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, filled.left, filled.top, filled.right, filled.bottom);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, text.c_str(), -1, &text_area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RestoreDC(dc, saved);
  const int saved_rest = SaveDC(dc);
  ExcludeClipRect(dc, filled.left, filled.top, filled.right, filled.bottom);
  SetTextColor(dc, kFrame);
  DrawTextW(dc, text.c_str(), -1, &text_area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RestoreDC(dc, saved_rest);
  UniqueBrush edge(CreateSolidBrush(RGB(120, 130, 150)));
  FrameRect(dc, &area, edge.Get());
}

void DrawBox(HDC dc, const RECT& area, COLORREF fill, COLORREF edge) {
  UniqueBrush brush(CreateSolidBrush(fill));
  UniquePen pen(CreatePen(PS_SOLID, 1, edge));
  ScopedSelect select_brush(dc, brush.Get());
  ScopedSelect select_pen(dc, pen.Get());
  RoundRect(dc, area.left, area.top, area.right, area.bottom, 5, 5);
}

// The archive at the left, the folder at the right, and a sheet flying between them.
void DrawAnimation(HDC dc, const RECT& area, int frame) {
  const int height = area.bottom - area.top;
  const RECT archive = {area.left + 20, area.top + 8, area.left + 62, area.bottom - 4};
  DrawBox(dc, archive, RGB(150, 110, 190), RGB(80, 50, 120));
  for (int y = archive.top + 6; y < archive.bottom - 4; y += 8) {
    FillSolid(dc, {archive.left + 18, y, archive.left + 24, y + 4}, RGB(240, 230, 250));
  }
  const RECT folder = {area.right - 76, area.top + 14, area.right - 20, area.bottom - 4};
  DrawBox(dc, {folder.left, folder.top - 8, folder.left + 22, folder.top + 4},
          RGB(230, 180, 60), RGB(170, 120, 30));
  DrawBox(dc, folder, RGB(250, 205, 80), RGB(170, 120, 30));
  // The sheet rises from the archive and falls into the folder along an arch.
  const int from = archive.right + 4, to = folder.left - 26;
  // Frame 0 puts the sheet at `from` and frame kFrames - 1 at `to`, moving linearly in between.
  const int x = from + (to - from) * frame / (kFrames - 1);
  const int middle = kFrames / 2;
  // A parabola peaking at the middle frame. With the 64-pixel animation area the peak lift is 40;
  // frame 6 gives 40 * (144 - 36) / 144 = 30, and frame 0 gives 0.
  const int lift = (height - 24) * (middle * middle - (frame - middle) * (frame - middle)) /
                   (middle * middle);
  const int y = area.bottom - 30 - std::max(lift, 0);
  DrawBox(dc, {x, y, x + 18, y + 24}, RGB(255, 255, 255), RGB(100, 110, 130));
  for (int line = 0; line < 3; ++line) {
    FillSolid(dc, {x + 4, y + 6 + line * 5, x + 14, y + 7 + line * 5}, RGB(120, 130, 150));
  }
}

}  // namespace

UnpackingWindow::UnpackingWindow() : ModalDialog(IDD_UNPACKING, L"TForm4") {}

UnpackingWindow::~UnpackingWindow() { Destroy(); }  // before the fonts its labels use

bool UnpackingWindow::OnInit() {
  MakeBorderless(kWidth, kHeight, 0);
  title_font_.Reset(MakeTahoma(16, true));
  text_font_.Reset(MakeTahoma(13, false));
  gauge_font_.Reset(MakeTahoma(12, true));
  body_brush_.Reset(CreateSolidBrush(kPanelBody));
  SetControlFont(IDC_UNPACKING_TITLE, title_font_.Get());
  SetControlFont(IDC_UNPACKING_FILE, text_font_.Get());
  SetWindowPos(Item(IDC_UNPACKING_TITLE), nullptr, kMargin, 8, kWidth - 2 * kMargin, 20,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(Item(IDC_UNPACKING_FILE), nullptr, kMargin, kStrip + 14, kWidth - 2 * kMargin, 18,
               SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void UnpackingWindow::Begin(HWND owner) {
  if (!Create(owner)) return;
  // The owner is recorded only once the window exists, so End re-enables just what Begin disabled.
  owner_ = owner;
  if (owner_) EnableWindow(owner_, FALSE);
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  SetTimer(hwnd(), kTickTimer, kTickMs, nullptr);
  SetTimer(hwnd(), kAnimationTimer, kAnimationMs, nullptr);
  // Returns at the first tick, 2.5 seconds later, dispatching messages meanwhile.
  WaitForTick();
}

void UnpackingWindow::File(const std::wstring& name, size_t index, size_t count) {
  // Without a window (Create failed, or End already ran) the call does nothing.
  if (!hwnd()) return;
  SetControlText(IDC_UNPACKING_FILE, name);
  file_percent_ = 100;
  // Counts this file as done: index 2 of 8 gives 300 / 8 = 37. A count of 0 gives a full gauge
  // instead of dividing by zero.
  archive_percent_ = count == 0 ? 100 : static_cast<int>((index + 1) * 100 / count);
  Repaint();
  // Dispatching the waiting messages keeps the window painting and the timers counting between
  // files.
  Pump();
}

void UnpackingWindow::End() {
  if (!hwnd()) return;
  file_percent_ = archive_percent_ = 100;
  Repaint();
  WaitForTick();
  KillTimer(hwnd(), kTickTimer);
  KillTimer(hwnd(), kAnimationTimer);
  // The owner is enabled before this window hides, so activation can return to it.
  if (owner_) EnableWindow(owner_, TRUE);
  ShowWindow(hwnd(), SW_HIDE);
  if (owner_) SetForegroundWindow(owner_);
  Destroy();
}

void UnpackingWindow::Repaint() {
  // Covers the file label and both gauges, from the bottom of the title strip to just below the
  // archive gauge.
  const RECT gauges = {0, kStrip, kWidth, kArchiveGauge.bottom + 1};
  InvalidateRect(hwnd(), &gauges, TRUE);
  UpdateWindow(hwnd());
}

void UnpackingWindow::Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // WM_QUIT is posted again so the outer message loop still sees it and ends.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void UnpackingWindow::WaitForTick() {
  const int awaited = ticks_ + 1;
  MSG message;
  // The wait also stops once the window no longer exists.
  while (hwnd() && ticks_ < awaited) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      // A result of 0 means WM_QUIT, which is posted again for the outer loop. A result of -1 is
      // an error, and it also ends the wait.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void UnpackingWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  PaintPanelBackground(dc, client, kStrip);
  {
    ScopedSelect font(dc, text_font_.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kFrame);
    RECT file_label = {kMargin, kFileGauge.top, kGaugeLeft - 6, kFileGauge.bottom};
    DrawTextW(dc, L"Файл:", -1, &file_label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    RECT archive_label = {kMargin, kArchiveGauge.top, kGaugeLeft - 6, kArchiveGauge.bottom};
    DrawTextW(dc, L"Всего:", -1, &archive_label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  DrawGauge(dc, kFileGauge, file_percent_, gauge_font_.Get());
  DrawGauge(dc, kArchiveGauge, archive_percent_, gauge_font_.Get());
  DrawAnimation(dc, kAnimation, frame_);
  UniqueBrush frame(CreateSolidBrush(kFrame));
  FrameRect(dc, &client, frame.Get());
}

INT_PTR UnpackingWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam == kTickTimer) {
        ++ticks_;
      } else if (wparam == kAnimationTimer) {
        // Frames 0 to 23 repeat, so each flight of the sheet takes 24 * 60 = 1440 ms.
        frame_ = (frame_ + 1) % kFrames;
        InvalidateRect(hwnd(), &kAnimation, TRUE);
      } else {
        return FALSE;
      }
      return TRUE;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd(), &client);
      PaintOffScreen(reinterpret_cast<HDC>(wparam), client, [&](HDC dc) { Paint(dc); });
      SetMessageResult(TRUE);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      const HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkMode(dc, TRANSPARENT);
      const bool title = GetDlgCtrlID(reinterpret_cast<HWND>(lparam)) == IDC_UNPACKING_TITLE;
      SetTextColor(dc, title ? RGB(255, 255, 255) : kFrame);
      // The title is white with a null brush, so it shows over the strip PaintPanelBackground
      // draws. The file label gets the panel body brush.
      return reinterpret_cast<INT_PTR>(title ? GetStockObject(NULL_BRUSH) : body_brush_.Get());
    }
    default:
      return FALSE;
  }
}

}  // namespace zorvik
