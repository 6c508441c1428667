// Every report of a remote button passes through here: the remote and button are made known
// and selected, feedback is given, the press goes to the open menu or countdown, opens the
// menu, or runs the commands of the current scenario of the button.
#pragma once

#include <string>
#include <string_view>

#include "controller/core/receiver/press_sink.h"

namespace zorvik {

class CommandExecutor;
class RemoteDatabase;

// The confirmation-sound settings (`V1`, `V2`, the selected `WavSound`).
struct PressFeedback {
  bool sound = false;           // play a confirmation sound
  bool only_new_press = false;  // only for report 0 of a press
  std::wstring sound_file;      // file name in the sound folder; empty when none is selected
};

// The windows the dispatcher drives: the main window's lists and tray icon, the on-screen
// menu and the shutdown countdown.
class DispatchUi {
 public:
  virtual ~DispatchUi() = default;
  // The remote list got a new last item.
  virtual void RemoteAppended(int remote) = 0;
  // Selects the remote in the remote list; when the selection changes, its buttons are listed.
  virtual void SelectRemote(int remote) = 0;
  // The button list of the selected remote got a new last item.
  virtual void ButtonAppended(int button) = 0;
  // Shows the selected button (the database holds the selection) with its three scenarios.
  virtual void SelectButton(int button) = 0;
  // Starts the tray icon's animation if it is not running and restarts its tick count.
  virtual void AnimateTray() = 0;
  virtual PressFeedback Feedback() = 0;
  // Plays a sound file asynchronously when it exists; nothing otherwise.
  virtual void PlaySoundFile(const std::wstring& path) = 0;
  virtual bool CountdownVisible() = 0;
  virtual void ControlCountdown(int role) = 0;  // OnRemoteRole of the countdown
  virtual bool MenuVisible() = 0;
  virtual void ControlMenu(int role) = 0;  // OnRemoteRole of the menu
  virtual void ShowMenu() = 0;
};

class Dispatcher : public PressSink {
 public:
  // `sound_folder`, the folder of the confirmation sounds, ends with a backslash.
  Dispatcher(RemoteDatabase& database, DispatchUi& ui, CommandExecutor& executor,
             std::wstring sound_folder)
      : database_(database), ui_(ui), executor_(executor), sound_folder_(std::move(sound_folder)) {}

  // One report: `repeat` is its number within the press (0 for a new press); `select` is
  // false when the caller has already selected the remote and button.
  void DispatchPress(const std::wstring& remote, const std::wstring& button, int repeat,
                     bool select) override;
  // Finds or creates the remote and the button and selects them; false when the database has
  // no room for a new one (nothing is selected then).
  bool SelectPress(const std::wstring& remote, const std::wstring& button);

  bool press_armed() const { return press_armed_; }
  void set_press_armed(bool armed) { press_armed_ = armed; }

 private:
  void PlayConfirmation(int repeat);
  // True when the press went to the countdown or the menu, or opened the menu.
  bool Route(const std::wstring& remote, const std::wstring& button);
  void RunScenario(int repeat);

  RemoteDatabase& database_;
  DispatchUi& ui_;
  CommandExecutor& executor_;
  std::wstring sound_folder_;
  bool press_armed_ = true;
};

}  // namespace zorvik
