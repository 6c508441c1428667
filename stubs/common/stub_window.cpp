/*
 * Implements the window shared by both package programs around a PackageSteps object. IDC_START
 * hides Start and Cancel and arms a one-shot timer. Each WM_TIMER kills the timer, runs
 * steps_.Tick and applies the view, then ends the dialog, shows IDC_DONE or re-arms the timer. So
 * steps run at least kStepMs apart and never start while a message box is open. The window paints
 * its own background and colours its static labels, with fonts and a brush it holds for its
 * lifetime.
 */
#include "stubs/common/stub_window.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "common/ui/dpi.h"
#include "common/ui/drawing.h"
#include "stubs/common/stub_res.h"

namespace zorvik {
namespace {

constexpr UINT_PTR kStepTimer = 1;
// The bar's range is 0 to kLastCounter, while up to five ticks advance it; AdvanceProgress clamps
// the surplus.
constexpr int kProgressMax = PackageSteps::kLastCounter;

// The controller's colours: a deep blue title strip over a light body, a thin frame.
constexpr COLORREF kFrame = RGB(20, 40, 82);
// Value labels use the same blue as the frame.
constexpr COLORREF kValueText = RGB(20, 40, 82);

// The picture at the left of the title strip: a small remote with its buttons. Drawn in pixels
// of a 96 DPI display, scaled to the screen.
void DrawRemotePicture(HDC dc, int left, int top) {
  // SaveDC and RestoreDC undo UseLayoutUnits and every selection, so the caller keeps drawing in
  // its own units.
  const int saved = SaveDC(dc);
  UseLayoutUnits(dc);
  UniqueBrush body(CreateSolidBrush(RGB(60, 60, 66)));
  UniquePen edge(CreatePen(PS_SOLID, 1, RGB(200, 210, 230)));
  {
    ScopedSelect select_body(dc, body.Get());
    ScopedSelect select_edge(dc, edge.Get());
    RoundRect(dc, left, top, left + 16, top + 28, 6, 6);
  }
  FillSolid(dc, {left + 5, top + 3, left + 11, top + 7}, RGB(220, 60, 50));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      // Example: row 2, column 1 gives x = left + 9 and y = top + 21, a key 4 by 3 units.
      const int x = left + 3 + column * 6, y = top + 11 + row * 5;
      FillSolid(dc, {x, y, x + 4, y + 3}, RGB(170, 200, 240));
    }
  }
  RestoreDC(dc, saved);
}

bool IsTitleLabel(int control) { return control == IDC_TITLE || control == IDC_TITLE_PRODUCT; }
bool IsValueLabel(int control) {
  return control == IDC_INFO_VALUE_1 || control == IDC_INFO_VALUE_2 ||
         control == IDC_INFO_VALUE_3 || control == IDC_STEP;
}

}  // namespace

StubWindow::StubWindow(const StubLook& look, PackageSteps& steps)
    : ModalDialog(look.template_id, look.class_name), look_(look), steps_(steps) {}

StubWindow::~StubWindow() { Destroy(); }  // before the fonts and brush its controls use

bool StubWindow::OnInit() {
  // The size and strip are in 96 DPI pixels.
  MakeBorderless(look_.width, look_.height, kDragStrip);
  title_font_.Reset(CreateScaledFont(16, FW_BOLD, L"Tahoma"));
  bold_font_.Reset(CreateScaledFont(13, FW_BOLD, L"Tahoma"));
  body_brush_.Reset(CreateSolidBrush(kPanelBody));
  for (int control : {IDC_TITLE, IDC_TITLE_PRODUCT}) SetControlFont(control, title_font_.Get());
  for (int control : {IDC_INFO_VALUE_1, IDC_INFO_VALUE_2, IDC_INFO_VALUE_3, IDC_STEP}) {
    SetControlFont(control, bold_font_.Get());
  }
  SendDlgItemMessageW(hwnd(), IDC_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, kProgressMax));
  ShowWindow(Item(IDC_DONE), SW_HIDE);
  ShowHeader();
  return true;
}

bool StubWindow::OnCommand(int control, int /*notification*/) {
  if (control == IDC_START) {
    // When MayStart says no, Start and Cancel stay visible and nothing is armed.
    if (!MayStart()) return true;
    ShowWindow(Item(IDC_START), SW_HIDE);
    ShowWindow(Item(IDCANCEL), SW_HIDE);
    SetTimer(hwnd(), kStepTimer, kStepMs, nullptr);
    return true;
  }
  if (control == IDC_DONE) {
    EndModal(IDOK);
    return true;
  }
  return false;
}

// "Отмена" (or Esc) asks first; while the steps run there is nothing to cancel.
bool StubWindow::OnCancel() {
  // Once a step ended the program, closing goes ahead without asking.
  if (ending_) return true;
  // Cancel is hidden while the steps run and after they finish. Returning false keeps the window
  // open, so Esc does nothing and only "Готово" closes it.
  if (!IsWindowVisible(Item(IDCANCEL))) return false;
  return notices_.Ask(look_.cancel_question, L"Подтверждение");
}

void StubWindow::OnTick() {
  // Killed first, so a timer message that arrives while Tell's message box runs cannot start
  // another tick.
  KillTimer(hwnd(), kStepTimer);
  const StepView view = steps_.Tick();
  Apply(view);
  if (view.message) notices_.Tell(*view.message);
  if (view.end_program) {
    ending_ = true;
    EndModal(IDCANCEL);
  } else if (view.finished) {
    ShowWindow(Item(IDC_DONE), SW_SHOW);
  } else {
    SetTimer(hwnd(), kStepTimer, kStepMs, nullptr);
  }
}

void StubWindow::Apply(const StepView& view) {
  if (view.step > 0) {
    SetControlText(IDC_STEP, StepLabel(view.step));
    AdvanceProgress();
  }
  // A view with no step and an empty description leaves the step text as it was.
  if (view.step > 0 || !view.description.empty()) SetControlText(IDC_STEP_TEXT, view.description);
  if (!view.final_note.empty()) SetControlText(IDC_FINAL_NOTE, view.final_note);
  if (view.advance_progress) AdvanceProgress();
}

void StubWindow::AdvanceProgress() {
  // Example: on the installer's last tick, both step 5 and advance_progress call this; progress_
  // is already 4 and stays 4.
  progress_ = std::min(progress_ + 1, kProgressMax);
  SendDlgItemMessageW(hwnd(), IDC_PROGRESS, PBM_SETPOS, progress_, 0);
}

void StubWindow::PaintBackground(HDC dc) {
  RECT client;
  GetClientRect(hwnd(), &client);
  // The strip height is scaled like the controls.
  PaintPanelBackground(dc, client, Scaled(kDragStrip));
  DrawRemotePicture(dc, 10, 3);
  UniqueBrush frame(CreateSolidBrush(kFrame));
  FrameRect(dc, &client, frame.Get());
}

INT_PTR StubWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam != kStepTimer) return FALSE;
      OnTick();
      return TRUE;
    case WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<HDC>(wparam));
      // Tells Windows the background is erased, so it does not paint over it.
      SetMessageResult(TRUE);
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      const HDC dc = reinterpret_cast<HDC>(wparam);
      const int control = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
      SetBkMode(dc, TRANSPARENT);
      if (IsTitleLabel(control)) {
        // Title labels sit on the strip; NULL_BRUSH lets the strip show through behind their text.
        SetTextColor(dc, control == IDC_TITLE_PRODUCT ? RGB(255, 214, 64) : RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
      }
      SetTextColor(dc, IsValueLabel(control) ? kValueText : RGB(0, 0, 0));
      // Every other static label gets the body brush, so it matches the panel under it.
      return reinterpret_cast<INT_PTR>(body_brush_.Get());
    }
    default:
      return FALSE;
  }
}

}  // namespace zorvik
