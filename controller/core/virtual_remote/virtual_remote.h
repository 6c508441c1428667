// The virtual remote's logic: which buttons the page shows, the pulse generator that turns a
// held mouse button into the reports a receiver would send, and the pictures' hover and press
// frames. Everything a press sends reaches the dispatcher through a PressSink.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "controller/core/receiver/press_sink.h"
#include "controller/core/timer/repeating_timer.h"

namespace zorvik {

// The remote every virtual press names: the model label of the picture.
inline constexpr wchar_t kVirtualRemoteName[] = L"EUR511211";

// One picture button of the remote: its control name and the button name it sends.
struct VirtualButton {
  const wchar_t* control;
  const wchar_t* name;
};

inline constexpr int kVirtualButtonCount = 38;
extern const std::array<VirtualButton, kVirtualButtonCount> kVirtualButtons;

// The index in kVirtualButtons of a button name, or -1.
int VirtualButtonIndex(std::wstring_view name);

// The pulse animation `RxGIFAnimator11`: six frames of 100 ms, looping. Entering frames 0, 2
// and 4 is a pulse: a press of the held button with the pulse counter as repeat count. The
// first pulse comes at frame 2 (starting at frame 0 is no pulse); a release away from frame 0
// counts as entering frame 0 and sends one more.
class PulseGenerator {
 public:
  static constexpr int kFrameCount = 6;
  static constexpr int kFrameMilliseconds = 100;

  // `timer` must tick every kFrameMilliseconds and call Tick().
  PulseGenerator(PressSink& sink, RepeatingTimer& timer) : sink_(sink), timer_(timer) {}

  // The button `name` went down: start from frame 0 with the counter at 0 and show.
  void Press(const std::wstring& name);
  // The animation enters its next frame.
  void Tick();
  // The button came up: stop, send the pulse of entering frame 0 when not there, reset, hide.
  // Nothing happens when no button is held.
  void Release();

  bool visible() const { return visible_; }
  int frame() const { return frame_; }
  int counter() const { return counter_; }
  const std::wstring& held_name() const { return held_name_; }

 private:
  void EnterFrame(int frame);

  PressSink& sink_;
  RepeatingTimer& timer_;
  std::wstring held_name_;
  int frame_ = 0;
  int counter_ = 0;
  bool visible_ = false;
};

// What changed the virtual remote, as its page is told.
enum class VirtualRemoteChange {
  kFrames,  // a button's picture frame
  kPulse,   // the pulse animation entered its next frame
};

// The page's buttons and their picture frames (0 normal, 1 highlighted, 2 pressed) with the
// hover rules, over a PulseGenerator.
class VirtualRemote {
 public:
  static constexpr int kNone = -1;
  enum Frame { kNormal = 0, kHighlighted = 1, kPressed = 2 };

  VirtualRemote(PressSink& sink, RepeatingTimer& timer) : pulses_(sink, timer) {}

  // Told after every change.
  void set_on_change(std::function<void(VirtualRemoteChange)> on_change) {
    on_change_ = std::move(on_change);
  }

  // The mouse moved over button `index` (kNone: over no button). While a button is held the
  // mouse belongs to it and moves change nothing.
  void MouseMove(int index);
  // The left mouse button went down on button `index`.
  void MouseDown(int index);
  // The left mouse button came up; `index` is the button now under the mouse (kNone if none).
  void MouseUp(int index);
  void Tick() {
    pulses_.Tick();
    Changed(VirtualRemoteChange::kPulse);
  }

  int frame(int index) const { return frames_[index]; }
  bool hover() const { return hover_; }
  int held() const { return held_; }
  const PulseGenerator& pulses() const { return pulses_; }

 private:
  // The frames as the mouse over `index` shows them; true when one changed.
  bool Hover(int index);
  void Changed(VirtualRemoteChange change) {
    if (on_change_) on_change_(change);
  }

  PulseGenerator pulses_;
  std::function<void(VirtualRemoteChange)> on_change_;
  std::array<int, kVirtualButtonCount> frames_{};
  bool hover_ = true;
  int held_ = kNone;
};

}  // namespace zorvik
