/*
 * Maps list keys to list operations and carries them out on the selected remote or button in the
 * RemoteDatabase. Each button operation first fetches the selected button and shows an error and
 * stops when there is none. Deleting and clearing also ask the user through UserNotices and stop
 * on a no. After a change the database is updated first, then the main window's lists are rebuilt
 * and the selection restored through ListEditingUi. The emulated press goes to the PressSink
 * instead.
 */
#include "controller/core/lists/list_editing.h"

#include "common/data/remote_database.h"
#include "controller/core/receiver/press_sink.h"

namespace zorvik {
namespace {

// Windows virtual-key codes for Return, Delete, Z and numpad 1 to 3.
constexpr int kVkReturn = 0x0D, kVkDelete = 0x2E, kVkZ = 'Z';
constexpr int kVkNumpad1 = 97, kVkNumpad2 = 98, kVkNumpad3 = 99;

}  // namespace

ListOperation OperationForKey(ListKind list, int key, const KeyModifiers& modifiers) {
  // These are exact comparisons. Ziva together with Shift matches neither only_shift nor
  // only_ziva, so such a key yields kNone.
  const bool none = modifiers.none();
  const bool only_shift = modifiers == KeyModifiers{.shift = true};
  const bool only_ziva = modifiers == KeyModifiers{.ziva = true};
  // Checked before the list kind, so Shift+Z asks for a backup in both lists.
  if (key == kVkZ && only_shift) return ListOperation::kBackup;
  if (list == ListKind::kRemotes) {
    // The remote list knows only plain Delete; every other key there yields kNone.
    return key == kVkDelete && none ? ListOperation::kDeleteRemote : ListOperation::kNone;
  }
  if (none && key == kVkDelete) return ListOperation::kDeleteButton;
  if (none && key == kVkReturn) return ListOperation::kEmulatePress;
  if (only_ziva && key == kVkDelete) return ListOperation::kClearAllScenarios;
  // These are numpad codes only; the top-row '1' (49) matches no case.
  if (only_ziva && key == kVkNumpad1) return ListOperation::kClearScenario1;
  if (only_ziva && key == kVkNumpad2) return ListOperation::kClearScenario2;
  if (only_ziva && key == kVkNumpad3) return ListOperation::kClearScenario3;
  return ListOperation::kNone;
}

void ListEditor::Perform(ListOperation operation) {
  switch (operation) {
    case ListOperation::kDeleteRemote:
      return DeleteRemote();
    case ListOperation::kDeleteButton:
      return DeleteButton();
    case ListOperation::kClearAllScenarios:
      // -1 clears all three scenarios, and the single-scenario operations pass indices 0 to 2.
      return ClearScenarios(-1);
    case ListOperation::kClearScenario1:
      return ClearScenarios(0);
    case ListOperation::kClearScenario2:
      return ClearScenarios(1);
    case ListOperation::kClearScenario3:
      return ClearScenarios(2);
    case ListOperation::kEmulatePress:
      return EmulatePress();
    // OperationForKey can return kBackup, but it is not carried out here.
    case ListOperation::kBackup:
    case ListOperation::kNone:
      return;
  }
}

std::optional<ButtonRef> ListEditor::RequireButton() {
  const std::optional<ButtonRef> selected = database_.SelectedButtonInUse();
  // The error is shown on every call that finds no selection, so each failing operation reports it
  // once.
  if (!selected) notices_.ShowError(kNoButtonSelected, kListErrorCaption);
  return selected;
}

void ListEditor::EmulatePress() {
  const std::optional<ButtonRef> selected = RequireButton();
  if (!selected) return;
  // Reports the press by remote name and button name, together with 0 and the button-list source.
  presses_.Press({database_.RemoteName(selected->remote),
                  database_.ButtonName(selected->remote, selected->button), 0,
                  PressSource::kButtonList});
}

void ListEditor::ClearScenarios(int scenario) {
  const std::optional<ButtonRef> selected = RequireButton();
  // The selection is checked before asking, so without a button the user sees the error and no
  // question.
  if (!selected || !notices_.Ask(L"Удалить команды  ?  ", kDeleteCaption)) return;
  for (int s = 0; s < kScenarioCount; ++s) {
    // With scenario -1 every s matches. Otherwise only that one index is cleared and the other
    // scenarios stay as they were.
    if (scenario < 0 || scenario == s) database_.Scenario(*selected, s).clear();
  }
  // The database is notified only after a confirmed clear; the test counts one notice per clear.
  database_.Changed();
  // Rebuilding the list and reselecting the same button refreshes the scenario lists shown for it.
  ui_.FillButtonList(selected->remote);
  ui_.SelectButton(selected->button);
}

void ListEditor::DeleteButton() {
  const std::optional<ButtonRef> selected = RequireButton();
  if (!selected) return;
  const auto [remote, button] = *selected;
  if (!notices_.Ask(L"Удалить кнопку " + database_.ButtonName(remote, button) + L"  ?  ",
                    kDeleteCaption)) {
    return;
  }
  database_.DeleteButton(remote, button);
  // After the delete, the selection moves to the first button and the window shows whatever the
  // database now selects.
  database_.SelectFirstButton();
  ui_.FillButtonList(remote);
  ui_.SelectButton(database_.SelectedButton());
}

void ListEditor::DeleteRemote() {
  const int remote = database_.SelectedRemote();
  // Returns without asking when no remote is selected or none is left.
  if (remote == kNoRemote || database_.RemoteCount() == 0) return;
  if (!notices_.Ask(L"Удалить пульт " + database_.RemoteName(remote) + L"  ?  ", kDeleteCaption)) {
    return;
  }
  database_.DeleteRemote(remote);  // the selection moves to a remaining remote, if any
  database_.SelectFirstButton();
  // Rebuilds the remote list with the new selection, which is -1 when the last remote was deleted.
  ui_.FillRemoteList(database_.SelectedRemote());
}

}  // namespace zorvik
