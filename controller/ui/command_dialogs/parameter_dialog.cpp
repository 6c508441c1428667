#include "controller/ui/command_dialogs/parameter_dialog.h"

#include <string>
#include <vector>

#include "controller/ui/command_dialogs/parameter_dialog_res.h"

namespace zorvik {
namespace {

constexpr int kLongestDelay = 40;

// The kinds of control whose state Cancel puts back.
enum class ControlKind { kText, kCheck, kDropDown, kOther };

ControlKind KindOf(HWND control) {
  wchar_t name[32] = {};
  GetClassNameW(control, name, 32);
  if (_wcsicmp(name, L"Edit") == 0 || _wcsicmp(name, L"Static") == 0) return ControlKind::kText;
  if (_wcsicmp(name, L"ComboBox") == 0) return ControlKind::kDropDown;
  if (_wcsicmp(name, L"Button") == 0) {
    switch (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return ControlKind::kCheck;
    }
  }
  return ControlKind::kOther;
}

std::vector<std::wstring> ComboRows(HWND combo) {
  std::vector<std::wstring> rows;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, row, 0);
    std::vector<wchar_t> buffer(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(buffer.data()));
    rows.emplace_back(buffer.data());
  }
  return rows;
}

}  // namespace

ParameterDialog::ParameterDialog(int template_id, const wchar_t* class_name, bool repeat_at_first)
    : ModalDialog(template_id, class_name), repeat_at_first_(repeat_at_first) {}

bool ParameterDialog::OnInit() {
  std::vector<std::wstring> delays;
  for (int delay = 0; delay <= kLongestDelay; ++delay) delays.push_back(std::to_wstring(delay));
  SetComboItems(IDC_DELAY, delays, 0);
  SetChecked(IDC_REPEAT, repeat_at_first_);
  return true;
}

std::optional<DialogValues> ParameterDialog::Ask() {
  const std::vector<ControlState> opened = CaptureControls();
  if (Show() != IDOK) {
    RestoreControls(opened);
    return std::nullopt;
  }
  DialogValues values;
  values.delay = ComboSelection(IDC_DELAY);
  values.repeat = IsChecked(IDC_REPEAT);
  ReadValues(values);
  return values;
}

std::vector<ParameterDialog::ControlState> ParameterDialog::CaptureControls() const {
  std::vector<ControlState> states;
  if (!hwnd()) return states;
  for (HWND control = GetWindow(hwnd(), GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    ControlState state;
    state.control = control;
    switch (KindOf(control)) {
      case ControlKind::kText:
        state.text = WindowTextOf(control);
        break;
      case ControlKind::kCheck:
        state.check = SendMessageW(control, BM_GETCHECK, 0, 0);
        break;
      case ControlKind::kDropDown:
        state.rows = ComboRows(control);
        state.selection = SendMessageW(control, CB_GETCURSEL, 0, 0);
        break;
      case ControlKind::kOther:
        continue;
    }
    states.push_back(std::move(state));
  }
  return states;
}

void ParameterDialog::RestoreControls(const std::vector<ControlState>& states) {
  for (const ControlState& state : states) {
    if (!IsWindow(state.control)) continue;
    switch (KindOf(state.control)) {
      case ControlKind::kText:
        if (WindowTextOf(state.control) != state.text) {
          SetWindowTextW(state.control, state.text.c_str());
        }
        break;
      case ControlKind::kCheck:
        SendMessageW(state.control, BM_SETCHECK, static_cast<WPARAM>(state.check), 0);
        break;
      case ControlKind::kDropDown:
        // A list refilled while the dialog was open (another mixer destination) gets its rows
        // back before its row.
        if (ComboRows(state.control) != state.rows) {
          SendMessageW(state.control, CB_RESETCONTENT, 0, 0);
          for (const std::wstring& row : state.rows) {
            SendMessageW(state.control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
          }
        }
        SendMessageW(state.control, CB_SETCURSEL, static_cast<WPARAM>(state.selection), 0);
        break;
      case ControlKind::kOther:
        break;
    }
  }
}

}  // namespace zorvik
