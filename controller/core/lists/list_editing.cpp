#include "controller/core/lists/list_editing.h"

#include "controller/core/database/remote_database.h"
#include "controller/core/receiver/press_sink.h"

namespace zorvik {
namespace {

constexpr int kVkReturn = 0x0D, kVkDelete = 0x2E, kVkZ = 'Z';
constexpr int kVkNumpad1 = 97, kVkNumpad2 = 98, kVkNumpad3 = 99;

}  // namespace

ListOperation OperationForKey(ListKind list, int key, const KeyModifiers& modifiers) {
  const bool none = modifiers.none();
  const bool only_shift = modifiers == KeyModifiers{.shift = true};
  const bool only_ziva = modifiers == KeyModifiers{.ziva = true};
  if (key == kVkZ && only_shift) return ListOperation::kBackup;
  if (list == ListKind::kRemotes) {
    return key == kVkDelete && none ? ListOperation::kDeleteRemote : ListOperation::kNone;
  }
  if (none && key == kVkDelete) return ListOperation::kDeleteButton;
  if (none && key == kVkReturn) return ListOperation::kEmulatePress;
  if (only_ziva && key == kVkDelete) return ListOperation::kClearAllScenarios;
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
      return ClearScenarios(-1);
    case ListOperation::kClearScenario1:
      return ClearScenarios(0);
    case ListOperation::kClearScenario2:
      return ClearScenarios(1);
    case ListOperation::kClearScenario3:
      return ClearScenarios(2);
    case ListOperation::kEmulatePress:
      return EmulatePress();
    case ListOperation::kBackup:
    case ListOperation::kNone:
      return;
  }
}

int ListEditor::RequireButton() {
  const int remote = database_.SelectedRemote();
  const int button = database_.SelectedButton();
  if (remote == kNoRemote || button < 0 || button >= database_.ButtonCount(remote)) {
    notices_.ShowError(kNoButtonSelected, kListErrorCaption);
    return -1;
  }
  return button;
}

void ListEditor::EmulatePress() {
  const int button = RequireButton();
  if (button < 0) return;
  const int remote = database_.SelectedRemote();
  presses_.DispatchPress(database_.RemoteName(remote), database_.ButtonName(remote, button), 0,
                         false);
}

void ListEditor::ClearScenarios(int scenario) {
  const int button = RequireButton();
  if (button < 0 || !notices_.Ask(L"Удалить команды  ?  ", kDeleteCaption)) return;
  const int remote = database_.SelectedRemote();
  for (int s = 0; s < kScenarioCount; ++s) {
    if (scenario < 0 || scenario == s) database_.Scenario(remote, button, s).clear();
  }
  ui_.FillButtonList(remote);
  ui_.SelectButton(button);
}

void ListEditor::DeleteButton() {
  const int button = RequireButton();
  if (button < 0) return;
  const int remote = database_.SelectedRemote();
  if (!notices_.Ask(L"Удалить кнопку " + database_.ButtonName(remote, button) + L"  ?  ",
               kDeleteCaption)) {
    return;
  }
  database_.DeleteButton(remote, button);
  database_.SelectFirstButton();
  ui_.FillButtonList(remote);
  ui_.SelectButton(database_.SelectedButton());
}

void ListEditor::DeleteRemote() {
  const int remote = database_.SelectedRemote();
  if (remote == kNoRemote || database_.RemoteCount() == 0) return;
  if (!notices_.Ask(L"Удалить пульт " + database_.RemoteName(remote) + L"  ?  ", kDeleteCaption)) {
    return;
  }
  database_.DeleteRemote(remote);  // the selection moves to a remaining remote, if any
  database_.SelectFirstButton();
  ui_.FillRemoteList(database_.SelectedRemote());
}

}  // namespace zorvik
