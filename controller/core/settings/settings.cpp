/*
 * Holds the settings model, its registry load and save, and the Run-key toggles. Loading goes
 * through the nested Loader, which reads each table in a fixed order and passes the current value
 * as the default, so a missing value leaves it unchanged. The Loader stops at the first stored
 * text that does not convert. Saving gathers every value in the same table order through
 * StoredValues. The two autostart flags write the Run key through WriteEntry only when they
 * change, except in RestoreAutostartDefaults.
 */
#include "controller/core/settings/settings.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/command_fields.h"
#include "common/letter_case.h"
#include "controller/core/settings/settings_table.h"

namespace zorvik {
namespace {

// Scenario tabs are numbered 0..2.
constexpr int kScenarioCount = 3;

// The boolean encoding is "-1" for true and "0" for false.
std::wstring EncodeBoolean(bool value) { return value ? L"-1" : L"0"; }

// "-1" and "0" as written, any decimal integer (non-zero is true, however long), or the words
// True and False in any letter case.
std::optional<bool> ParseBoolean(std::wstring_view text) {
  if (EqualIgnoringCase(text, L"true")) return true;
  if (EqualIgnoringCase(text, L"false")) return false;
  std::wstring_view digits = text;
  // For example, "-1" is true, "+0" and "000" are false, while "-", "" and "1.5" do not convert.
  if (!digits.empty() && (digits.front() == L'-' || digits.front() == L'+')) {
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  bool non_zero = false;
  for (wchar_t c : digits) {
    if (c < L'0' || c > L'9') return std::nullopt;
    non_zero = non_zero || c != L'0';
  }
  return non_zero;
}

}  // namespace

std::wstring Settings::SelectedSound() const {
  // An index of -1 (nothing selected) or one past the list yields an empty name.
  return sound >= 0 && sound < static_cast<int>(sounds.size()) ? sounds[sound] : std::wstring();
}

void Settings::SetAnnouncement(int index, bool checked) {
  if (checked) {
    // Clearing the whole group before setting one leaves only that button true. Unchecking clears
    // just that button, which can leave none checked. at() throws for an index outside 0..3.
    for (const SwitchSetting& button : kAnnouncementSettings) this->*button.value = false;
  }
  this->*kAnnouncementSettings.at(index).value = checked;
}

void Settings::RestoreInfoWindowDefaults() {
  // A default-constructed Settings supplies the defaults, so they are defined in one place.
  const Settings fresh;
  info_text_colour = fresh.info_text_colour;
  info_opacity = fresh.info_opacity;
  info_background = fresh.info_background;
}

void Settings::RestoreVolumeIndicatorDefaults() {
  const Settings fresh;
  for (auto value :
       {&Settings::square_gap, &Settings::square_width, &Settings::volume_opacity,
        &Settings::bar_start_colour, &Settings::bar_final_colour, &Settings::volume_text_colour}) {
    this->*value = fresh.*value;
  }
  // This is the top of the preview range (255).
  preview_position = RowOf(kRangeSettings, &Settings::preview_position).maximum;
  volume_background = fresh.volume_background;
}

// The reads of one LoadSettings: each passes the current value as its default and records the
// first value that does not convert.
class SettingsStore::Loader {
 public:
  // values_ refers to the store's live values, so each read is applied at once; a later failure
  // leaves the earlier values changed.
  explicit Loader(SettingsStore& store) : store_(store), values_(store.values_) {}

  const SettingsLoadError& error() const { return error_; }

  bool TrackBars() {
    for (const RangeSetting& bar : kRangeSettings) {
      const std::optional<int32_t> position = Integer(bar.name, values_.*bar.value);
      if (!position) return false;
      // For example, a stored PrKv of 300 becomes 150, and -5 becomes 0.
      values_.*bar.value = std::clamp<int32_t>(*position, bar.minimum, bar.maximum);
    }
    return true;
  }

  bool Swatches() {
    for (const ColourSetting& swatch : kColourSettings) {
      const std::optional<int32_t> colour = Integer(swatch.name, values_.*swatch.value);
      if (!colour) return false;
      values_.*swatch.value = *colour;
    }
    return true;
  }

  bool Hidden() {
    const std::optional<bool> hidden = Boolean(kHiddenSetting, false);
    if (!hidden) return false;
    // A stored false changes nothing; it does not show a hidden window.
    if (*hidden) store_.host_.StartHidden();
    return true;
  }

  // A tab index that names no scenario page is ignored: every scenario lookup relies on 0..2.
  bool Scenario() {
    const std::optional<int32_t> tab = Integer(kScenarioSetting, store_.host_.CurrentScenario());
    if (!tab) return false;
    // For example, a stored 5 converts but is dropped, and the tab stays as it was.
    if (*tab >= 0 && *tab < kScenarioCount) store_.host_.SetCurrentScenario(*tab);
    return true;
  }

  bool CheckBoxes() {
    for (const SwitchSetting& box : kSwitchSettings) {
      const std::optional<bool> checked = Boolean(box.name, values_.*box.value);
      if (!checked) return false;
      // CheckBox6 acts as if clicked: a change writes or removes the WL entry.
      if (box.value == &Settings::start_winlirc) {
        // Routing through SetStartWinlirc touches the Run key only when the stored value differs
        // from the current one.
        store_.SetStartWinlirc(values_, *checked);
      } else {
        values_.*box.value = *checked;
      }
    }
    return true;
  }

  bool Announcements() {
    for (size_t i = 0; i < kAnnouncementSettings.size(); ++i) {
      const std::optional<bool> checked =
          Boolean(kAnnouncementSettings[i].name, values_.*kAnnouncementSettings[i].value);
      if (!checked) return false;
      // Reading in table order means a later true clears the earlier ones. For example, SlAllIm
      // and SlAllDiff both true leave only announce_by_quiet_setting set.
      values_.SetAnnouncement(static_cast<int>(i), *checked);
    }
    return true;
  }

  // The stored sound is selected only when it is in the list (exact match).
  void Sound() {
    // The sound is read as plain text, so it cannot fail to convert.
    const std::wstring name = Read(kSoundSetting, kDefaultSound);
    const auto found = std::find(values_.sounds.begin(), values_.sounds.end(), name);
    if (found != values_.sounds.end()) {
      // Matching is exact and case-sensitive; a name not in the list keeps the previous selection.
      values_.sound = static_cast<int>(found - values_.sounds.begin());
    }
  }

  // WLPath, WLServer, WLPort. A missing path is the WinLIRC copy in the program folder; a port
  // outside 0..65535 counts as not converting rather than wrapping to another port.
  bool Connection() {
    for (const TextSetting& text : kTextSettings) {
      const bool path = text.value == &Settings::winlirc_path;
      // A missing WLPath falls back to the folder copy, not to the current path.
      values_.*text.value = Read(text.name, path ? store_.WinlircInFolder() : values_.*text.value);
    }
    const std::optional<int32_t> port = ParseNumberField(values_.receiver_port);
    // For example, "70000" and "-1" fail, and so does any text that is not a number.
    if (!port || *port < 0 || *port > 65535) {
      constexpr const wchar_t* kPortName = RowOf(kTextSettings, &Settings::receiver_port).name;
      return Fail(kPortName, values_.receiver_port);
    }
    store_.host_.SetReceiverAddress(values_.receiver_server, *port);
    return true;
  }

  void DevicePort() {
    values_.*kDevicePortSetting.value =
        Read(kDevicePortSetting.name, values_.*kDevicePortSetting.value);
  }

 private:
  std::wstring Read(const wchar_t* name, const std::wstring& fallback) {
    return ReadParam(store_.registry_, store_.product_, name, fallback);
  }

  std::optional<int32_t> Integer(const wchar_t* name, int32_t current) {
    // The current value, rendered as text, is the fallback, so a missing value converts back to
    // itself.
    const std::wstring text = Read(name, std::to_wstring(current));
    const std::optional<int32_t> value = ParseNumberField(text);
    if (!value) Fail(name, text);
    return value;
  }

  std::optional<bool> Boolean(const wchar_t* name, bool current) {
    const std::wstring text = Read(name, EncodeBoolean(current));
    const std::optional<bool> value = ParseBoolean(text);
    if (!value) Fail(name, text);
    return value;
  }

  bool Fail(const wchar_t* name, const std::wstring& text) {
    error_ = {name, text};
    return false;
  }

  SettingsStore& store_;
  Settings& values_;
  SettingsLoadError error_;
};

SettingsStore::SettingsStore(Registry& registry, SettingsHost& host, UserNotices& notices,
                             ProgramPaths paths, std::wstring product)
    : registry_(registry),
      host_(host),
      notices_(notices),
      paths_(std::move(paths)),
      product_(std::move(product)) {
  // The path depends on `paths`, so it can only be set once those are stored.
  values_.winlirc_path = WinlircInFolder();
}

std::optional<SettingsLoadError> SettingsStore::LoadSettings(bool at_start) {
  // The autostart box mirrors the Run key, without writing the entry back.
  values_.autostart = IsAutostart(registry_, kControllerRunValue);

  Loader load(*this);
  // Short-circuit order fixes the read order; Zagruz is consulted only at start.
  if (!load.TrackBars() || !load.Swatches() || (at_start && !load.Hidden()) || !load.Scenario() ||
      !load.CheckBoxes() || !load.Announcements()) {
    return load.error();
  }
  load.Sound();
  if (!load.Connection()) return load.error();
  load.DevicePort();
  // The looks are applied only when every value converted.
  host_.ApplyVolumeIndicatorLook();
  host_.ApplyInfoWindowLook();
  return std::nullopt;
}

std::vector<std::pair<const wchar_t*, std::wstring>> SettingsStore::StoredValues() {
  std::vector<std::pair<const wchar_t*, std::wstring>> stored;
  for (const RangeSetting& bar : kRangeSettings) {
    stored.emplace_back(bar.name, std::to_wstring(values_.*bar.value));
  }
  for (const ColourSetting& colour : kColourSettings) {
    stored.emplace_back(colour.name, std::to_wstring(values_.*colour.value));
  }
  stored.emplace_back(kScenarioSetting, std::to_wstring(host_.CurrentScenario()));
  // The hidden state comes from the host, not from the Settings values.
  stored.emplace_back(kHiddenSetting, EncodeBoolean(host_.MainWindowHidden()));
  for (const auto& table : {std::span<const SwitchSetting>(kSwitchSettings),
                            std::span<const SwitchSetting>(kAnnouncementSettings)}) {
    for (const SwitchSetting& box : table) {
      stored.emplace_back(box.name, EncodeBoolean(values_.*box.value));
    }
  }
  stored.emplace_back(kSoundSetting, values_.SelectedSound());
  for (const TextSetting& text : kTextSettings) stored.emplace_back(text.name, values_.*text.value);
  stored.emplace_back(kDevicePortSetting.name, values_.*kDevicePortSetting.value);
  return stored;
}

void SettingsStore::SaveSettings() {
  // WriteParam ignores failures, so a partial save goes unreported.
  for (const auto& [name, value] : StoredValues()) WriteParam(registry_, product_, name, value);
}

void SettingsStore::WriteEntry(const wchar_t* entry, bool present, const std::wstring& command) {
  if (present) {
    SetAutostart(registry_, entry, command, notices_);
  } else {
    RemoveAutostart(registry_, entry, notices_);
  }
}

void SettingsStore::SetStartWithWindows(Settings& settings, bool checked) {
  // An unchanged box writes nothing to the registry.
  if (settings.autostart == checked) return;
  settings.autostart = checked;
  WriteEntry(kControllerRunValue, checked, paths_.program_file);
}

void SettingsStore::SetStartWinlirc(Settings& settings, bool checked) {
  if (settings.start_winlirc == checked) return;
  settings.start_winlirc = checked;
  // Always the WinLIRC copy of the install folder, whatever WLPath says.
  WriteEntry(kWinlircRunValue, checked, WinlircInFolder());
}

// Both entries are written even when their boxes were already checked, so that afterwards they
// are surely in the Run key.
void SettingsStore::RestoreAutostartDefaults(Settings& settings) {
  const Settings fresh;
  // The folder copy is used here, not the stored WLPath.
  settings.winlirc_path = WinlircInFolder();
  settings.receiver_server = fresh.receiver_server;
  settings.receiver_port = fresh.receiver_port;
  settings.autostart = true;
  WriteEntry(kControllerRunValue, true, paths_.program_file);
  settings.start_winlirc = true;
  WriteEntry(kWinlircRunValue, true, WinlircInFolder());
  settings.close_winlirc = fresh.close_winlirc;
}

void SettingsStore::StoreKeepMenuPosition(bool on) {
  values_.keep_menu_position = on;
  // RowOf evaluated at compile time rejects a member missing from the table.
  constexpr const wchar_t* kName = RowOf(kSwitchSettings, &Settings::keep_menu_position).name;
  WriteParam(registry_, product_, kName, EncodeBoolean(on));
}

}  // namespace zorvik
