/*
 * Stores remotes, each a name, a count of buttons in use and a growable vector of button slots,
 * together with the selected remote and button, the current scenario and the menu-role table.
 * Readers go through index-checked accessors that fall back to shared default records. The editors
 * check their indexes, change slots in place and call Changed after each structural edit. Slots at
 * and beyond button_count are not in use: AppendButton fills the slot at the count, and
 * DeleteButton moves later buttons down and clears the old last one.
 */
#include "common/data/remote_database.h"

#include <algorithm>
#include <stdexcept>

namespace zorvik {
namespace {

const ButtonSlot& FreeSlot() {
  static const ButtonSlot kFree;
  return kFree;
}

bool IsSlot(int index) { return index >= 0 && index < kButtonSlots; }

}  // namespace

const ButtonSlot& RemoteRecord::Slot(int index) const {
  // Reading a slot never grows the vector; an index past buttons.size() returns the shared default
  // slot.
  return index >= 0 && static_cast<size_t>(index) < buttons.size() ? buttons[index] : FreeSlot();
}

ButtonSlot& RemoteRecord::MutableSlot(int index) {
  // An index out of range is clamped to the last slot rather than rejected, and the vector grows
  // on demand; for example, MutableSlot(3) on a two-slot vector resizes it to four.
  const size_t slot = IsSlot(index) ? static_cast<size_t>(index) : kButtonSlots - 1;
  if (buttons.size() <= slot) buttons.resize(slot + 1);
  return buttons[slot];
}

bool RemoteRecord::operator==(const RemoteRecord& other) const {
  if (button_count != other.button_count || name != other.name) return false;
  // Compares up to the longer vector through Slot, so a slot that is missing equals a default one,
  // and vectors of different lengths can still compare equal.
  const size_t held = std::max(buttons.size(), other.buttons.size());
  for (size_t i = 0; i < held; ++i) {
    if (!(Slot(static_cast<int>(i)) == other.Slot(static_cast<int>(i)))) return false;
  }
  return true;
}

void RemoteDatabase::ResetDatabase() {
  remotes_.clear();
  selected_remote_ = kNoRemote;
  selected_button_ = -1;
  roles_.Clear();
  Changed();
}

const RemoteRecord& RemoteDatabase::Remote(int remote) const {
  static const RemoteRecord kNone;
  return remote >= 0 && remote < RemoteCount() ? remotes_[remote] : kNone;
}

// Unlike Remote, this throws std::out_of_range from at() for a bad index.
RemoteRecord& RemoteDatabase::MutableRemote(int remote) { return remotes_.at(remote); }

bool RemoteDatabase::IsButtonInUse(int remote, int button) const {
  return button >= 0 && button < ButtonCount(remote);
}

const ButtonSlot& RemoteDatabase::Button(int remote, int button) const {
  return IsButtonInUse(remote, button) ? Remote(remote).Slot(button) : FreeSlot();
}

std::optional<ButtonRef> RemoteDatabase::SelectedButtonInUse() const {
  if (selected_remote_ == kNoRemote || !IsButtonInUse(selected_remote_, selected_button_)) {
    return std::nullopt;
  }
  return ButtonRef{selected_remote_, selected_button_};
}

void RemoteDatabase::SetSelectedRemote(int remote) {
  selected_remote_ = remote >= 0 && remote < RemoteCount() ? remote : kNoRemote;
}

void RemoteDatabase::SetCurrentScenario(int scenario) {
  if (scenario >= 0 && scenario < kScenarioCount) current_scenario_ = scenario;
}

int RemoteDatabase::FindRemote(std::wstring_view name) const {
  for (int i = 0; i < RemoteCount(); ++i) {
    if (remotes_[i].name == name) return i;
  }
  return kNoRemote;
}

int RemoteDatabase::FindButton(int remote, std::wstring_view name) const {
  const RemoteRecord& record = Remote(remote);
  for (int i = 0; i < record.button_count; ++i) {
    if (record.Slot(i).name == name) return i;
  }
  return kNoButton;
}

int RemoteDatabase::AppendRemote(std::wstring_view name) {
  // Returns kNoRemote when the database is full, without calling Changed.
  if (RemoteCount() >= kMaxRemotes) return kNoRemote;
  remotes_.emplace_back().name = name;
  Changed();
  return RemoteCount() - 1;
}

int RemoteDatabase::AppendButton(int remote, std::wstring_view name) {
  if (remote < 0 || remote >= RemoteCount()) return kNoButton;
  RemoteRecord& record = remotes_[remote];
  if (record.button_count >= kMaxButtons) return kNoButton;
  // Reuses whatever slot sits at button_count, resetting its flag, name, text and scenarios but
  // leaving the reserved fields as they were.
  ButtonSlot& slot = record.MutableSlot(record.button_count);
  slot.slot_flag = 1;
  slot.name = name;
  slot.slot_text = kUsedSlotText;
  for (auto& scenario : slot.scenarios) scenario.clear();
  ++record.button_count;
  Changed();
  return record.button_count - 1;
}

bool RemoteDatabase::DeleteButton(int remote, int button) {
  if (!IsButtonInUse(remote, button)) return false;
  RemoteRecord& record = remotes_[remote];
  const int last = record.button_count - 1;
  // Only the flag, name, slot text and scenarios move down; the reserved fields stay where they
  // are. For example, deleting button 1 of 4 moves button 2 to 1 and button 3 to 2, then clears
  // slot 3 and sets the count to 3.
  for (int i = button; i < last; ++i) {
    ButtonSlot& to = record.MutableSlot(i);
    ButtonSlot& from = record.MutableSlot(i + 1);
    to.slot_flag = from.slot_flag;
    to.name = std::move(from.name);
    to.slot_text = std::move(from.slot_text);
    to.scenarios = std::move(from.scenarios);
  }
  ButtonSlot& freed = record.MutableSlot(last);
  freed.slot_flag = 0;
  freed.name.clear();
  freed.slot_text = kFreeSlotText;
  for (auto& scenario : freed.scenarios) scenario.clear();
  record.button_count = last;
  Changed();
  return true;
}

bool RemoteDatabase::DeleteRemote(int remote) {
  if (remote < 0 || remote >= RemoteCount()) return false;
  remotes_.erase(remotes_.begin() + remote);
  // Removing a lower remote keeps the selection on the same remote. When the selected remote
  // itself goes, the one that moved into its place is selected, or the new last one, or -1 when
  // none remain.
  if (selected_remote_ > remote) {
    --selected_remote_;
  } else if (selected_remote_ == remote) {
    selected_remote_ = std::min(remote, RemoteCount() - 1);
  }
  Changed();
  return true;
}

std::vector<std::wstring>& RemoteDatabase::Scenario(int remote, int button, int scenario) {
  if (IsButtonInUse(remote, button) && scenario >= 0 && scenario < kScenarioCount) {
    return remotes_[remote].MutableSlot(button).scenarios[scenario];
  }
  // This overload throws for a bad button or scenario, while the const overload below returns a
  // shared empty list.
  throw std::out_of_range("no such button or scenario");
}

const std::vector<std::wstring>& RemoteDatabase::Scenario(int remote, int button,
                                                          int scenario) const {
  static const std::vector<std::wstring> kEmpty;
  if (IsButtonInUse(remote, button) && scenario >= 0 && scenario < kScenarioCount) {
    return Remote(remote).Slot(button).scenarios[scenario];
  }
  return kEmpty;
}

bool RemoteDatabase::operator==(const RemoteDatabase& other) const {
  // selected_button_ and current_scenario_ are left out, so they do not affect equality after a
  // save and a reload.
  return remotes_ == other.remotes_ && selected_remote_ == other.selected_remote_ &&
         roles_ == other.roles_;
}

}  // namespace zorvik

namespace zorvik {

// Lists the 1-based numbers of the scenarios that hold commands, then a label; commands in
// scenarios 0 and 2 give "1 3 " plus the label, and a button with no commands gives an empty
// string.
std::wstring ScenarioNote(const ButtonSlot& button) {
  std::wstring note;
  for (int s = 0; s < kScenarioCount; ++s) {
    if (!button.scenarios[s].empty()) note += std::to_wstring(s + 1) + L" ";
  }
  return note.empty() ? note : note + L"сценарии ";
}

}  // namespace zorvik
