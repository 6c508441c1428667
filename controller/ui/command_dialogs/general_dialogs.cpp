/*
 * Implements the simpler parameter dialogs. ListChoiceDialog fills one combo box with fixed rows
 * and turns the chosen row into a value by adding an offset. The countdown, mouse-button, wheel,
 * cursor-move and monitor dialogs are built on it. The general and timer dialogs ask only for the
 * timing. The cursor-move dialog keeps its step as text in an edit, with a pixel suffix. That text
 * is parsed whenever it is needed, and an up-down control adjusts it.
 */
#include "controller/ui/command_dialogs/general_dialogs.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>
#include <utility>

#include "common/commands/dialog_lists.h"
#include "controller/ui/command_dialogs/general_dialogs_res.h"

namespace zorvik {
namespace {

constexpr int kLongestCountdown = 40;  // seconds
constexpr int kFirstCountdown = 30;
constexpr wchar_t kPixels[] = L" пикс.";

template <size_t N>
std::vector<std::wstring> Rows(const std::array<std::wstring_view, N>& names) {
  return std::vector<std::wstring>(names.begin(), names.end());
}

std::vector<std::wstring> CountdownRows() {
  std::vector<std::wstring> rows;
  // The countdown rows read 1 to 40, so row n stands for n + 1 seconds.
  for (int seconds = 1; seconds <= kLongestCountdown; ++seconds) {
    rows.push_back(std::to_wstring(seconds));
  }
  return rows;
}

}  // namespace

ListChoiceDialog::ListChoiceDialog(int template_id, const wchar_t* class_name, bool repeat_at_first,
                                   std::vector<std::wstring> rows, int first_row, int first_value)
    : ParameterDialog(template_id, class_name, repeat_at_first),
      rows_(std::move(rows)),
      first_row_(first_row),
      first_value_(first_value) {}

bool ListChoiceDialog::OnInit() {
  // The base's own set-up runs first, and its result is not used.
  ParameterDialog::OnInit();
  SetComboItems(IDC_CHOICE, rows_, first_row_);
  return true;
}

// For example, the countdown adds 1, so the preselected row 29 gives 30 seconds.
int ListChoiceDialog::Choice() const { return ComboSelection(IDC_CHOICE) + first_value_; }

GeneralCommandDialog::GeneralCommandDialog()
    : ParameterDialog(IDD_GENERAL_COMMAND, kClassName, false) {}

std::optional<DelayOnlyValues> GeneralCommandDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return DelayOnlyValues{.timing = Timing()};
}

ShutdownTimerDialog::ShutdownTimerDialog()
    : ListChoiceDialog(IDD_SHUTDOWN_TIMER, kClassName, false, CountdownRows(), kFirstCountdown - 1,
                       1) {}

std::optional<CountdownValues> ShutdownTimerDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return CountdownValues{.seconds = Choice(), .timing = Timing()};
}

MouseButtonDialog::MouseButtonDialog()
    : ListChoiceDialog(IDD_MOUSE_BUTTON, kClassName, false, Rows(kMouseButtonNames), 0) {}

std::optional<MouseButtonValues> MouseButtonDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return MouseButtonValues{.button = Choice(), .timing = Timing()};
}

WheelDialog::WheelDialog()
    : ListChoiceDialog(IDD_WHEEL, kClassName, true, Rows(kWheelDirectionNames), 0) {}

std::optional<WheelValues> WheelDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return WheelValues{.direction = Choice(), .timing = Timing()};
}

CursorMoveDialog::CursorMoveDialog()
    : ListChoiceDialog(IDD_CURSOR_MOVE, kClassName, true, Rows(kCursorDirectionNames), 0) {}

std::optional<CursorMoveValues> CursorMoveDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return CursorMoveValues{
      .step = Step(), .direction = Choice(), .wrap = IsChecked(IDC_WRAP), .timing = Timing()};
}

bool CursorMoveDialog::OnInit() {
  ListChoiceDialog::OnInit();
  // The arrows only announce a step: the edit's text is the value (see OnMessage).
  SendMessageW(Item(IDC_STEP_SPIN), UDM_SETRANGE32, kSmallestStep, kLargestStep);
  ShowStep(kSmallestStep);
  SetChecked(IDC_WRAP, true);
  return true;
}

// Reads the edit's leading number and ignores the rest, such as the pixel suffix; "  12 пикс."
// reads as 12 before clamping.
int CursorMoveDialog::Step() const {
  const std::wstring text = ControlText(IDC_STEP);
  size_t at = 0;
  while (at < text.size() && std::iswspace(text[at])) ++at;
  int step = 0;
  bool digits = false;
  for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
    digits = true;
    // Past the largest step more digits change nothing; capping keeps the number small.
    step = std::min(step * 10 + (text[at] - L'0'), kLargestStep + 1);
  }
  // A text with no leading digits gives the smallest step, so "-5 пикс." counts as kSmallestStep
  // because the minus is not a digit.
  if (!digits) return kSmallestStep;
  // A number outside the range is pulled into it, and a long run of digits that has stopped at
  // kLargestStep + 1 comes back to kLargestStep.
  return std::clamp(step, kSmallestStep, kLargestStep);
}

void CursorMoveDialog::ShowStep(int step) {
  const std::wstring text = std::to_wstring(step) + kPixels;
  // The edit is rewritten only when its normalised text differs.
  if (ControlText(IDC_STEP) != text) SetControlText(IDC_STEP, text);
}

bool CursorMoveDialog::OnCommand(int control, int notification) {
  // Leaving the edit shows what it will give.
  if (control == IDC_STEP && notification == EN_KILLFOCUS) ShowStep(Step());
  // Returns false, so the base still handles the notification.
  return false;
}

bool CursorMoveDialog::OnOK() {
  // OK shows the normalised step in the edit and never refuses.
  ShowStep(Step());
  return true;
}

INT_PTR CursorMoveDialog::OnMessage(UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_NOTIFY) return FALSE;
  const auto* header = reinterpret_cast<const NMHDR*>(lparam);
  // Only the up-down's position-change notification is handled here.
  if (header->idFrom != IDC_STEP_SPIN || header->code != UDN_DELTAPOS) return FALSE;
  const auto* change = reinterpret_cast<const NMUPDOWN*>(lparam);
  // The arrow's delta is added to the step as the edit reads now. For example, "7 пикс." with the
  // up arrow becomes "8 пикс." if 8 is within range.
  ShowStep(std::clamp(Step() + change->iDelta, kSmallestStep, kLargestStep));
  // TRUE as the result of UDN_DELTAPOS cancels the up-down's own change, so only the edit moves.
  SetMessageResult(TRUE);  // the up-down keeps no position of its own
  return TRUE;
}

CommandTimerDialog::CommandTimerDialog() : ParameterDialog(IDD_COMMAND_TIMER, kClassName, false) {}

std::optional<TimerValues> CommandTimerDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return TimerValues{.timing = Timing()};
}

MonitorDialog::MonitorDialog()
    : ListChoiceDialog(IDD_MONITOR, kClassName, false, Rows(kMonitorPowerNames), 2) {}

std::optional<MonitorValues> MonitorDialog::Ask() {
  if (!ShowAndConfirm()) return std::nullopt;
  return MonitorValues{.mode = Choice(), .timing = Timing()};
}

INT_PTR MonitorDialog::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_CTLCOLORSTATIC) return FALSE;
  const HWND control = reinterpret_cast<HWND>(lparam);
  // Only the two warning lines are recoloured; other labels keep the default colours.
  if (control != Item(IDC_WARNING_LINE1) && control != Item(IDC_WARNING_LINE2)) return FALSE;
  const HDC dc = reinterpret_cast<HDC>(wparam);
  SetTextColor(dc, kWarningColour);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // The warning text is drawn on the button-face colour with the system's own brush, which the
  // program does not free.
  return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace zorvik
