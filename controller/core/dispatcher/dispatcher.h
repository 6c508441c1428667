// Every button press, whatever its source, passes through here: the remote and button are made
// known and selected, feedback is given, the press goes to the open countdown or menu, opens
// the menu, or runs the commands of the current scenario of the button.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/data/remote_database.h"
#include "controller/core/receiver/press_sink.h"

namespace zorvik {

class CommandExecutor;
class Countdown;
class Menu;

// The confirmation-sound settings (`V1`, `V2`, the selected `WavSound`).
struct PressFeedback {
  bool sound = false;           // play a confirmation sound
  bool only_new_press = false;  // only for report 0 of a press
  std::wstring sound_file;      // file name in the sound folder; empty when none is selected
};

// The main window as a press changes it: its remote and button lists and its tray icon.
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
};

// The confirmation sound of a press.
class PressSounds {
 public:
  virtual ~PressSounds() = default;
  virtual PressFeedback Feedback() = 0;
  // Plays a sound file asynchronously when it exists; nothing otherwise.
  virtual void PlaySoundFile(const std::wstring& path) = 0;
};

// What the dispatcher works on, each used for its lifetime. `sound_folder`, the folder of the
// confirmation sounds, ends with a backslash.
struct DispatcherParts {
  RemoteDatabase& database;
  DispatchUi& ui;
  PressSounds& sounds;
  CommandExecutor& executor;
  Countdown& countdown;
  Menu& menu;
  std::wstring sound_folder;
};

class Dispatcher : public PressSink {
 public:
  explicit Dispatcher(DispatcherParts parts) : parts_(std::move(parts)) {}

  // The one entry of every press.
  void Press(const ButtonPress& press) override;

  bool press_armed() const { return press_armed_; }
  void set_press_armed(bool armed) { press_armed_ = armed; }

 private:
  // Finds or adds the remote and the button of a press and selects them; nullopt when the
  // database has no room for a new one.
  std::optional<ButtonRef> SelectPressedButton(const ButtonPress& press);
  void PlayConfirmation(int repeat);
  // True when the press went to the countdown or the menu, or opened the menu.
  bool Route(const ButtonPress& press);
  void RunScenario(ButtonRef button, int repeat);

  DispatcherParts parts_;
  bool press_armed_ = true;
};

}  // namespace zorvik
