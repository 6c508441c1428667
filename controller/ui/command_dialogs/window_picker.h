// The window picker of the dialogs whose command goes to a window found by its class
// (TKV_EMULKEY for a key sent to a window, TKV_APPRAB): while the dialog is shown, a timer
// follows the foreground window and fills the fields of its caption (E_Capt) and its class
// (E_Class), so the user only clicks into the application's window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

// What a tick of the capture sees, as plain handle values (0: none).
struct CaptureScene {
  std::uintptr_t foreground = 0;
  // The foreground window's owner as its window data stores it (GWLP_HWNDPARENT).
  std::uintptr_t foreground_owner = 0;
  std::uintptr_t dialog = 0;
  std::uintptr_t skipped = 0;  // the program's own window when it is never taken, else 0
  bool skin_mode = false;  // "Метод поиска ... имеющий скин (шкуру)" chosen
};

// The window whose class and caption the picker shows now, or 0 to keep what it shows: not the
// dialog itself, in skin mode the owner when its value is 32 or more, not the skipped window.
std::uintptr_t CapturedWindow(const CaptureScene& scene);

class WindowPickerDialog : public ParameterDialog {
 protected:
  // `skipped_window` is asked at every tick for a window never taken (the program's main
  // window); none when empty.
  WindowPickerDialog(int template_id, const wchar_t* class_name, bool repeat_at_first,
                     std::function<HWND()> skipped_window);

  // Shows the dialog; with `picking` the capture runs while it is shown and "Ок" wants a
  // window class.
  std::optional<DialogValues> AskPicking(bool picking);

  bool OnInit() override;
  bool OnOK() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // The window class and the upper text (the command's name, E_Name).
  void ReadValues(DialogValues& values) const override;

 private:
  void StartCapture();
  void StopCapture();
  void Capture();

  std::function<HWND()> skipped_window_;
  bool picking_ = false;
};

}  // namespace zorvik
