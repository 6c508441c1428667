/*
 * Implements the cursor-position dialog with two helpers: a number-entry dialog for typing one
 * coordinate, and a lime marker window for taking the position from the mouse. While following is
 * on, a timer copies the cursor position into the X and Y labels and keeps the marker under the
 * cursor. Clicking the marker, unticking the box or leaving Ask stops the timer, hides the marker
 * and clears the tick. The labels keep the last position, and Ask reads it.
 */
#include "controller/ui/command_dialogs/cursor_position_dialog.h"

#include <commctrl.h>

#include <cwchar>
#include <string>

#include "common/ui/dpi.h"
#include "controller/ui/command_dialogs/key_dialogs_res.h"

namespace zorvik {
namespace {

constexpr UINT_PTR kFollowTimer = 1;
// The system raises intervals below its minimum of about 10 ms, so the cursor is in practice
// sampled at that minimum rate.
constexpr UINT kFollowMilliseconds = 2;
// The marker's top-left corner lies this far left of and above the cursor, so the cursor is
// over it and a click lands on it.
constexpr int kMarkerOffset = 2;
constexpr COLORREF kLime = RGB(0, 255, 0);
// Control ID of the marker's label, matched in the WM_COMMAND handler.
constexpr int kMarkerLabel = 1;  // FrI

// A whole number as the user left it in a field: digits with an optional minus in front;
// anything after the number is ignored and no number is 0.
int WholeNumberOf(const std::wstring& text) {
  // wcstol skips leading blanks and clamps out-of-range input to the long range, which on Windows
  // is int's. For example, "99999999999" gives 2147483647 and "-" gives 0.
  return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// The number field takes digits anywhere and a minus only in front.
LRESULT CALLBACK NumberFieldProcedure(HWND field, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR) {
  if (message == WM_CHAR) {
    const wchar_t typed = static_cast<wchar_t>(wparam);
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowTextOf(field);
    // A minus at or after the selection's end would come after a typed digit. For example, with
    // "-12" and the caret at 0, typing '5' is refused.
    const bool minus_after = text.find(L'-', end) != std::wstring::npos;
    // An existing minus stays unless a selection starting at 0 covers it. Selecting all of "-12"
    // and typing '-' is allowed, but typing '-' with the caret at 0 is not.
    const bool minus_kept = text.find(L'-') != std::wstring::npos && !(start == 0 && end > 0);
    // Control characters below the space, such as Backspace, pass unchecked.
    const bool allowed = typed < L' ' || (typed >= L'0' && typed <= L'9' && !minus_after) ||
                         (typed == L'-' && start == 0 && !minus_kept);
    if (!allowed) {
      // A refused character is dropped with a beep and never reaches the edit.
      MessageBeep(MB_OK);
      return 0;
    }
  } else if (message == WM_NCDESTROY) {
    // The subclass is removed as the field is destroyed, which comctl32 requires before the window
    // goes away.
    RemoveWindowSubclass(field, NumberFieldProcedure, 0);
  }
  return DefSubclassProc(field, message, wparam, lparam);
}

}  // namespace

NumberEntryDialog::NumberEntryDialog() : ModalDialog(IDD_NUMBER_ENTRY, kClassName) {}

std::optional<int> NumberEntryDialog::Ask(HWND owner, int value) {
  value_ = value;
  if (Show(owner) != IDOK) return std::nullopt;
  return value_;
}

bool NumberEntryDialog::OnInit() {
  SetControlText(IDC_NUMBER, std::to_wstring(value_));
  SendMessageW(Item(IDC_NUMBER), EM_LIMITTEXT, 11, 0);  // "-2147483648"
  SetWindowSubclass(Item(IDC_NUMBER), NumberFieldProcedure, 0, 0);
  return true;
}

bool NumberEntryDialog::OnOK() {
  value_ = WholeNumberOf(ControlText(IDC_NUMBER));
  return true;
}

MouseFixWindow::MouseFixWindow(std::function<void()> on_click) : on_click_(std::move(on_click)) {}

MouseFixWindow::~MouseFixWindow() {
  Destroy();  // before the brush and the font it uses
}

void MouseFixWindow::ShowAt(HWND owner, POINT corner) {
  // The window, its brush and its font are made only on the first call. Later calls only move the
  // window and show it again.
  if (!hwnd()) {
    // The brush must exist before the window is created, because the window is created with it as
    // its background.
    if (!lime_) lime_.Reset(CreateSolidBrush(kLime));
    if (!CreateWindowOfClass(kClassName, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                             WS_POPUP, corner.x, corner.y, Scaled(kWidth), Scaled(kHeight), owner,
                             lime_.Get())) {
      return;
    }
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    if (!font_) font_.Reset(CreateFontIndirectW(&metrics.lfMessageFont));
    RECT client;
    GetClientRect(hwnd(), &client);
    // The label fills the whole client area, so it catches most clicks and needs SS_NOTIFY to
    // report them as STN_CLICKED.
    HWND label =
        CreateWindowExW(0, L"Static", L"Нажмите для фиксации ",
                        WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOTIFY, 0, 0,
                        client.right, client.bottom, hwnd(), reinterpret_cast<HMENU>(kMarkerLabel),
                        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  }
  // SWP_NOSIZE keeps the scaled size set at creation, and SWP_NOACTIVATE leaves the focus in the
  // dialog.
  SetWindowPos(hwnd(), HWND_TOPMOST, corner.x, corner.y, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void MouseFixWindow::Close() {
  // Close only hides the window; the next ShowAt reuses it together with its brush and font.
  if (hwnd()) ShowWindow(hwnd(), SW_HIDE);
}

LRESULT MouseFixWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      // Clicking the marker does not activate it, so the dialog stays the active window.
      return MA_NOACTIVATE;
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wparam), kLime);
      SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 0));
      // The label is drawn in black on lime, and the returned lime brush fills the rest of its
      // area.
      return reinterpret_cast<LRESULT>(lime_.Get());
    case WM_LBUTTONDOWN:
      // Handles a click on any part of the client area that the label does not cover.
      if (on_click_) on_click_();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) == kMarkerLabel && HIWORD(wparam) == STN_CLICKED && on_click_) {
        on_click_();
      }
      return 0;
  }
  return Window::OnMessage(message, wparam, lparam);
}

CursorPositionDialog::CursorPositionDialog()
    : ParameterDialog(IDD_CURSOR_POSITION, kClassName, false),
      marker_([this] { StopFollowing(); }) {}

CursorPositionDialog::~CursorPositionDialog() { Destroy(); }

std::optional<CursorPositionValues> CursorPositionDialog::Ask() {
  std::optional<CursorPositionValues> values;
  if (ShowAndConfirm()) {
    values = CursorPositionValues{WholeNumberOf(ControlText(IDC_X_VALUE)),
                                  WholeNumberOf(ControlText(IDC_Y_VALUE)), Timing()};
  }
  // Following is stopped after either outcome, so the timer and the marker never outlast the
  // dialog's showing.
  StopFollowing();
  return values;
}

void CursorPositionDialog::OnShow() {
  // Resumes following if the box is ticked as the dialog shows.
  if (IsChecked(IDC_FOLLOW_MOUSE)) StartFollowing();
}

bool CursorPositionDialog::OnCommand(int control, int notification) {
  // Only button clicks are handled here; anything else goes back to the base.
  if (notification != BN_CLICKED) return false;
  switch (control) {
    case IDC_CHANGE_X:
      ChangeCoordinate(IDC_X_VALUE);
      return true;
    case IDC_CHANGE_Y:
      ChangeCoordinate(IDC_Y_VALUE);
      return true;
    case IDC_FOLLOW_MOUSE:
      // The box's state at the time of the click decides whether following starts or stops.
      if (IsChecked(IDC_FOLLOW_MOUSE)) {
        StartFollowing();
      } else {
        StopFollowing();
      }
      return true;
  }
  return false;
}

void CursorPositionDialog::ChangeCoordinate(int value_label) {
  // The entry dialog opens with the label's current number. On Cancel the label is left unchanged.
  const std::optional<int> entered = entry_.Ask(hwnd(), WholeNumberOf(ControlText(value_label)));
  if (entered) SetControlText(value_label, std::to_wstring(*entered));
}

void CursorPositionDialog::StartFollowing() {
  // SetTimer with the same ID replaces a running timer, so starting twice does not add a second
  // timer. The immediate Follow updates the labels and the marker without waiting for the first
  // tick.
  SetTimer(hwnd(), kFollowTimer, kFollowMilliseconds, nullptr);
  Follow();
}

void CursorPositionDialog::StopFollowing() {
  KillTimer(hwnd(), kFollowTimer);
  // The tick is cleared here so the box matches the state when the stop comes from the marker or
  // from Ask.
  SetChecked(IDC_FOLLOW_MOUSE, false);
  marker_.Close();
}

void CursorPositionDialog::Follow() {
  POINT cursor;
  // If the position cannot be read, the labels and the marker stay where they were.
  if (!GetCursorPos(&cursor)) return;
  const std::wstring x = std::to_wstring(cursor.x), y = std::to_wstring(cursor.y);
  // Unchanged labels are not rewritten, so a resting mouse causes no writes on each tick.
  if (ControlText(IDC_X_VALUE) != x) SetControlText(IDC_X_VALUE, x);
  if (ControlText(IDC_Y_VALUE) != y) SetControlText(IDC_Y_VALUE, y);
  // For example, with the cursor at (500, 300) the marker's corner goes to (498, 298), so the
  // cursor lies 2 pixels inside the marker.
  marker_.ShowAt(hwnd(), {cursor.x - kMarkerOffset, cursor.y - kMarkerOffset});
}

INT_PTR CursorPositionDialog::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Only the follow timer is handled here; every other message goes to the base.
  if (message == WM_TIMER && wparam == kFollowTimer) {
    Follow();
    return TRUE;
  }
  return ParameterDialog::OnMessage(message, wparam, lparam);
}

}  // namespace zorvik
