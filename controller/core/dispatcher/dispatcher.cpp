#include "controller/core/dispatcher/dispatcher.h"

#include <vector>

#include "controller/core/database/remote_database.h"
#include "controller/core/executor/executor.h"

namespace zorvik {

void Dispatcher::DispatchPress(const std::wstring& remote, const std::wstring& button,
                               int repeat, bool select) {
  // A line feed in a name means several receiver lines were taken for one.
  if (remote.find(L'\n') != std::wstring::npos) return;
  // No room for a new remote or button: the press adds nothing and runs nothing.
  if (select && !SelectPress(remote, button)) return;
  ui_.AnimateTray();
  PlayConfirmation(repeat);
  // Reports 1 to 3 of a held button never reach the menu or the countdown.
  if ((repeat == 0 || repeat > 3) && Route(remote, button)) return;
  if (repeat == 0) press_armed_ = true;
  RunScenario(repeat);
}

bool Dispatcher::SelectPress(const std::wstring& remote, const std::wstring& button) {
  int remote_index = database_.FindRemote(remote);
  if (remote_index == kNoRemote) {
    remote_index = database_.AppendRemote(remote);
    if (remote_index == kNoRemote) return false;
    ui_.RemoteAppended(remote_index);
  }
  database_.SetSelectedRemote(remote_index);
  ui_.SelectRemote(remote_index);

  int button_index = database_.FindButton(remote_index, button);
  if (button_index == kNoButton) {
    button_index = database_.AppendButton(remote_index, button);
    if (button_index == kNoButton) return false;
    ui_.ButtonAppended(button_index);
  }
  database_.SetSelectedButton(button_index);
  ui_.SelectButton(button_index);
  return true;
}

void Dispatcher::PlayConfirmation(int repeat) {
  const PressFeedback feedback = ui_.Feedback();
  if (!feedback.sound || (feedback.only_new_press && repeat != 0)) return;
  if (feedback.sound_file.empty()) return;
  ui_.PlaySoundFile(sound_folder_ + feedback.sound_file);
}

bool Dispatcher::Route(const std::wstring& remote, const std::wstring& button) {
  if (ui_.CountdownVisible()) {
    press_armed_ = false;
    ui_.ControlCountdown(database_.FindMenuRole(remote, button));
    return true;
  }
  if (ui_.MenuVisible()) {
    press_armed_ = false;
    ui_.ControlMenu(database_.FindMenuRole(remote, button));
    return true;
  }
  const MenuRoleEntry& open_menu = database_.Roles().Entry(kRoleOpenMenu);
  if (open_menu.remote == remote && open_menu.button == button) {
    ui_.ShowMenu();
    return true;
  }
  return false;
}

void Dispatcher::RunScenario(int repeat) {
  if (!press_armed_ || ui_.MenuVisible() || ui_.CountdownVisible()) return;
  const int remote = database_.SelectedRemote();
  const int button = database_.SelectedButton();
  if (remote == kNoRemote || button < 0 || button >= database_.ButtonCount(remote)) return;
  // A copy: a command may change the lists (a scenario switch refreshes them).
  const std::vector<std::wstring> commands =
      database_.Scenario(remote, button, database_.CurrentScenario());
  for (const std::wstring& command : commands) executor_.ExecuteCommand(command, repeat);
}

}  // namespace zorvik
