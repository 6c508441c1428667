// The remote and button database: every remote heard, every button of each remote with its
// three scenarios (ordered lists of command strings), the selected remote and the menu-role
// table. Remotes and buttons are identified by the names the receiver reports, compared
// exactly. database_file.h stores it in PULT.PUL.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/menu_roles.h"

namespace zorvik {

inline constexpr int kMaxRemotes = 201;
// Buttons in use per remote; slot kMaxButtons is kept for the free record that follows the
// last button in the file.
inline constexpr int kMaxButtons = 200;
inline constexpr int kButtonSlots = kMaxButtons + 1;
inline constexpr int kScenarioCount = 3;
inline constexpr int kNoRemote = -1;
inline constexpr int kNoButton = -1;

inline constexpr wchar_t kUsedSlotText[] = L"NO____";
inline constexpr wchar_t kFreeSlotText[] = L"UNDEF_";

// One button slot. A default-constructed record is a free slot; the reserved fields are kept
// and stored but nothing depends on them.
struct ButtonSlot {
  uint8_t slot_flag = 0;  // 1 in use, 0 free
  std::wstring name;
  std::wstring reserved_text;
  int32_t reserved1 = 3;
  int32_t reserved2 = 0;
  uint8_t reserved_byte = 0;
  int32_t reserved3 = 0;
  int32_t reserved4 = 0;
  std::wstring slot_text = kFreeSlotText;
  std::array<std::vector<std::wstring>, kScenarioCount> scenarios;

  bool operator==(const ButtonSlot&) const = default;
};

// A button in use, by the indexes of its remote and of itself.
struct ButtonRef {
  int remote = kNoRemote;
  int button = kNoButton;
  bool operator==(const ButtonRef&) const = default;
};

// One remote. Buttons in use are slots 0 to button_count - 1 in the order first heard; slot
// button_count is the first free slot. Only the slots up to the last one ever touched are
// held: every slot past the end of `buttons` is a free slot as ButtonSlot() makes it.
struct RemoteRecord {
  int32_t button_count = 0;
  std::wstring name;
  std::vector<ButtonSlot> buttons;

  // The record of a slot 0..200 (a free slot past the held ones).
  const ButtonSlot& Slot(int index) const;
  // The same, held from now on so that it can be changed (an index outside 0..200 gives
  // slot 200).
  ButtonSlot& MutableSlot(int index);

  // Equal when every slot 0..200 is equal, however many are held.
  bool operator==(const RemoteRecord& other) const;
};

class RemoteDatabase {
 public:
  RemoteDatabase() = default;

  // Told after each change of what PULT.PUL stores, so that the program can save it: the
  // database's own edits below tell it; whoever changes a scenario list or the roles through
  // the references of Scenario(), Roles() or MutableRemote() calls Changed(). A change of the
  // selection tells nobody (the next save carries it). A copy of the database (a snapshot being
  // saved) tells nobody either.
  void set_on_change(std::function<void()> on_change) { on_change_.call = std::move(on_change); }
  void Changed() const {
    if (on_change_.call) on_change_.call();
  }

  // No remotes, no selection, every role unassigned.
  void ResetDatabase();

  int RemoteCount() const { return static_cast<int>(remotes_.size()); }
  // The remote record of index 0..count - 1; an empty remote for any other index.
  const RemoteRecord& Remote(int remote) const;
  RemoteRecord& MutableRemote(int remote);  // precondition: 0 <= remote < RemoteCount()
  int ButtonCount(int remote) const { return Remote(remote).button_count; }
  const std::wstring& RemoteName(int remote) const { return Remote(remote).name; }
  // The button record of a button in use; a free slot for any other index.
  const ButtonSlot& Button(int remote, int button) const;
  const std::wstring& ButtonName(int remote, int button) const {
    return Button(remote, button).name;
  }

  // Index of the remote shown in the main window, kNoRemote when none. Setting an index that
  // names no remote selects none.
  int SelectedRemote() const { return selected_remote_; }
  void SetSelectedRemote(int remote);
  // Index of the selected button of the selected remote, -1 when none. Not stored in the file;
  // readers check it against the remote's button count.
  int SelectedButton() const { return selected_button_; }
  void SetSelectedButton(int button) { selected_button_ = button < 0 ? -1 : button; }
  // The selected button when it is one in use; nullopt when none is selected or the index
  // names no button of the selected remote.
  std::optional<ButtonRef> SelectedButtonInUse() const;
  // Selects the first button of the selected remote, none when it has none.
  void SelectFirstButton() { selected_button_ = ButtonCount(selected_remote_) > 0 ? 0 : -1; }
  // The scenario (0..2) whose commands a press runs; other indexes are ignored. Not stored in
  // the file (the settings keep it).
  int CurrentScenario() const { return current_scenario_; }
  void SetCurrentScenario(int scenario);

  // Index of the remote or button of that exact name, or -1.
  int FindRemote(std::wstring_view name) const;
  int FindButton(int remote, std::wstring_view name) const;

  // Appends a remote with no buttons; its index, or -1 when all 201 are in use.
  int AppendRemote(std::wstring_view name);
  // Puts a button in the first free slot of the remote (flag 1, slot text "NO____", empty
  // scenarios); its index, or -1 when the remote has 200 buttons or does not exist.
  int AppendButton(int remote, std::wstring_view name);
  // Removes a button: the later buttons move up one slot with their names, flags, slot texts
  // and scenarios (reserved fields stay in their slots), and the last used slot becomes free.
  // False when there is no such button.
  bool DeleteButton(int remote, int button);
  // Removes a remote with all its buttons; later remotes move up one index. The selection
  // follows its remote; when the deleted remote was selected, the remote now at its index (or
  // the new last one) is selected, none when no remote is left. False when there is no such
  // remote.
  bool DeleteRemote(int remote);

  // The command strings of scenario 0..2 of a button in use. Changing them needs a button in
  // use (std::out_of_range otherwise); read, any other index gives an empty list.
  std::vector<std::wstring>& Scenario(int remote, int button, int scenario);
  const std::vector<std::wstring>& Scenario(int remote, int button, int scenario) const;
  std::vector<std::wstring>& Scenario(ButtonRef button, int scenario) {
    return Scenario(button.remote, button.button, scenario);
  }
  const std::vector<std::wstring>& Scenario(ButtonRef button, int scenario) const {
    return Scenario(button.remote, button.button, scenario);
  }

  MenuRoleTable& Roles() { return roles_; }
  const MenuRoleTable& Roles() const { return roles_; }
  // The role code of a press; kNoMenuRole when the button plays none.
  int FindMenuRole(std::wstring_view remote, std::wstring_view button) const {
    return roles_.FindMenuRole(remote, button);
  }

  bool operator==(const RemoteDatabase& other) const;

 private:
  // A callback that stays with its database: copies and assignments leave it behind.
  struct ChangeCallback {
    ChangeCallback() = default;
    ChangeCallback(const ChangeCallback&) {}
    ChangeCallback& operator=(const ChangeCallback&) { return *this; }
    std::function<void()> call;
  };

  bool IsButtonInUse(int remote, int button) const;

  std::vector<RemoteRecord> remotes_;
  int selected_remote_ = kNoRemote;
  int selected_button_ = -1;
  int current_scenario_ = 0;
  MenuRoleTable roles_;
  ChangeCallback on_change_;
};

}  // namespace zorvik

namespace zorvik {

// The "Наличие задания" note of a button: "1 ", "2 ", "3 " for each scenario that holds a
// command, then "сценарии "; empty when none does. E.g. "1 3 сценарии ".
std::wstring ScenarioNote(const ButtonSlot& button);

}  // namespace zorvik
