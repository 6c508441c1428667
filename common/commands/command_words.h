// The seven-character group and action words of command strings.
#pragma once

#include <string_view>

namespace zorvik::words {

// Groups.
inline constexpr std::wstring_view kRuller = L"RULLER_";
// Every word is exactly 7 characters, filled out with "_", because CommandReader cuts the group
// and action as 7-character slices and the describers compare them with ==.
inline constexpr std::wstring_view kInform = L"INFORM_";
inline constexpr std::wstring_view kWindows = L"WINDOWS";
inline constexpr std::wstring_view kActiveWindow = L"ACTWIND";
inline constexpr std::wstring_view kApplication = L"APPLICA";
inline constexpr std::wstring_view kMouse = L"MOUSE__";
inline constexpr std::wstring_view kVolume = L"VOLUME_";
inline constexpr std::wstring_view kAppControl = L"APPCTRL";
inline constexpr std::wstring_view kModule = L"MODULE_";
inline constexpr std::wstring_view kTimer = L"TIMER__";
inline constexpr std::wstring_view kDevice = L"DEVICE_";

// RULLER_
inline constexpr std::wstring_view kRoundScenario = L"ROUND+_";
inline constexpr std::wstring_view kScenario1 = L"0______";
inline constexpr std::wstring_view kScenario2 = L"1______";
inline constexpr std::wstring_view kScenario3 = L"2______";
inline constexpr std::wstring_view kMenuPosition = L"MENUGL_";
// INFORM_
inline constexpr std::wstring_view kSysInfo = L"SYSINFO";
inline constexpr std::wstring_view kTime = L"TIME___";
// WINDOWS
inline constexpr std::wstring_view kOff = L"OFF____";
inline constexpr std::wstring_view kReboot = L"REB____";
inline constexpr std::wstring_view kSleep = L"SPR____";
inline constexpr std::wstring_view kLogOff = L"EXIT___";
inline constexpr std::wstring_view kEmulate = L"EMUL___";
inline constexpr std::wstring_view kMonitor = L"MONITOR";
// ACTWIND and APPLICA
inline constexpr std::wstring_view kClose = L"CLOSE__";
// Both describers and the catalogue call this action minimizing; kMinimize is the one described as
// "Свернуть".
inline constexpr std::wstring_view kShowNormal = L"MINIMAZ";
inline constexpr std::wstring_view kMaximize = L"MAX____";
inline constexpr std::wstring_view kMinimize = L"SVERNUT";
// Has a catalogue row but no tree node.
inline constexpr std::wstring_view kReserved = L"REZERV_";
inline constexpr std::wstring_view kRestore = L"RESTORE";
inline constexpr std::wstring_view kCloseOrOpen = L"CL_OPEN";
inline constexpr std::wstring_view kOpen = L"OPEN___";
inline constexpr std::wstring_view kCycle = L"CIRCAL_";
// MOUSE__
inline constexpr std::wstring_view kClick = L"1CL____";
inline constexpr std::wstring_view kDoubleClick = L"2CL____";
inline constexpr std::wstring_view kScroll = L"SCROL__";
inline constexpr std::wstring_view kMove = L"MUVE___";
inline constexpr std::wstring_view kSetPosition = L"SETPOS_";
// VOLUME_
inline constexpr std::wstring_view kLouder = L"+______";
inline constexpr std::wstring_view kQuieter = L"-______";
inline constexpr std::wstring_view kSetLevel = L"SET_POS";
inline constexpr std::wstring_view kMute = L"MUTE___";
// APPCTRL
inline constexpr std::wstring_view kWinamp = L"WINAMP_";
inline constexpr std::wstring_view kMediaPlayer = L"WMP____";
// MODULE_
inline constexpr std::wstring_view kModuleMessage = L"CMD____";
inline constexpr std::wstring_view kModuleKey = L"CMD1___";
// TIMER__ and its timed actions
inline constexpr std::wstring_view kTimerStep = L"OFF_WNS";
inline constexpr std::wstring_view kTimedOff = L"OFF____";
inline constexpr std::wstring_view kTimedMonitorOff = L"MOFF___";
inline constexpr std::wstring_view kTimedSoundOff = L"AOFF___";
inline constexpr std::wstring_view kTimedMonitorSoundOff = L"MAOFF__";
// DEVICE_
inline constexpr std::wstring_view kSendCommand = L"SENDCMD";

}  // namespace zorvik::words
