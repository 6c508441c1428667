// TKV_CLass: a window class for filling the class column. While the dialog is shown, a 10 ms
// timer follows the foreground window and puts its class (in skin mode, its owner's) into the
// class field, so the user only clicks into the application's window; the field can also be
// typed.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "maker/ui/dialogs/maker_dialog.h"

namespace zorvik {

class WindowClassDialog : public MakerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_CLass";

  // `own_window` gives the maker's own application window, which is never taken (may give
  // null; none when empty).
  explicit WindowClassDialog(std::function<HWND()> own_window = nullptr);

  // On OK the class field's text, on Cancel nothing.
  std::optional<std::wstring> Ask();

 protected:
  bool OnInit() override;
  void OnShow() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Capture();

  std::function<HWND()> own_window_;
};

}  // namespace zorvik
