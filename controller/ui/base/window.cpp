/*
 * Bases that route Win32 window and dialog messages to C++ objects. Window registers its class at
 * first use with the static Procedure and passes `this` as the creation parameter. On WM_NCCREATE,
 * Procedure stores that pointer in GWLP_USERDATA, so later messages reach OnMessage; WM_NCDESTROY
 * or Destroy cuts the link. ModalDialog stores its pointer in DWLP_USER on WM_INITDIALOG and maps
 * WM_COMMAND to OnCommand, OnOK and cancel.
 */
#include "controller/ui/base/window.h"

#include <vector>

namespace zorvik {

Window::~Window() { Destroy(); }

void Window::Destroy() {
  if (hwnd_ && IsWindow(hwnd_)) {
    // Clearing the user data first sends the destroy messages to DefWindowProcW rather than to
    // OnMessage of an object being torn down, as happens from the destructor.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  // Reset in every case, including a window already destroyed elsewhere.
  hwnd_ = nullptr;
}

bool Window::CreateWindowOfClass(const wchar_t* class_name, DWORD ex_style, DWORD style, int x,
                                 int y, int width, int height, HWND parent, HBRUSH background) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing = {};
  existing.cbSize = sizeof existing;
  // A class registered earlier is reused as it is, so a later call's background is ignored.
  if (!GetClassInfoExW(instance, class_name, &existing)) {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // COLOR_BTNFACE + 1 names the system colour brush in the way Win32 requires.
    wc.hbrBackground = background ? background : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = class_name;
    if (!RegisterClassExW(&wc)) return false;
  }
  return CreateWindowExW(ex_style, class_name, L"", style, x, y, width, height, parent, nullptr,
                         instance, this) != nullptr;
}

LRESULT Window::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no user data and go to
  // DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  const LRESULT result = self->OnMessage(message, wparam, lparam);
  // WM_NCDESTROY is the window's last message; clearing hwnd_ keeps Destroy from acting on a dead
  // handle.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

INT_PTR ModalDialog::Show(HWND owner) {
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(template_id_), owner,
                         Procedure, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK ModalDialog::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModalDialog*>(lparam);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
    // OnInit's result is returned; TRUE lets the system set the default focus.
    return self->OnInit() ? TRUE : FALSE;
  }
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (!self) return FALSE;
  if (message == WM_COMMAND) {
    const int control = LOWORD(wparam), notification = HIWORD(wparam);
    // A command that OnCommand takes stops here; otherwise IDOK ends the dialog only if OnOK
    // agrees, and IDCANCEL always ends it.
    if (self->OnCommand(control, notification)) return TRUE;
    if (control == IDOK && self->OnOK()) EndDialog(hwnd, IDOK);
    if (control == IDCANCEL) EndDialog(hwnd, IDCANCEL);
    // TRUE is returned for every WM_COMMAND, even one that nothing handled.
    return TRUE;
  }
  return self->OnMessage(message, wparam, lparam);
}

std::wstring ModalDialog::ControlText(int control) const {
  return WindowTextOf(GetDlgItem(hwnd_, control));
}

void ModalDialog::SetControlText(int control, const std::wstring& text) {
  SetDlgItemTextW(hwnd_, control, text.c_str());
}

bool ModalDialog::IsChecked(int control) const {
  return IsDlgButtonChecked(hwnd_, control) == BST_CHECKED;
}

void ModalDialog::SetChecked(int control, bool checked) {
  CheckDlgButton(hwnd_, control, checked ? BST_CHECKED : BST_UNCHECKED);
}

std::wstring WindowTextOf(HWND window, int limit) {
  // One extra character holds the terminator, so GetWindowTextW copies at most `limit` characters.
  std::vector<wchar_t> text(static_cast<size_t>(limit) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), limit + 1);
  // A length of 0 or a failure gives an empty string.
  return std::wstring(text.data(), length > 0 ? length : 0);
}

LRESULT DragStripHitTest(HWND window, LPARAM screen_point, int strip_height) {
  const LRESULT hit = DefWindowProcW(window, WM_NCHITTEST, 0, screen_point);
  RECT place;
  GetWindowRect(window, &place);
  // Going through short keeps negative coordinates, which points on monitors left of or above the
  // primary have.
  const int y = static_cast<short>(HIWORD(screen_point));
  // Only client-area hits less than strip_height below the window's top become the caption; with a
  // top of 100 and a strip of 28, y 127 gives HTCAPTION and y 128 gives HTCLIENT.
  return hit == HTCLIENT && y - place.top < strip_height ? HTCAPTION : hit;
}

}  // namespace zorvik
