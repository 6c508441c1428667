// What the three on-screen indicators share: a borderless black layered window that stays on
// top of everything, shows itself without taking the focus, and hides itself after a number of
// ticks of its one-second timer.
#pragma once

#include <windows.h>

#include "common/ui/window.h"

namespace zorvik {

class IndicatorWindow : public Window {
 public:
  static constexpr UINT_PTR kTimerId = 1;
  static constexpr UINT kTickMs = 1000;

  bool visible() const { return hwnd() && IsWindowVisible(hwnd()); }
  // Ticks since the last show; the window hides on the tick at which it reaches the lifetime.
  int counter() const { return counter_; }
  void set_counter(int counter) { counter_ = counter; }
  int lifetime() const { return lifetime_; }

  // Opacity 0..255.
  void SetOpacity(int alpha);
  // False makes the black background transparent: only what is drawn on it remains.
  void SetBackgroundShown(bool shown);
  int opacity() const { return opacity_; }
  bool background_shown() const { return background_shown_; }

  // One tick of the display timer (what WM_TIMER does).
  void Tick();
  void Hide();

 protected:
  IndicatorWindow(int opacity, int lifetime) : opacity_(opacity), lifetime_(lifetime) {}

  bool CreateIndicator(const wchar_t* class_name, const wchar_t* caption, int width, int height);
  // Shows the window on top without activating it and restarts its timer. When it was hidden,
  // it first takes its place (Place) and its counter starts at 0.
  void Present();
  void set_lifetime(int ticks) { lifetime_ = ticks; }
  // Where the window goes each time it appears, on the monitor of the foreground window: the
  // screen, and the monitor watched, may have changed meanwhile.
  virtual void Place() = 0;

  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void ApplyLayering();
  int opacity_;
  bool background_shown_ = true;
  int lifetime_;
  int counter_ = 0;
};

}  // namespace zorvik
