/*
 * Helpers shared by the maker's dialogs: a modal show that counts only OK, whole-number checks
 * that report the bad field and put the focus back into it, error boxes owned by the dialog,
 * client-area sizing and focus moves.
 */
#include "maker/ui/dialogs/maker_dialog.h"

#include "common/ui/win32_notices.h"
#include "maker/core/dialog_fields.h"

namespace zorvik {

// When the dialog cannot be made, Show is never called and the result is false, the same as
// Cancel.
bool MakerDialog::ShowModally() { return Ready() && Show() == IDOK; }

std::optional<int32_t> MakerDialog::WholeNumberIn(int control, const std::wstring& field_name) {
  // A refused value leaves the focus in the field, so a caller's OnOK only has to return false.
  const std::optional<int32_t> value = ParseWholeNumber(ControlText(control));
  if (value) return value;
  ShowError(L"Значение \"" + field_name +
            L"\" должно быть целым числом от -2147483648 до 2147483647");
  FocusControl(control);
  return std::nullopt;
}

void MakerDialog::ShowError(const std::wstring& text, const std::wstring& caption) {
  ShowNotice(hwnd(), {text, caption, NoticeIcon::kError}, NoticeButtons::kOk);
}

void MakerDialog::SetClientSize(int control, int width, int height) {
  const HWND window = Item(control);
  RECT frame = {0, 0, width, height};
  // AdjustWindowRectEx grows the wanted client rectangle by the control's own border styles, no
  // menu; e.g. a 32 x 32 client inside a 1-pixel border gives a 34 x 34 window.
  AdjustWindowRectEx(&frame, GetWindowLongW(window, GWL_STYLE), FALSE,
                     GetWindowLongW(window, GWL_EXSTYLE));
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MakerDialog::FocusControl(int control) {
  // An lParam of TRUE makes wParam the window to focus rather than a direction to move in.
  SendMessageW(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(control)), TRUE);
}

}  // namespace zorvik
