// TKV_EMULKEY: a key with its modifiers, for a key sent to the active window (kind 8) or to a
// window found by its class (kind 10, with the window picker and the two lines of the
// information window).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controller/ui/command_dialogs/window_picker.h"

namespace zorvik {

class KeyCombinationDialog : public WindowPickerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_EMULKEY";
  static constexpr int kActiveWindowKind = 8;
  static constexpr int kWindowByClassKind = 10;

  // `main_window` gives the program's own window, which the window picker never takes.
  explicit KeyCombinationDialog(std::function<HWND()> main_window = nullptr);

  // Sets the caption of `kind` (8 or 10), shows the window part and runs the picker for 10
  // only, and shows the dialog: on "Ок" the modifiers, the key's name, the window class and the
  // upper and lower text; nothing on Cancel.
  std::optional<DialogValues> Ask(int kind);

  // The rows of the key list (ComboBox2): an empty row, then the key names in table order
  // except that "ADD" comes before "MULTIPLY".
  static std::vector<std::wstring> KeyListRows();

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  void ReadValues(DialogValues& values) const override;

 private:
  struct Place {
    int control;
    RECT rect;  // in the dialog's client area, as the template lays it out
  };
  void ShowKeyInput();
  void ShowWindowPart(bool shown);

  std::vector<Place> layout_;
  SIZE full_size_ = {};
};

}  // namespace zorvik
