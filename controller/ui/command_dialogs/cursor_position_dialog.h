// TKV_SETCUR: a screen position for the cursor (kind 7), typed in through TSetINT or taken
// from the mouse with the help of the small window TMouse_w.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "common/ui/window.h"
#include "common/win32/unique_handle.h"
#include "controller/core/authoring/command_values.h"
#include "controller/ui/command_dialogs/parameter_dialog.h"

namespace zorvik {

// TSetINT ("Установка значения"): one whole number, negative allowed; Enter confirms.
class NumberEntryDialog : public ModalDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TSetINT";
  NumberEntryDialog();

  // Opens over `owner` with `value`; on "Ок" the number entered (an empty field or a lone
  // minus is 0), nothing on Cancel.
  std::optional<int> Ask(HWND owner, int value);

 protected:
  bool OnInit() override;
  bool OnOK() override;

 private:
  int value_ = 0;
};

// TMouse_w: a small lime-green window, always on top and never active, that lies under the
// cursor while the position is taken from the mouse; a click on it fixes the position.
class MouseFixWindow : public Window {
 public:
  static constexpr wchar_t kClassName[] = L"TMouse_w";
  // At 96 DPI, scaled to the screen.
  static constexpr int kWidth = 140;
  static constexpr int kHeight = 22;

  explicit MouseFixWindow(std::function<void()> on_click);
  ~MouseFixWindow() override;

  // Shows the window (made on first use, owned by `owner`) with its top-left corner at
  // `corner`, above all windows, without activating it.
  void ShowAt(HWND owner, POINT corner);
  void Close();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  std::function<void()> on_click_;
  UniqueBrush lime_;
  UniqueFont font_;
};

class CursorPositionDialog : public ParameterDialog {
 public:
  static constexpr wchar_t kClassName[] = L"TKV_SETCUR";

  CursorPositionDialog();
  ~CursorPositionDialog() override;

  // On "Ок" the coordinates; nothing on Cancel. The mouse is followed no longer once the
  // dialog has closed.
  std::optional<CursorPositionValues> Ask();

 protected:
  void OnShow() override;
  bool OnCommand(int control, int notification) override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void ChangeCoordinate(int value_label);
  void StartFollowing();
  void StopFollowing();
  void Follow();

  NumberEntryDialog entry_;
  MouseFixWindow marker_;
};

}  // namespace zorvik
