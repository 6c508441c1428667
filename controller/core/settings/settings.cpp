#include "controller/core/settings/settings.h"

#include <algorithm>
#include <array>

#include "common/command_fields.h"
#include "common/letter_case.h"

namespace zorvik {
namespace {

constexpr int kScenarioCount = 3;

std::wstring EncodeBoolean(bool value) { return value ? L"-1" : L"0"; }

// "-1" and "0" as written, any decimal integer (non-zero is true, however long), or the words
// True and False in any letter case.
std::optional<bool> ParseBoolean(std::wstring_view text) {
  if (EqualIgnoringCase(text, L"true")) return true;
  if (EqualIgnoringCase(text, L"false")) return false;
  std::wstring_view digits = text;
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

struct TrackBar {
  const wchar_t* name;
  int Settings::*value;
  int max;
};
constexpr std::array kTrackBars = {
    TrackBar{L"PrKv", &Settings::PrKv, 150},   TrackBar{L"IzPoz", &Settings::IzPoz, 255},
    TrackBar{L"ShKv", &Settings::ShKv, 150},   TrackBar{L"Proz2", &Settings::Proz2, 255},
    TrackBar{L"Proz1", &Settings::Proz1, 255},
};

struct Swatch {
  const wchar_t* name;
  int32_t Settings::*value;
};
constexpr std::array kSwatches = {
    Swatch{L"C1", &Settings::C1},
    Swatch{L"C2", &Settings::C2},
    Swatch{L"C3", &Settings::C3},
    Swatch{L"C4", &Settings::C4},
};

struct CheckBox {
  const wchar_t* name;
  bool Settings::*value;
};
// In the order LoadSettings reads them (the order of the check boxes, not of the table).
constexpr std::array kCheckBoxes = {
    CheckBox{L"V1", &Settings::V1},         CheckBox{L"V2", &Settings::V2},
    CheckBox{L"AllInd", &Settings::AllInd}, CheckBox{L"PMP", &Settings::PMP},
    CheckBox{L"WLA", &Settings::WLA},       CheckBox{L"WLD", &Settings::WLD},
    CheckBox{L"Tr2", &Settings::Tr2},       CheckBox{L"Tr1", &Settings::Tr1},
    CheckBox{L"Time1", &Settings::Time1},
};
constexpr std::array kAnnouncements = {
    CheckBox{L"SlAllIm", &Settings::SlAllIm},
    CheckBox{L"SlAllVm", &Settings::SlAllVm},
    CheckBox{L"SlAllDiff", &Settings::SlAllDiff},
    CheckBox{L"SlNo", &Settings::SlNo},
};

}  // namespace

std::wstring Settings::SelectedSound() const {
  return sound >= 0 && sound < static_cast<int>(sounds.size()) ? sounds[sound] : std::wstring();
}

void Settings::SetAnnouncement(int index, bool checked) {
  if (checked) {
    for (const CheckBox& button : kAnnouncements) this->*button.value = false;
  }
  this->*kAnnouncements.at(index).value = checked;
}

// The reads of one LoadSettings: each passes the current value as its default and records the
// first value that does not convert.
class SettingsStore::Loader {
 public:
  explicit Loader(SettingsStore& store) : store_(store), values_(store.values_) {}

  const SettingsLoadError& error() const { return error_; }

  bool TrackBars() {
    for (const TrackBar& bar : kTrackBars) {
      const std::optional<int32_t> position = Integer(bar.name, values_.*bar.value);
      if (!position) return false;
      // A track bar keeps its position inside its range.
      values_.*bar.value = std::clamp<int32_t>(*position, 0, bar.max);
    }
    return true;
  }

  bool Swatches() {
    for (const Swatch& swatch : kSwatches) {
      const std::optional<int32_t> colour = Integer(swatch.name, values_.*swatch.value);
      if (!colour) return false;
      values_.*swatch.value = *colour;
    }
    return true;
  }

  bool Hidden() {
    const std::optional<bool> hidden = Boolean(L"Zagruz", false);
    if (!hidden) return false;
    if (*hidden) store_.host_.StartHidden();
    return true;
  }

  // A tab index that names no scenario page is ignored: every scenario lookup relies on 0..2.
  bool Scenario() {
    const std::optional<int32_t> tab = Integer(L"Sloy", store_.host_.CurrentScenario());
    if (!tab) return false;
    if (*tab >= 0 && *tab < kScenarioCount) store_.host_.SetCurrentScenario(*tab);
    return true;
  }

  bool CheckBoxes() {
    for (const CheckBox& box : kCheckBoxes) {
      const std::optional<bool> checked = Boolean(box.name, values_.*box.value);
      if (!checked) return false;
      // CheckBox6 acts as if clicked: a change writes or removes the WL entry.
      if (box.value == &Settings::WLA) {
        store_.SetStartWinlirc(*checked);
      } else {
        values_.*box.value = *checked;
      }
    }
    return true;
  }

  bool Announcements() {
    for (size_t i = 0; i < kAnnouncements.size(); ++i) {
      const std::optional<bool> checked =
          Boolean(kAnnouncements[i].name, values_.*kAnnouncements[i].value);
      if (!checked) return false;
      values_.SetAnnouncement(static_cast<int>(i), *checked);
    }
    return true;
  }

  // The stored sound is selected only when it is in the list (exact match).
  void Sound() {
    const std::wstring name = Read(L"WavSound", kDefaultSound);
    const auto found = std::find(values_.sounds.begin(), values_.sounds.end(), name);
    if (found != values_.sounds.end()) {
      values_.sound = static_cast<int>(found - values_.sounds.begin());
    }
  }

  void WinlircPath() { values_.WLPath = Read(L"WLPath", store_.WinlircInFolder()); }

  // A port outside 0..65535 counts as not converting rather than wrapping to another port.
  bool Connection() {
    values_.WLServer = Read(L"WLServer", values_.WLServer);
    values_.WLPort = Read(L"WLPort", values_.WLPort);
    const std::optional<int32_t> port = ParseNumberField(values_.WLPort);
    if (!port || *port < 0 || *port > 65535) return Fail(L"WLPort", values_.WLPort);
    store_.host_.SetReceiverAddress(values_.WLServer, *port);
    return true;
  }

 private:
  std::wstring Read(const wchar_t* name, const std::wstring& fallback) {
    return ReadParam(store_.registry_, store_.product_, name, fallback);
  }

  std::optional<int32_t> Integer(const wchar_t* name, int32_t current) {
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
  values_.WLPath = WinlircInFolder();
}

std::optional<SettingsLoadError> SettingsStore::LoadSettings(bool at_start) {
  // The autostart box mirrors the Run key; the guard keeps that from writing the entry back.
  click_guard_ = true;
  SetStartWithWindows(IsAutostart(registry_, kZorvikEntry));
  click_guard_ = false;

  Loader load(*this);
  if (!load.TrackBars() || !load.Swatches() || (at_start && !load.Hidden()) || !load.Scenario() ||
      !load.CheckBoxes() || !load.Announcements()) {
    return load.error();
  }
  load.Sound();
  load.WinlircPath();
  if (!load.Connection()) return load.error();
  host_.ApplyVolumeIndicatorLook();
  host_.ApplyInfoWindowLook();
  return std::nullopt;
}

std::vector<std::pair<const wchar_t*, std::wstring>> SettingsStore::StoredValues() {
  const Settings& s = values_;
  auto number = [](int32_t value) { return std::to_wstring(value); };
  return {
      {L"PrKv", number(s.PrKv)},
      {L"IzPoz", number(s.IzPoz)},
      {L"ShKv", number(s.ShKv)},
      {L"Proz2", number(s.Proz2)},
      {L"Proz1", number(s.Proz1)},
      {L"C1", number(s.C1)},
      {L"C2", number(s.C2)},
      {L"C3", number(s.C3)},
      {L"C4", number(s.C4)},
      {L"Sloy", number(host_.CurrentScenario())},
      {L"Zagruz", EncodeBoolean(host_.MainWindowHidden())},
      {L"V1", EncodeBoolean(s.V1)},
      {L"V2", EncodeBoolean(s.V2)},
      {L"AllInd", EncodeBoolean(s.AllInd)},
      {L"PMP", EncodeBoolean(s.PMP)},
      {L"WLA", EncodeBoolean(s.WLA)},
      {L"WLD", EncodeBoolean(s.WLD)},
      {L"Tr2", EncodeBoolean(s.Tr2)},
      {L"Tr1", EncodeBoolean(s.Tr1)},
      {L"Time1", EncodeBoolean(s.Time1)},
      {L"SlAllIm", EncodeBoolean(s.SlAllIm)},
      {L"SlAllVm", EncodeBoolean(s.SlAllVm)},
      {L"SlAllDiff", EncodeBoolean(s.SlAllDiff)},
      {L"SlNo", EncodeBoolean(s.SlNo)},
      {L"WavSound", s.SelectedSound()},
      {L"WLPath", s.WLPath},
      {L"WLServer", s.WLServer},
      {L"WLPort", s.WLPort},
  };
}

void SettingsStore::SaveSettings() {
  for (const auto& [name, value] : StoredValues()) WriteParam(registry_, product_, name, value);
}

void SettingsStore::WriteEntry(const wchar_t* entry, bool present, const std::wstring& command) {
  if (present) {
    SetAutostart(registry_, entry, command, notices_);
  } else {
    RemoveAutostart(registry_, entry, notices_);
  }
}

void SettingsStore::SetStartWithWindows(bool checked) {
  if (values_.autostart == checked) return;
  values_.autostart = checked;
  if (!click_guard_) WriteEntry(kZorvikEntry, checked, paths_.program_file);
}

void SettingsStore::SetStartWinlirc(bool checked) {
  if (values_.WLA == checked) return;
  values_.WLA = checked;
  // Always the WinLIRC copy of the install folder, whatever WLPath says.
  if (!click_guard_) WriteEntry(kWinlircEntry, checked, WinlircInFolder());
}

// Both entries are written even when their boxes were already checked, so that afterwards they
// are surely in the Run key.
void SettingsStore::RestoreAutostartDefaults() {
  values_.WLPath = WinlircInFolder();
  values_.WLServer = kDefaultServer;
  values_.WLPort = kDefaultPort;
  values_.autostart = true;
  WriteEntry(kZorvikEntry, true, paths_.program_file);
  values_.WLA = true;
  WriteEntry(kWinlircEntry, true, WinlircInFolder());
  values_.WLD = true;
}

void SettingsStore::RestoreInfoWindowDefaults() {
  values_.C4 = kAqua;
  values_.Proz2 = 200;
  values_.Tr2 = true;
  host_.ApplyInfoWindowLook();
}

// The preview position goes to 255, not to the 230 of a fresh start.
void SettingsStore::RestoreVolumeIndicatorDefaults() {
  values_.PrKv = 5;
  values_.IzPoz = 255;
  values_.ShKv = 5;
  values_.Proz1 = 200;
  values_.Tr1 = true;
  values_.C1 = kLime;
  values_.C2 = kRed;
  values_.C3 = kAqua;
  host_.ApplyVolumeIndicatorLook();
  host_.PreviewVolumeIndicator();
}

void SettingsStore::StoreKeepMenuPosition(bool on) {
  values_.PMP = on;
  WriteParam(registry_, product_, L"PMP", EncodeBoolean(on));
}

}  // namespace zorvik
