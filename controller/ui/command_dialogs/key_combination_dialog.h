// TKV_EMULKEY: a key with its modifiers, for a key sent to the active window (kind 8) or to a
// window found by its class (kind 10, with the window picker and the two lines of the
// information window).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/window_picker.h"

namespace zorvik {

class KeyCombinationDialog : public WindowPickerDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_EMULKEY";

  // `main_window` gives the program's own window, which the window picker never takes.
  explicit KeyCombinationDialog(std::function<HWND()> main_window = nullptr);

  // The key for the active window (kind 8): the window part hidden, no picker.
  std::optional<KeyForegroundValues> AskForeground();
  // The key for a window found by its class (kind 10): the window part shown and the picker
  // running; on "Ок" the window class, the key and the upper and lower text.
  std::optional<KeyApplicationValues> AskApplication();

  // The rows of the key list (ComboBox2): an empty row, then the key names in table order
  // except that "ADD" comes before "MULTIPLY".
  static std::vector<std::wstring> KeyListRows();

 protected:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;

 private:
  struct Place {
    int control;
    RECT rect;  // in the dialog's client area, as the template lays it out
  };
  // Sets the caption of the mode, shows or hides the window part, and shows the dialog with
  // the picker running for a window only; true on "Ок".
  bool ShowFor(bool to_window);
  KeyCombination Key() const;
  void ShowKeyInput();
  void ShowWindowPart(bool shown);

  std::vector<Place> layout_;
  SIZE full_size_ = {};
};

}  // namespace zorvik
