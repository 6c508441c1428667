/*
 * Binds windows to C++ objects for two bases: Window, made from a registered class, and
 * ModalDialog, made from a dialog template. Each stores its object's address in a per-window slot
 * (GWLP_USERDATA or DWLP_USER) on its first message (WM_NCCREATE or WM_INITDIALOG), and clears it
 * before the window is destroyed. A ModalDialog is either made ahead by Create and kept hidden
 * between shows, or made inside Show and destroyed after it. Show disables the owner and runs
 * RunModalLoop until EndModal clears running_, which re-enables the owner and hides the dialog.
 */
#include "common/ui/window.h"

#include <commctrl.h>

#include <vector>

#include "common/ui/dpi.h"

namespace zorvik {
namespace {

// Combo boxes and list boxes take the same requests under different names.
struct ItemMessages {
  // The four requests SetItems and the selection getters need; the two tables below fill them for
  // each control kind.
  UINT reset, add, select, get_selection;
};
constexpr ItemMessages kComboMessages = {CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL};
constexpr ItemMessages kListMessages = {LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL};

// Resets first, so a second call replaces the items instead of appending. A `selected` of -1
// reaches CB_SETCURSEL or LB_SETCURSEL as all bits set, which leaves nothing selected.
void SetItems(HWND control, const ItemMessages& messages, const std::vector<std::wstring>& items,
              int selected) {
  SendMessageW(control, messages.reset, 0, 0);
  for (const std::wstring& item : items) {
    SendMessageW(control, messages.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageW(control, messages.select, static_cast<WPARAM>(selected), 0);
}

// Registers a window class of this program once; true when it is there.
bool RegisterClassOnce(const wchar_t* class_name, WNDPROC procedure, UINT style, int window_extra,
                       HBRUSH background) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  // An existing class of this module is kept as it is, so a later call's procedure, style or
  // background has no effect: the first registration wins.
  if (GetClassInfoExW(instance, class_name, &wc)) return true;
  wc.style = style;
  wc.lpfnWndProc = procedure;
  wc.cbWndExtra = window_extra;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // System colour brushes are passed as the colour index plus one.
  wc.hbrBackground = background ? background : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = class_name;
  return RegisterClassExW(&wc) != 0;
}

// Destroys `window` (when there is one) without it reaching its object any more: the object's
// address is cleared from `object_slot` first.
void DestroyDetached(HWND& window, int object_slot) {
  // With the slot cleared, the messages sent during destruction find no object and go straight to
  // the default procedure, so an object being torn down never receives them.
  if (window && IsWindow(window)) {
    SetWindowLongPtrW(window, object_slot, 0);
    DestroyWindow(window);
  }
  window = nullptr;
}

}  // namespace

Window::~Window() { Destroy(); }

void Window::Destroy() { DestroyDetached(hwnd_, GWLP_USERDATA); }

// `this` travels as the creation parameter; Procedure stores it and sets hwnd_ on WM_NCCREATE,
// before CreateWindowExW returns.
bool Window::CreateWindowOfClass(const wchar_t* class_name, DWORD ex_style, DWORD style, int x,
                                 int y, int width, int height, HWND parent, HBRUSH background) {
  if (!RegisterClassOnce(class_name, Procedure, 0, 0, background)) return false;
  return CreateWindowExW(ex_style, class_name, L"", style, x, y, width, height, parent, nullptr,
                         GetModuleHandleW(nullptr), this) != nullptr;
}

LRESULT Window::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

// Messages that arrive before WM_NCCREATE find an empty slot and get default handling. After
// WM_NCDESTROY the link is cut both ways, so hwnd_ reads null once the window is gone.
LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
  const LRESULT result = self->OnMessage(message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

ModalDialog::~ModalDialog() { Destroy(); }

void ModalDialog::Destroy() { DestroyDetached(hwnd_, DWLP_USER); }

bool ModalDialog::Create(HWND owner) { return hwnd_ || Make(owner, false); }

// for_show_ must be set before CreateDialogParamW, which sends WM_INITDIALOG while it runs. The
// common controls are initialised once per process through the static local.
bool ModalDialog::Make(HWND owner, bool for_show) {
  for_show_ = for_show;
  static const bool controls_ready = [] {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  (void)controls_ready;
  // A dialog of its own class: the dialog manager's window procedure, with its extra bytes.
  if (class_name_ &&
      !RegisterClassOnce(class_name_, DefDlgProcW, CS_DBLCLKS, DLGWINDOWEXTRA, nullptr)) {
    return false;
  }
  // A modeless dialog; what makes it modal is Show's own loop.
  return CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(template_id_), owner,
                            Procedure, reinterpret_cast<LPARAM>(this)) != nullptr;
}

INT_PTR ModalDialog::Show(HWND owner) {
  const bool made_ahead = hwnd_ != nullptr;
  if (!made_ahead && !Make(owner, true)) return -1;
  // The owner is read back from the window, so a dialog made ahead keeps the owner it was created
  // with and ignores the argument.
  owner = GetWindow(hwnd_, GW_OWNER);
  OnShow();
  // Only an owner that was enabled is disabled and later re-enabled; an owner that was already
  // disabled stays disabled.
  owner_disabled_ = owner && IsWindowEnabled(owner);
  if (owner_disabled_) EnableWindow(owner, FALSE);
  // Preset, so a close or a quit that never reaches OK returns IDCANCEL.
  result_ = IDCANCEL;
  running_ = true;
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  const HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  // Focus that OnInit already placed inside the dialog is left where it is.
  if (first && !IsChild(hwnd_, GetFocus())) SetFocus(first);
  RunModalLoop();
  if (!made_ahead) Destroy();
  return result_;
}

// The one modal loop: this thread's messages, the dialog's keys (Tab, Enter, Esc, arrows) going
// to the dialog, until the dialog ends. A request to quit ends the dialog as Cancel would and is
// passed on to the program's own loop.
void ModalDialog::RunModalLoop() {
  MSG message;
  while (running_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // A value of 0 means WM_QUIT was taken from the queue; it is posted again with its exit code,
    // so the outer loop still sees it. A value of -1 is an error and only ends the dialog.
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      EndModal(IDCANCEL);
      break;
    }
    if (!IsDialogMessageW(hwnd_, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

// As EndDialog does: the owner is enabled before the dialog hides, so that it takes the
// activation back.
void ModalDialog::EndModal(INT_PTR result) {
  result_ = result;
  // The result is stored even when no loop is running.
  if (!running_) return;
  running_ = false;
  const HWND owner = GetWindow(hwnd_, GW_OWNER);
  if (owner_disabled_) EnableWindow(owner, TRUE);
  owner_disabled_ = false;
  if (IsChild(hwnd_, GetFocus())) SetFocus(hwnd_);
  // Read before hiding, because hiding changes which window is active.
  const bool active = GetActiveWindow() == hwnd_;
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  if (active && owner) SetForegroundWindow(owner);
  // Wakes the loop when the end came from a message sent by another thread.
  PostMessageW(hwnd_, WM_NULL, 0, 0);
}

// A dialog procedure answers only TRUE or FALSE; any other answer, such as a hit-test code, goes
// through DWLP_MSGRESULT.
void ModalDialog::SetMessageResult(LRESULT result) {
  SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
}

// Sizes are in 96-DPI layout units and scaled here; `except` is passed on unscaled.
// SWP_FRAMECHANGED makes the removed caption and frame take effect.
void ModalDialog::MakeBorderless(int layout_width, int layout_height, int drag_strip,
                                 const RECT& except) {
  const RECT place = CentredOnScreen(layout_width, layout_height);
  SetWindowLongW(hwnd_, GWL_STYLE,
                 GetWindowLongW(hwnd_, GWL_STYLE) & ~(WS_CAPTION | WS_THICKFRAME | WS_BORDER));
  SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  drag_strip_ = DragStrip(Scaled(drag_strip), except);
}

// Messages before WM_INITDIALOG find DWLP_USER empty and return FALSE, leaving them to the dialog
// manager. OnInit always runs; a FALSE answer stops the dialog manager from setting focus.
INT_PTR CALLBACK ModalDialog::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModalDialog*>(lparam);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, DWLP_USER, lparam);
    // A dialog made ahead stays hidden: it takes no focus (and no activation) until shown.
    return self->OnInit() && self->for_show_ ? TRUE : FALSE;
  }
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  return self ? self->Handle(message, wparam, lparam) : FALSE;
}

// Every WM_COMMAND counts as handled. OnCommand sees it first; an OnOK that returns false, such as
// one refusing an empty name, keeps the dialog open. The drag strip answers only after
// MakeBorderless has run.
INT_PTR ModalDialog::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND) {
    const int control = LOWORD(wparam), notification = HIWORD(wparam);
    if (OnCommand(control, notification)) return TRUE;
    if (control == IDOK && OnOK()) EndModal(IDOK);
    if (control == IDCANCEL && OnCancel()) EndModal(IDCANCEL);
    return TRUE;
  }
  if (const std::optional<LRESULT> answer = drag_strip_.OnMessage(hwnd_, message, lparam)) {
    SetMessageResult(*answer);
    return TRUE;
  }
  return OnMessage(message, wparam, lparam);
}

std::wstring ModalDialog::ControlText(int control) const { return WindowTextOf(Item(control)); }

void ModalDialog::SetControlText(int control, const std::wstring& text) {
  SetDlgItemTextW(hwnd_, control, text.c_str());
}

bool ModalDialog::IsChecked(int control) const {
  return IsDlgButtonChecked(hwnd_, control) == BST_CHECKED;
}

void ModalDialog::SetChecked(int control, bool checked) {
  CheckDlgButton(hwnd_, control, checked ? BST_CHECKED : BST_UNCHECKED);
}

void ModalDialog::EnableControl(int control, bool enabled) {
  EnableWindow(Item(control), enabled ? TRUE : FALSE);
}

void ModalDialog::SetControlFont(int control, HFONT font) {
  SendMessageW(Item(control), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void ModalDialog::SetComboItems(int control, const std::vector<std::wstring>& items, int selected) {
  SetItems(Item(control), kComboMessages, items, selected);
}

int ModalDialog::ComboSelection(int control) const {
  return static_cast<int>(SendMessageW(Item(control), kComboMessages.get_selection, 0, 0));
}

void ModalDialog::SetListItems(int control, const std::vector<std::wstring>& items, int selected) {
  SetItems(Item(control), kListMessages, items, selected);
}

int ModalDialog::ListSelection(int control) const {
  return static_cast<int>(SendMessageW(Item(control), kListMessages.get_selection, 0, 0));
}

std::wstring WindowTextOf(HWND window, int limit) {
  // One extra slot for the terminating null; longer texts are cut to `limit` characters, and a
  // failed read gives an empty string.
  std::vector<wchar_t> text(static_cast<size_t>(limit) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), limit + 1);
  return std::wstring(text.data(), length > 0 ? length : 0);
}

wchar_t UserDecimalSeparator() {
  wchar_t separator[4] = {};
  // The returned count includes the null, so anything below 2 means failure or an empty separator.
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) < 2) return L'.';
  return separator[0];
}

LRESULT DragStripHitTest(HWND window, LPARAM screen_point, int strip_height, const RECT& except) {
  // The default answer is kept unless it is HTCLIENT. The short casts keep negative coordinates on
  // screens left of or above the primary one. With a strip of 30 and an exception of
  // {200,4,224,26}, the point (199,10) is HTCAPTION, while (210,10) and (100,30) are HTCLIENT.
  const LRESULT hit = DefWindowProcW(window, WM_NCHITTEST, 0, screen_point);
  POINT at = {static_cast<short>(LOWORD(screen_point)), static_cast<short>(HIWORD(screen_point))};
  ScreenToClient(window, &at);
  const bool in_strip = at.y >= 0 && at.y < strip_height && !PtInRect(&except, at);
  return hit == HTCLIENT && in_strip ? HTCAPTION : hit;
}

std::optional<LRESULT> DragStrip::OnMessage(HWND window, UINT message, LPARAM lparam) const {
  if (height_ == 0) return std::nullopt;
  if (message == WM_NCHITTEST) return DragStripHitTest(window, lparam, height_, except_);
  // Swallowing the double click keeps the strip from maximising the window.
  if (message == WM_NCLBUTTONDBLCLK) return 0;
  return std::nullopt;
}

RECT CentredOnScreen(int width, int height) {
  const int scaled_width = Scaled(width), scaled_height = Scaled(height);
  // Centred on the primary screen. For example, 240 by 180 at 96 DPI on a 1024 by 768 screen gives
  // a top-left corner of (392, 294).
  const int x = (GetSystemMetrics(SM_CXSCREEN) - scaled_width) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - scaled_height) / 2;
  return {x, y, x + scaled_width, y + scaled_height};
}

}  // namespace zorvik
