/*
 * Records each direct child control of a dialog when the snapshot is built, and Restore puts that
 * state back. Edits and labels keep their text, check boxes and radio buttons keep their tick, and
 * combo boxes keep their rows and chosen row. Any other control keeps only whether it is shown.
 * Restore skips controls destroyed since the snapshot. It rewrites a text or a list of rows only
 * when these differ, so unchanged controls are left as they are.
 */
#include "controller/ui/command_dialogs/control_snapshot.h"

#include "common/ui/window.h"

namespace zorvik {
namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  // A longer class name is cut to fit the buffer. Such a name is far longer than the four names
  // compared below, so cutting cannot make it match one.
  GetClassNameW(window, name, 64);
  return name;
}

// Only tick-style buttons have a state worth saving. Push buttons and group boxes, which also have
// the Button class, stay as other.
bool IsTickButton(HWND button) {
  switch (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return true;
  }
  return false;
}

std::vector<std::wstring> ListRows(HWND list) {
  std::vector<std::wstring> rows;
  const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, row, 0);
    // A row whose reported length is zero or negative gets a one-character buffer and is kept as
    // an empty string.
    std::vector<wchar_t> buffer(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(buffer.data()));
    rows.emplace_back(buffer.data());
  }
  return rows;
}

}  // namespace

ControlSnapshot::ControlSnapshot(HWND dialog) {
  // Walks the dialog's direct children only; controls nested inside a child window are not
  // recorded.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    Control control{
        child, Kind::kOther, (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0, {}, 0, {}};
    const std::wstring name = ClassOf(child);
    // The class names are compared without regard to case.
    if (lstrcmpiW(name.c_str(), L"Edit") == 0 || lstrcmpiW(name.c_str(), L"Static") == 0) {
      control.kind = Kind::kText;
      control.text = WindowTextOf(child);
    } else if (lstrcmpiW(name.c_str(), L"Button") == 0 && IsTickButton(child)) {
      control.kind = Kind::kTick;
      control.state = SendMessageW(child, BM_GETCHECK, 0, 0);
    } else if (lstrcmpiW(name.c_str(), L"ComboBox") == 0) {
      control.kind = Kind::kList;
      control.rows = ListRows(child);
      // When nothing is chosen this holds CB_ERR (-1). Restore hands that back to CB_SETCURSEL,
      // which clears the choice.
      control.state = SendMessageW(child, CB_GETCURSEL, 0, 0);
    }
    controls_.push_back(std::move(control));
  }
}

void ControlSnapshot::Restore() const {
  for (const Control& control : controls_) {
    if (!IsWindow(control.window)) continue;
    switch (control.kind) {
      case Kind::kText:
        // A field whose text has not moved is not rewritten, which spares a needless change
        // notification.
        if (WindowTextOf(control.window) != control.text) {
          SetWindowTextW(control.window, control.text.c_str());
        }
        break;
      case Kind::kTick:
        SendMessageW(control.window, BM_SETCHECK, control.state, 0);
        break;
      case Kind::kList:
        // A list filled from another control's choice may hold other rows by now.
        if (ListRows(control.window) != control.rows) {
          SendMessageW(control.window, CB_RESETCONTENT, 0, 0);
          for (const std::wstring& row : control.rows) {
            SendMessageW(control.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
          }
        }
        // The choice is set after any refill, because CB_RESETCONTENT clears it.
        SendMessageW(control.window, CB_SETCURSEL, control.state, 0);
        break;
      case Kind::kOther:
        break;
    }
    // SW_SHOWNA shows the control without activating it, so restoring does not move the focus.
    ShowWindow(control.window, control.visible ? SW_SHOWNA : SW_HIDE);
  }
}

}  // namespace zorvik
