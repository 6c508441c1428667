// TForm1: setup's main window, covering the whole screen with its gradient and title. Its timer
// drives the installation: every 2 seconds it stops, runs one step and starts again while the
// steps go on; when they end the window closes and the program ends.
#pragma once

#include <windows.h>

#include <functional>

#include "common/ui/window.h"
#include "common/win32/unique_handle.h"

namespace zorvik {

class SetupMainWindow : public Window {
 public:
  static constexpr UINT kStepMs = 2000;

  // `step` runs one step; false once setup ends.
  explicit SetupMainWindow(std::function<bool()> step) : step_(std::move(step)) {}
  ~SetupMainWindow() override { Destroy(); }  // before the font it draws with

  // Shows the window across the screen and starts the timer.
  bool Create();

 private:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HDC dc, const RECT& client);
  void OnTimer();

  std::function<bool()> step_;
  UniqueFont title_font_;
};

}  // namespace zorvik
