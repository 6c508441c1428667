/*
 * Runs a modal dialog that fills its class field from other windows while it is open. OnShow
 * starts a timer, and each tick goes through OnMessage to Capture. Capture asks
 * CaptureForegroundWindow for a target, passing the dialog, the maker's window and the skin-search
 * flag, and writes that target's class into the field. Ask stops the timer after the modal loop
 * and returns the text only when the dialog was accepted.
 */
#include "maker/ui/dialogs/window_class_dialog.h"

#include "common/ui/foreground_capture.h"
#include "maker/ui/dialogs/command_dialogs_res.h"

namespace zorvik {
namespace {

constexpr UINT_PTR kCaptureTimer = 1;
constexpr UINT kCaptureMilliseconds = 10;
constexpr int kLongestClassName = 255;

}  // namespace

WindowClassDialog::WindowClassDialog(std::function<HWND()> own_window)
    : MakerDialog(IDD_WINDOW_CLASS, kClassName), own_window_(std::move(own_window)) {}

bool WindowClassDialog::OnInit() {
  SetChecked(IDC_PLAIN_SEARCH, true);
  SendMessageW(Item(IDC_WINDOW_CLASS), EM_LIMITTEXT, kLongestClassName, 0);
  return true;
}

void WindowClassDialog::OnShow() { SetTimer(hwnd(), kCaptureTimer, kCaptureMilliseconds, nullptr); }

std::optional<std::wstring> WindowClassDialog::Ask() {
  const bool accepted = ShowModally();
  // The timer is killed before the result is checked, so it stops on Cancel too; the hwnd() test
  // skips the call when there is no dialog window.
  if (hwnd()) KillTimer(hwnd(), kCaptureTimer);
  if (!accepted) return std::nullopt;
  return ControlText(IDC_WINDOW_CLASS);
}

void WindowClassDialog::Capture() {
  // When no function was given, null is passed as the window to leave out.
  const HWND own = own_window_ ? own_window_() : nullptr;
  const HWND target = CaptureForegroundWindow(hwnd(), own, IsChecked(IDC_SKIN_SEARCH));
  if (!target) return;
  const std::wstring class_name = WindowClassOf(target);
  // Only on a change, so that the field does not flicker at every tick.
  if (ControlText(IDC_WINDOW_CLASS) != class_name) SetControlText(IDC_WINDOW_CLASS, class_name);
}

INT_PTR WindowClassDialog::OnMessage(UINT message, WPARAM wparam, LPARAM) {
  if (message != WM_TIMER || wparam != kCaptureTimer) return FALSE;
  Capture();
  return TRUE;
}

}  // namespace zorvik
