// The controller's settings: the live values, loaded from and saved to the registry values of
// SOFTWARE\Zorvik\Param, and the two autostart entries that follow their check boxes. The model
// holds no user interface; the settings window edits a copy and hands it back, and the rest of
// the controller reads the live values when it needs a setting.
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

inline constexpr wchar_t kDefaultSound[] = L"Щелчок.wav";
inline constexpr wchar_t kDefaultServer[] = L"127.0.0.1";
inline constexpr wchar_t kDefaultPort[] = L"8765";

// The values a fresh start has; settings_table.h names the registry value of each and the
// settings window's control shows it.
struct Settings {
  // The volume indicator.
  int square_gap = 5;                // gap between the squares
  int preview_position = 230;        // bar position its preview shows
  int square_width = 5;              // width of the squares
  int volume_opacity = 200;          // window opacity
  bool volume_background = true;     // the window shows its background
  int32_t bar_start_colour = kLime;  // the bar's first square
  int32_t bar_final_colour = kRed;   // the bar's last square
  int32_t volume_text_colour = kAqua;
  // The information window.
  int info_opacity = 200;
  bool info_background = true;
  int32_t info_text_colour = kAqua;
  // Presses and the menu.
  bool confirm_press = false;          // a sound confirms each press
  bool confirm_new_press_only = true;  // ...but not the repeats of a held button
  bool quiet_indication = false;       // no indication unless indispensable
  bool keep_menu_position = true;      // the menu reopens where it was closed
  bool warn_before_timer = true;       // warn a minute before a timed command
  // How a scenario switch is announced: one group of radio buttons, exactly one true.
  bool announce_in_info_window = false;
  bool announce_by_balloon = false;
  bool announce_by_quiet_setting = true;  // a balloon when quiet_indication is on, else the window
  bool announce_never = false;
  // The .wav files of SERVICE\Sound (filled by the window) and the selected one.
  std::vector<std::wstring> sounds;
  int sound = -1;
  // WinLIRC and the connection to it.
  bool start_winlirc = true;  // start WinLIRC with the controller (follows the WL entry)
  bool close_winlirc = true;  // close WinLIRC with the controller
  std::wstring winlirc_path;  // the store starts it at the WinLIRC copy in the program folder
  std::wstring receiver_server = kDefaultServer;
  std::wstring receiver_port = kDefaultPort;
  bool autostart = false;  // the controller starts with Windows (the Zorvik entry)
  // The serial port ("COM3") whose modem lines carry the device bus; empty: the parallel port.
  std::wstring device_port;

  // The selected sound's file name, empty when none is selected (what `WavSound` stores).
  std::wstring SelectedSound() const;
  // Checks one radio button of the announcement group (the others clear) or clears it alone,
  // as a radio button does when set from code. `index` 0..3 follows kAnnouncementSettings.
  void SetAnnouncement(int index, bool checked);
  // The "Восстановить по умолчанию" buttons of the information window's and the volume
  // indicator's look (the autostart one is the store's: it writes the Run key).
  void RestoreInfoWindowDefaults();
  // The preview position goes to 255, not to the 230 of a fresh start.
  void RestoreVolumeIndicatorDefaults();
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
  // Apply the volume indicator's and the information window's looks from the settings.
  virtual void ApplyVolumeIndicatorLook() = 0;
  virtual void ApplyInfoWindowLook() = 0;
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
  // Writes all 29 values in table order; failed writes are ignored.
  void SaveSettings();

  // CheckBox5 and CheckBox6 of `settings` (the live ones or the settings window's) as clicked:
  // a change writes or removes the Zorvik or WL entry of the Run key at once. A failed write
  // shows the autostart error; the box keeps its new state.
  void SetStartWithWindows(Settings& settings, bool checked);
  void SetStartWinlirc(Settings& settings, bool checked);

  // "Восстановить по умолчанию" of the autostart section on `settings`: both Run entries are
  // written at once; nothing is written to the Param key.
  void RestoreAutostartDefaults(Settings& settings);

  // `PMP` switched from the remote: stored in the registry at once.
  void StoreKeepMenuPosition(bool on);

  std::wstring WinlircInFolder() const { return paths_.program_folder + kWinlircFile; }

 private:
  class Loader;

  void WriteEntry(const wchar_t* entry, bool present, const std::wstring& command);
  // The 29 Param values, encoded, in the order SaveSettings writes them.
  std::vector<std::pair<const wchar_t*, std::wstring>> StoredValues();

  Registry& registry_;
  SettingsHost& host_;
  UserNotices& notices_;
  ProgramPaths paths_;
  std::wstring product_;
  Settings values_;
};

}  // namespace zorvik
