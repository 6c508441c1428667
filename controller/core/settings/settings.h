// The controller's settings: the live values that the settings window shows and edits, loaded
// from and saved to the registry values of SOFTWARE\Zorvik\Param, and the two autostart entries
// that follow their check boxes. The model holds no user interface; the window binds to it and
// the rest of the controller reads it when it needs a setting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/registry.h"
#include "controller/core/settings/registry_params.h"

namespace zorvik {

// Windows colour values (0x00BBGGRR).
inline constexpr int32_t kLime = 65280;
inline constexpr int32_t kRed = 255;
inline constexpr int32_t kAqua = 16776960;

// The copy of WinLIRC inside the program folder.
inline constexpr wchar_t kWinlircInFolder[] = L"Driver\\winlirc_0_6_5\\winlirc.exe";
inline constexpr wchar_t kDefaultSound[] = L"Щелчок.wav";
inline constexpr wchar_t kDefaultServer[] = L"127.0.0.1";
inline constexpr wchar_t kDefaultPort[] = L"8765";
inline constexpr wchar_t kZorvikEntry[] = L"Zorvik";
inline constexpr wchar_t kWinlircEntry[] = L"WL";

// The values a fresh start has, named as the registry names them; the comments give the
// control of the settings window that shows each one.
struct Settings {
  int PrKv = 5;         // TrackBar1, 0..150: gap between the volume indicator's squares
  int IzPoz = 230;      // TrackBar2, 0..255: volume indicator preview position
  int ShKv = 5;         // TrackBar3, 0..150: width of the volume indicator's squares
  int Proz2 = 200;      // TrackBar4, 0..255: opacity of the information window
  int Proz1 = 200;      // TrackBar5, 0..255: opacity of the volume indicator
  int32_t C1 = kLime;   // Colo1: start colour of the volume bar
  int32_t C2 = kRed;    // Colo2: final colour of the volume bar
  int32_t C3 = kAqua;   // Colo3: text colour of the volume indicator
  int32_t C4 = kAqua;   // Colo4: text colour of the information window
  bool V1 = false;      // CheckBox1: confirmation sound on a press
  bool V2 = true;       // CheckBox2: ...only for a new press
  bool AllInd = false;  // CheckBox3: no indication unless indispensable
  bool PMP = true;      // CheckBox4: the menu reopens where it was closed
  bool WLA = true;      // CheckBox6: start WinLIRC with the controller (follows the WL entry)
  bool WLD = true;      // CheckBox7: close WinLIRC with the controller
  bool Tr2 = true;      // CheckBox8: information window shows its background
  bool Tr1 = true;      // CheckBox9: volume indicator shows its background
  bool Time1 = true;    // CheckBox10: warn a minute before a timed command
  // RadioButton1..4, one group: how a scenario switch is announced.
  bool SlAllIm = false;
  bool SlAllVm = false;
  bool SlAllDiff = true;
  bool SlNo = false;
  // ComboBox1: the .wav files of SERVICE\Sound (filled by the window) and the selected one.
  std::vector<std::wstring> sounds;
  int sound = -1;
  std::wstring WLPath;  // Edit1 (the store starts it at the WinLIRC copy in the program folder)
  std::wstring WLServer = kDefaultServer;  // Edit2
  std::wstring WLPort = kDefaultPort;      // Edit3
  bool autostart = false;  // CheckBox5: the controller starts with Windows (the Zorvik entry)

  // The selected sound's file name, empty when none is selected (what `WavSound` stores).
  std::wstring SelectedSound() const;
  // Checks one radio button of the announcement group (the others clear) or clears it alone,
  // as a radio button does when set from code. `index` 0..3 is SlAllIm..SlNo.
  void SetAnnouncement(int index, bool checked);
};

// What the settings act on outside the model: the main window, the receiver connection and the
// indicator windows.
class SettingsHost {
 public:
  virtual ~SettingsHost() = default;
  // The active scenario tab of the main window (`Sloy`).
  virtual int CurrentScenario() = 0;
  virtual void SetCurrentScenario(int index) = 0;
  // Whether the main window is hidden in the tray (`Zagruz`); at start-up a stored true makes
  // it start hidden.
  virtual bool MainWindowHidden() = 0;
  virtual void StartHidden() = 0;
  // The address of the WinLIRC connection; the connection is not reopened.
  virtual void SetReceiverAddress(const std::wstring& host, int port) = 0;
  // Apply the volume indicator's and the information window's looks from the settings, and show
  // the volume indicator as a preview.
  virtual void ApplyVolumeIndicatorLook() = 0;
  virtual void ApplyInfoWindowLook() = 0;
  virtual void PreviewVolumeIndicator() = 0;
};

// A stored value that did not convert: LoadSettings stopped there.
struct SettingsLoadError {
  std::wstring name;
  std::wstring text;
  bool operator==(const SettingsLoadError&) const = default;
};

struct ProgramPaths {
  std::wstring program_file;    // full path of the running controller
  std::wstring program_folder;  // its folder in upper case, with a trailing backslash
};

class SettingsStore {
 public:
  SettingsStore(Registry& registry, SettingsHost& host, UserNotices& notices, ProgramPaths paths,
                std::wstring product = kProductName);

  Settings& values() { return values_; }
  const Settings& values() const { return values_; }

  // Reads every setting; a missing or unreadable value leaves the current one. Stops at the
  // first stored value that does not convert and returns it (the values read before it stay,
  // the indicator looks are not applied). `at_start` is true only for the start-up load, the
  // only one that reads `Zagruz`.
  std::optional<SettingsLoadError> LoadSettings(bool at_start);
  // Writes all 28 values in table order; failed writes are ignored.
  void SaveSettings();

  // CheckBox5 and CheckBox6 as clicked: a change writes or removes the Zorvik or WL entry of the
  // Run key, unless the click guard is set. A failed write shows the autostart error; the box
  // keeps its new state.
  void SetStartWithWindows(bool checked);
  void SetStartWinlirc(bool checked);

  // The three "Восстановить по умолчанию" buttons. Nothing is written to the Param key (the
  // autostart entries excepted).
  void RestoreAutostartDefaults();
  void RestoreInfoWindowDefaults();
  void RestoreVolumeIndicatorDefaults();

  // `PMP` switched from the remote: stored in the registry at once.
  void StoreKeepMenuPosition(bool on);

  std::wstring WinlircInFolder() const { return paths_.program_folder + kWinlircInFolder; }

 private:
  class Loader;

  void WriteEntry(const wchar_t* entry, bool present, const std::wstring& command);
  // The 28 Param values, encoded, in the order SaveSettings writes them.
  std::vector<std::pair<const wchar_t*, std::wstring>> StoredValues();

  Registry& registry_;
  SettingsHost& host_;
  UserNotices& notices_;
  ProgramPaths paths_;
  std::wstring product_;
  Settings values_;
  bool click_guard_ = false;
};

}  // namespace zorvik
