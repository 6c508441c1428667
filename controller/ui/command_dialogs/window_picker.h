// The window picker of the dialogs whose command goes to a window found by its class
// (TKV_EMULKEY for a key sent to a window, TKV_APPRAB): while the dialog is shown, a timer
// follows the foreground window and fills the fields of its caption (E_Capt) and its class
// (E_Class), so the user only clicks into the application's window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/window_capture.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

class WindowPickerDialog : public ParameterDialog {
 protected:
  // `skipped_window` is asked at every tick for a window never taken (the program's main
  // window); none when empty.
  WindowPickerDialog(int template_id, const wchar_t* class_name, bool repeat_at_first,
                     std::function<HWND()> skipped_window);

  // Shows the dialog, true on "Ок"; with `picking` the capture runs while it is shown and "Ок"
  // wants a window class.
  bool ShowPicking(bool picking);
  std::wstring WindowClass() const;
  // The upper text: the command's name (E_Name).
  std::wstring UpperText() const;

  bool OnInit() override;
  bool OnOK() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void StartCapture();
  void StopCapture();
  void Capture();

  std::function<HWND()> skipped_window_;
  bool picking_ = false;
};

}  // namespace zorvik
