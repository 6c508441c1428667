#include "controller/core/dispatcher/dispatcher.h"

#include <vector>

#include "common/data/remote_database.h"
#include "controller/core/countdown/countdown.h"
#include "controller/core/executor/executor.h"
#include "controller/core/menu/menu.h"

namespace zorvik {

void Dispatcher::Press(const ButtonPress& press) {
  // A line feed in a name means several receiver lines were taken for one.
  if (press.remote.find(L'\n') != std::wstring::npos) return;
  // No room for a new remote or button: the press adds nothing and runs nothing.
  const std::optional<ButtonRef> pressed = SelectPressedButton(press);
  if (!pressed) return;
  parts_.ui.AnimateTray();
  PlayConfirmation(press.repeat);
  // Reports 1 to 3 of a held button never reach the menu or the countdown.
  if ((press.repeat == 0 || press.repeat > 3) && Route(press)) return;
  if (press.repeat == 0) press_armed_ = true;
  RunScenario(*pressed, press.repeat);
}

std::optional<ButtonRef> Dispatcher::SelectPressedButton(const ButtonPress& press) {
  RemoteDatabase& database = parts_.database;
  // A press in the button list is of the row selected there, which a look-up by name would
  // miss when an earlier button has the same name.
  if (press.source == PressSource::kButtonList) {
    const std::optional<ButtonRef> selected = database.SelectedButtonInUse();
    if (selected && database.RemoteName(selected->remote) == press.remote &&
        database.ButtonName(selected->remote, selected->button) == press.button) {
      return selected;
    }
  }
  int remote = database.FindRemote(press.remote);
  if (remote == kNoRemote) {
    remote = database.AppendRemote(press.remote);
    if (remote == kNoRemote) return std::nullopt;
    parts_.ui.RemoteAppended(remote);
  }
  database.SetSelectedRemote(remote);
  parts_.ui.SelectRemote(remote);

  int button = database.FindButton(remote, press.button);
  if (button == kNoButton) {
    button = database.AppendButton(remote, press.button);
    if (button == kNoButton) return std::nullopt;
    parts_.ui.ButtonAppended(button);
  }
  database.SetSelectedButton(button);
  parts_.ui.SelectButton(button);
  return ButtonRef{remote, button};
}

void Dispatcher::PlayConfirmation(int repeat) {
  const PressFeedback feedback = parts_.sounds.Feedback();
  if (!feedback.sound || (feedback.only_new_press && repeat != 0)) return;
  if (feedback.sound_file.empty()) return;
  parts_.sounds.PlaySoundFile(parts_.sound_folder + feedback.sound_file);
}

bool Dispatcher::Route(const ButtonPress& press) {
  const int role = parts_.database.FindMenuRole(press.remote, press.button);
  if (parts_.countdown.visible()) {
    press_armed_ = false;
    parts_.countdown.OnRemoteRole(role);
    return true;
  }
  if (parts_.menu.visible()) {
    press_armed_ = false;
    parts_.menu.OnRemoteRole(role);
    return true;
  }
  const MenuRoleEntry& open_menu = parts_.database.Roles().Entry(kRoleOpenMenu);
  if (open_menu.remote == press.remote && open_menu.button == press.button) {
    parts_.menu.Show();
    return true;
  }
  return false;
}

void Dispatcher::RunScenario(ButtonRef button, int repeat) {
  if (!press_armed_ || parts_.menu.visible() || parts_.countdown.visible()) return;
  const RemoteDatabase& database = parts_.database;
  // A copy: a command may change the lists (a scenario switch refreshes them).
  const std::vector<std::wstring> commands = database.Scenario(button, database.CurrentScenario());
  for (const std::wstring& command : commands) parts_.executor.ExecuteCommand(command, repeat);
}

}  // namespace zorvik
