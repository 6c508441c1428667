/*
 * Runs a dialog that can follow the foreground window and copy that window's class and caption
 * into its own fields. ShowPicking creates the dialog, sets `picking_` and, in picking mode,
 * starts a fast timer. It then blocks in ShowAndConfirm and stops the timer afterwards. OnMessage
 * routes each tick of that timer to Capture. In picking mode, OnOK refuses to close while the
 * class field is empty.
 */
#include "controller/ui/command_dialogs/window_picker.h"

#include <string>

#include "common/ui/foreground_capture.h"
#include "common/ui/win32_notices.h"
#include "controller/ui/command_dialogs/key_dialogs_res.h"

namespace zorvik {
namespace {

// OnMessage compares WM_TIMER's wparam with this identifier, so other timers still reach
// ParameterDialog.
constexpr UINT_PTR kCaptureTimer = 1;
constexpr UINT kCaptureMilliseconds = 2;
constexpr int kLongestText = 255;

}  // namespace

WindowPickerDialog::WindowPickerDialog(int template_id, const wchar_t* class_name,
                                       bool repeat_at_first, std::function<HWND()> skipped_window)
    : ParameterDialog(template_id, class_name, repeat_at_first),
      skipped_window_(std::move(skipped_window)) {}

bool WindowPickerDialog::OnInit() {
  ParameterDialog::OnInit();
  // The search mode starts unchecked for IDC_SKIN_SEARCH; Capture reads that box again at every
  // tick.
  SetChecked(IDC_PLAIN_SEARCH, true);
  return true;
}

bool WindowPickerDialog::ShowPicking(bool picking) {
  // When Create fails, no timer is started and the caller gets false.
  if (!Create(nullptr)) return false;
  picking_ = picking;
  if (picking_) StartCapture();
  const bool confirmed = ShowAndConfirm();
  StopCapture();
  return confirmed;
}

std::wstring WindowPickerDialog::WindowClass() const { return ControlText(IDC_WINDOW_CLASS); }

std::wstring WindowPickerDialog::UpperText() const { return ControlText(IDC_WINDOW_UPPER_TEXT); }

void WindowPickerDialog::StartCapture() {
  SetTimer(hwnd(), kCaptureTimer, kCaptureMilliseconds, nullptr);
}

void WindowPickerDialog::StopCapture() { KillTimer(hwnd(), kCaptureTimer); }

void WindowPickerDialog::Capture() {
  // The callback is asked again at every tick, so a window that changes is still followed; an
  // empty function skips nothing.
  const HWND skipped = skipped_window_ ? skipped_window_() : nullptr;
  const HWND target = CaptureForegroundWindow(hwnd(), skipped, IsChecked(IDC_SKIN_SEARCH));
  // When no window is taken, the fields keep what the last capture wrote.
  if (!target) return;
  const std::wstring class_name = WindowClassOf(target);
  const std::wstring caption = WindowTextOf(target, kLongestText);
  // Only on a change, so that the fields do not flicker at every tick.
  if (ControlText(IDC_WINDOW_CLASS) != class_name) SetControlText(IDC_WINDOW_CLASS, class_name);
  if (ControlText(IDC_WINDOW_CAPTION) != caption) SetControlText(IDC_WINDOW_CAPTION, caption);
}

bool WindowPickerDialog::OnOK() {
  // Outside picking mode, or once a class has been captured, OK is accepted at once; otherwise it
  // returns false and the dialog stays open.
  if (!picking_ || !ControlText(IDC_WINDOW_CLASS).empty()) return true;
  // The message box would otherwise be the foreground window that the capture takes.
  StopCapture();
  ShowNotice(hwnd(), {L"Необходимо выбрать окно ", L"ERROR  ", NoticeIcon::kError},
             NoticeButtons::kOk);
  // Restarted only after the notice is closed, so the capture goes on following windows.
  StartCapture();
  return false;
}

INT_PTR WindowPickerDialog::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER && wparam == kCaptureTimer) {
    Capture();
    return TRUE;
  }
  return ParameterDialog::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
