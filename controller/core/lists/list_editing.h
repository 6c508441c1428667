// Editing the remote and button lists of the main window: delete a remote or a button, clear
// all or one scenario of a button, press the selected button, and which list keys ask for which.
#pragma once

#include <optional>
#include <string>

#include "common/data/remote_database.h"
#include "common/key_modifiers.h"
#include "controller/core/platform/user_notices.h"

namespace zorvik {

class PressSink;

// What the editing asks of the main window.
class ListEditingUi {
 public:
  virtual ~ListEditingUi() = default;
  // Rebuilds the button list of the remote; the scenario lists follow `SelectButton`.
  virtual void FillButtonList(int remote) = 0;
  virtual void SelectButton(int button) = 0;  // -1 selects none and empties the scenario lists
  // Rebuilds the remote list with the remote to select (-1 none), listing its buttons.
  virtual void FillRemoteList(int selected_remote) = 0;
};

enum class ListOperation {
  kNone,
  kDeleteRemote,
  kBackup,
  kDeleteButton,
  kClearAllScenarios,
  kClearScenario1,
  kClearScenario2,
  kClearScenario3,
  kEmulatePress,
};

enum class ListKind { kRemotes, kButtons };

// The operation of a key in a list: keys act only with exactly their modifiers (Shift alone
// for Z, Ziva alone for the Ziva keys, none otherwise); the scenario keys are those of the
// numeric keypad.
ListOperation OperationForKey(ListKind list, int virtual_key, const KeyModifiers& modifiers);

class ListEditor {
 public:
  ListEditor(RemoteDatabase& database, ListEditingUi& ui, UserNotices& notices,
             PressSink& presses)
      : database_(database), ui_(ui), notices_(notices), presses_(presses) {}

  // Performs an operation on the selected remote and button. kBackup is the backup's own.
  void Perform(ListOperation operation);

  void DeleteRemote();
  void DeleteButton();
  // Scenario 0..2, or -1 for all three.
  void ClearScenarios(int scenario);
  void EmulatePress();

 private:
  // The selected button, or nullopt after telling the user none is selected.
  std::optional<ButtonRef> RequireButton();

  RemoteDatabase& database_;
  ListEditingUi& ui_;
  UserNotices& notices_;
  PressSink& presses_;
};

inline constexpr wchar_t kNoButtonSelected[] = L"Не выбрана кнопка. ";
inline constexpr wchar_t kListErrorCaption[] = L"ERROR  ";
inline constexpr wchar_t kDeleteCaption[] = L"Удаление  ";

}  // namespace zorvik
