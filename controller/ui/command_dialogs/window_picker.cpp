#include "controller/ui/command_dialogs/window_picker.h"

#include <string>

#include "controller/ui/command_dialogs/key_dialogs_res.h"

namespace zorvik {
namespace {

constexpr UINT_PTR kCaptureTimer = 1;
constexpr UINT kCaptureMilliseconds = 2;
// An owner value below this is no window handle.
constexpr std::uintptr_t kLowestOwner = 32;
constexpr int kLongestText = 255;

}  // namespace

std::uintptr_t CapturedWindow(const CaptureScene& scene) {
  if (scene.foreground == 0 || scene.foreground == scene.dialog) return 0;
  std::uintptr_t target = scene.foreground;
  if (scene.skin_mode && scene.foreground_owner >= kLowestOwner) target = scene.foreground_owner;
  if (scene.skipped != 0 && target == scene.skipped) return 0;
  return target;
}

WindowPickerDialog::WindowPickerDialog(int template_id, const wchar_t* class_name,
                                       bool repeat_at_first, std::function<HWND()> skipped_window)
    : ParameterDialog(template_id, class_name, repeat_at_first),
      skipped_window_(std::move(skipped_window)) {}

bool WindowPickerDialog::OnInit() {
  ParameterDialog::OnInit();
  SetChecked(IDC_PLAIN_SEARCH, true);
  return true;
}

std::optional<DialogValues> WindowPickerDialog::AskPicking(bool picking) {
  if (!Create(nullptr)) return std::nullopt;
  picking_ = picking;
  if (picking_) StartCapture();
  std::optional<DialogValues> values = Ask();
  StopCapture();
  return values;
}

void WindowPickerDialog::StartCapture() {
  SetTimer(hwnd(), kCaptureTimer, kCaptureMilliseconds, nullptr);
}

void WindowPickerDialog::StopCapture() { KillTimer(hwnd(), kCaptureTimer); }

void WindowPickerDialog::Capture() {
  CaptureScene scene;
  const HWND foreground = GetForegroundWindow();
  scene.foreground = reinterpret_cast<std::uintptr_t>(foreground);
  if (foreground) {
    scene.foreground_owner =
        static_cast<std::uintptr_t>(GetWindowLongPtrW(foreground, GWLP_HWNDPARENT));
  }
  scene.dialog = reinterpret_cast<std::uintptr_t>(hwnd());
  if (skipped_window_) scene.skipped = reinterpret_cast<std::uintptr_t>(skipped_window_());
  scene.skin_mode = IsChecked(IDC_SKIN_SEARCH);
  const HWND target = reinterpret_cast<HWND>(CapturedWindow(scene));
  if (!target) return;
  wchar_t class_name[kLongestText + 1] = {};
  GetClassNameW(target, class_name, kLongestText + 1);
  const std::wstring caption = WindowTextOf(target, kLongestText);
  // Only on a change, so that the fields do not flicker at every tick.
  if (ControlText(IDC_WINDOW_CLASS) != class_name) SetControlText(IDC_WINDOW_CLASS, class_name);
  if (ControlText(IDC_WINDOW_CAPTION) != caption) SetControlText(IDC_WINDOW_CAPTION, caption);
}

bool WindowPickerDialog::OnOK() {
  if (!picking_ || !ControlText(IDC_WINDOW_CLASS).empty()) return true;
  // The message box would otherwise be the foreground window that the capture takes.
  StopCapture();
  MessageBoxW(hwnd(), L"Необходимо выбрать окно ", L"ERROR  ", MB_OK | MB_ICONERROR);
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

void WindowPickerDialog::ReadValues(DialogValues& values) const {
  values.window_class = ControlText(IDC_WINDOW_CLASS);
  values.upper_text = ControlText(IDC_UPPER_TEXT);
}

}  // namespace zorvik
