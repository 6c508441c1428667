// The values stored under SOFTWARE\Zorvik\Param: the registry name of each setting, the member
// of Settings that holds it and, for the track bars, the range. Each table is in the order in
// which the values are read and written; the settings window takes its ranges from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "controller/core/settings/settings.h"

namespace zorvik {

struct RangeSetting {
  const wchar_t* name;
  int Settings::*value;
  int minimum;
  int maximum;
};
struct ColourSetting {
  const wchar_t* name;
  int32_t Settings::*value;
};
struct SwitchSetting {
  const wchar_t* name;
  bool Settings::*value;
};
struct TextSetting {
  const wchar_t* name;
  std::wstring Settings::*value;
};

// The track bars; a stored position outside the range is brought into it.
inline constexpr std::array kRangeSettings = {
    RangeSetting{L"PrKv", &Settings::square_gap, 0, 150},         // TrackBar1
    RangeSetting{L"IzPoz", &Settings::preview_position, 0, 255},  // TrackBar2
    RangeSetting{L"ShKv", &Settings::square_width, 0, 150},       // TrackBar3
    RangeSetting{L"Proz2", &Settings::info_opacity, 0, 255},      // TrackBar4
    RangeSetting{L"Proz1", &Settings::volume_opacity, 0, 255},    // TrackBar5
};

// Windows colour values (0x00BBGGRR), any integer.
inline constexpr std::array kColourSettings = {
    ColourSetting{L"C1", &Settings::bar_start_colour},    // Colo1
    ColourSetting{L"C2", &Settings::bar_final_colour},    // Colo2
    ColourSetting{L"C3", &Settings::volume_text_colour},  // Colo3
    ColourSetting{L"C4", &Settings::info_text_colour},    // Colo4
};

// The main window's state, stored beside the settings (and kHiddenSetting, hidden in the tray).
inline constexpr wchar_t kScenarioSetting[] = L"Sloy";   // the active scenario tab
inline constexpr wchar_t kSoundSetting[] = L"WavSound";  // the selected sound's file name

// The check boxes, in the order the load reads them (not the order of the boxes' numbers).
inline constexpr std::array kSwitchSettings = {
    SwitchSetting{L"V1", &Settings::confirm_press},                 // CheckBox1
    SwitchSetting{L"V2", &Settings::confirm_new_press_only},        // CheckBox2
    SwitchSetting{L"AllInd", &Settings::quiet_indication},          // CheckBox3
    SwitchSetting{L"PMP", &Settings::keep_menu_position},           // CheckBox4
    SwitchSetting{kStartWinlircSetting, &Settings::start_winlirc},  // CheckBox6
    SwitchSetting{kCloseWinlircSetting, &Settings::close_winlirc},  // CheckBox7
    SwitchSetting{L"Tr2", &Settings::info_background},              // CheckBox8
    SwitchSetting{L"Tr1", &Settings::volume_background},            // CheckBox9
    SwitchSetting{L"Time1", &Settings::warn_before_timer},          // CheckBox10
};

// One group of radio buttons.
inline constexpr std::array kAnnouncementSettings = {
    SwitchSetting{L"SlAllIm", &Settings::announce_in_info_window},      // RadioButton1
    SwitchSetting{L"SlAllVm", &Settings::announce_by_balloon},          // RadioButton2
    SwitchSetting{L"SlAllDiff", &Settings::announce_by_quiet_setting},  // RadioButton3
    SwitchSetting{L"SlNo", &Settings::announce_never},                  // RadioButton4
};

inline constexpr std::array kTextSettings = {
    TextSetting{kWinlircPathSetting, &Settings::winlirc_path},  // Edit1
    TextSetting{L"WLServer", &Settings::receiver_server},       // Edit2
    TextSetting{L"WLPort", &Settings::receiver_port},           // Edit3
};

// The serial port of the devices' adapter (page "Устройства"), read and written last.
inline constexpr TextSetting kDevicePortSetting{L"DevPort", &Settings::device_port};

// The row of `table` that holds `value`. Asking for a member the table lacks is a mistake in the
// code: evaluated at compile time it does not compile.
template <typename Row, size_t kRows, typename Member>
constexpr const Row& RowOf(const std::array<Row, kRows>& table, Member value) {
  for (const Row& row : table) {
    if (row.value == value) return row;
  }
  throw std::logic_error("not a setting of this table");
}

}  // namespace zorvik
