// The one window of a package program: borderless, dragged by its title strip, showing what the
// package holds; the start button runs the timed steps (PackageSteps), half a second apart, each
// shown as "ШАГ n" with its text and the progress bar; "Готово" closes it at the end.
#pragma once

#include <windows.h>

#include <string>

#include "common/ui/win32_notices.h"
#include "common/ui/window.h"
#include "common/win32/unique_handle.h"
#include "stubs/common/package_steps.h"

namespace zorvik {

struct StubLook {
  int template_id;
  const wchar_t* class_name;
  int width, height;  // pixels at 96 DPI, scaled to the screen
  const wchar_t* cancel_question;
};

class StubWindow : public ModalDialog {
 public:
  static constexpr int kDragStrip = 34;  // the picture and the title labels
  static constexpr UINT kStepMs = 500;

  StubWindow(const StubLook& look, PackageSteps& steps);
  ~StubWindow() override;

  // Shows the window until the program is to end.
  void Run() { Show(); }

 protected:
  // The package's information in the window's labels.
  virtual void ShowHeader() = 0;
  // Whether the steps may start now (else the window stays as it is).
  virtual bool MayStart() { return true; }
  // Message boxes over the window.
  Notices& notices() { return notices_; }

 private:
  bool OnInit() override;
  bool OnCommand(int control, int notification) override;
  bool OnCancel() override;
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnTick();
  void Apply(const StepView& view);
  void AdvanceProgress();
  void PaintBackground(HDC dc);

  StubLook look_;
  Win32Notices notices_{[this] { return hwnd(); }};
  PackageSteps& steps_;
  int progress_ = 0;
  bool ending_ = false;
  UniqueFont title_font_, bold_font_;
  UniqueBrush body_brush_;
};

}  // namespace zorvik
