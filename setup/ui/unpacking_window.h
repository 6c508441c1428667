// TForm4: the unpacking window, borderless, over the progress window while the archive is
// unpacked: "Установка дистрибутива...", the file being unpacked with its gauge, a gauge of the
// whole archive and a small animation of files moving from the archive into the folder.
//
// Its timer ticks every 2.5 s: the unpacking starts at the first tick, and the window closes at
// the first tick at which the archive's gauge is full. The window is modal: its owner is
// disabled while it shows.
#pragma once

#include <string>

#include "common/ui/window.h"
#include "common/win32/unique_handle.h"

namespace zorvik {

class UnpackingWindow : public ModalDialog {
 public:
  static constexpr UINT kTickMs = 2500;

  UnpackingWindow();
  ~UnpackingWindow() override;

  // Shows the window over `owner` and returns at its first tick.
  void Begin(HWND owner);
  // The file `name` (the `index`-th of `count`) is being unpacked.
  void File(const std::wstring& name, size_t index, size_t count);
  // Both gauges full; returns once the window closed at its next tick.
  void End();

 private:
  bool OnInit() override;
  bool OnCancel() override { return false; }
  INT_PTR OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HDC dc);
  void Repaint();
  // Runs this thread's messages until the window's timer ticked once more.
  void WaitForTick();
  // Runs the messages waiting now.
  void Pump();

  HWND owner_ = nullptr;
  int ticks_ = 0;
  int frame_ = 0;
  int file_percent_ = 0, archive_percent_ = 0;
  UniqueFont title_font_, text_font_, gauge_font_;
  UniqueBrush body_brush_;
};

}  // namespace zorvik
