// The base of the module maker's dialogs: made once at start (Create) and kept for the whole
// run, so that their controls keep the last values; each shows modally and ends with OK or
// Cancel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "common/ui/window.h"

namespace zorvik {

// The caption of the maker's error boxes about a value the user entered.
inline constexpr wchar_t kValueErrorCaption[] = L"ERROR  ";

class MakerDialog : public ModalDialog {
 protected:
  using ModalDialog::ModalDialog;

  // Shows the dialog (made here, without owner, unless Create made it ahead); true on OK.
  bool ShowModally();
  // Makes the dialog when Create has not, so that its controls can be set before it shows.
  bool Ready() { return Create(nullptr); }

  // The whole number (signed 32-bit) in `control`. When it holds none, tells the user so,
  // naming the field `field_name`, puts the focus into the field and gives nothing.
  std::optional<int32_t> WholeNumberIn(int control, const std::wstring& field_name);
  // An error box owned by the dialog.
  void ShowError(const std::wstring& text, const std::wstring& caption = kValueErrorCaption);
  // Resizes `control` so that its client area (inside its border) is `width` x `height`.
  void SetClientSize(int control, int width, int height);
  // Moves the focus to `control` as Tab would, its text selected.
  void FocusControl(int control);
};

}  // namespace zorvik
