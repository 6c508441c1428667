// TForm6: the progress window of the installation steps, borderless and dragged by its top 39
// pixels: the title, the step's text and a bar of 7 segments whose part still to come blinks
// every 500 ms. It stays open (not modal) while setup's main window runs the steps.
#pragma once

#include <string>

#include "common/ui/window.h"
#include "common/win32/unique_handle.h"

namespace zorvik {

class ProgressWindow : public ModalDialog {
 public:
  static constexpr int kSegments = 7;
  static constexpr int kDragStrip = 39;
  static constexpr UINT kBlinkMs = 500;

  ProgressWindow();
  ~ProgressWindow() override;

  // Makes and shows the window, owned by `owner`.
  void Open(HWND owner);
  void SetProgress(int done, const std::wstring& text);

 private:
  bool OnInit() override;
  bool OnCancel() override { return false; }  // the steps cannot be stopped half-way
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HDC dc);
  RECT BarArea() const;

  int done_ = 0;
  bool blink_ = false;
  UniqueFont title_font_, step_font_;
  UniqueBrush body_brush_;
};

}  // namespace zorvik
