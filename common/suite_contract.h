// What the suite's programs agree on with one another (and with whatever looks at an installed
// suite): the window classes they find each other by, the registry keys and value names, the
// names of the installed product's files and folders, and the version. Each is written here
// once and every program uses it from here; these texts are seen outside and never change.
#pragma once

namespace zorvik {

// The suite's version: setup's captions, the installation record, the controller's title and
// the note of its remote database.
inline constexpr wchar_t kSuiteVersion[] = L"3";

// Window classes. Other programs find the controller by its main window's class; the package
// programs' dialog templates name their classes too.
inline constexpr wchar_t kControllerWindowClass[] = L"TKV_P_D_ZIVA";
inline constexpr wchar_t kMakerWindowClass[] = L"TKV_Make";
inline constexpr wchar_t kRestoreWindowClass[] = L"TKV_BUCKUP";
inline constexpr wchar_t kModuleInstallerWindowClass[] = L"TKV_ZUL_I_1";

// One controller runs in a user's session: it holds this mutex (in the session's namespace), and
// a second start posts the registered message to its main window, which then shows itself.
inline constexpr wchar_t kControllerMutex[] = L"Local\\TKV_P_D_ZIVA";
inline constexpr wchar_t kShowControllerMessage[] = L"TKV_P_D_ZIVA_SHOW";

// The product's name: its registry key and its folder (F\Zorvik, the top folder of setup's
// archive, the program group of the Start menu).
inline constexpr wchar_t kProductName[] = L"Zorvik";

// The registry, below HKEY_LOCAL_MACHINE: SOFTWARE\<product> holds the settings (Param) and the
// installation record (ns).
inline constexpr wchar_t kProductKey[] = L"SOFTWARE\\Zorvik";
inline constexpr wchar_t kSettingsKeyName[] = L"Param";
inline constexpr wchar_t kSettingsKey[] = L"SOFTWARE\\Zorvik\\Param";
inline constexpr wchar_t kInstallRecordKey[] = L"SOFTWARE\\Zorvik\\ns";

// The Run key, the same path below HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, and the values
// that start the controller and WinLIRC with Windows.
inline constexpr wchar_t kRunKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr wchar_t kControllerRunValue[] = L"Zorvik";
inline constexpr wchar_t kWinlircRunValue[] = L"WL";

// The settings (values of the Param key) that setup writes first; the controller's settings
// table names these and the others.
inline constexpr wchar_t kHiddenSetting[] = L"Zagruz";       // hidden in the tray
inline constexpr wchar_t kWinlircPathSetting[] = L"WLPath";  // WinLIRC's program
inline constexpr wchar_t kStartWinlircSetting[] = L"WLA";    // started with the controller
inline constexpr wchar_t kCloseWinlircSetting[] = L"WLD";    // closed with the controller

// The installed product's files and folders, below its folder.
inline constexpr wchar_t kControllerFile[] = L"Zorvik.exe";
inline constexpr wchar_t kMakerFile[] = L"MakerZUL\\MakerZUL.exe";
inline constexpr wchar_t kWinlircFile[] = L"Driver\\winlirc_0_6_5\\winlirc.exe";
inline constexpr wchar_t kUninstallerFile[] = L"uninstall.exe";
inline constexpr wchar_t kUninstallLogFile[] = L"uninstall.log";
// The data folder and what lies in it.
inline constexpr wchar_t kDataFolderName[] = L"SERVICE";
inline constexpr wchar_t kModuleFolderName[] = L"CmdModule";
inline constexpr wchar_t kDatabaseFile[] = L"PULT.PUL";
inline constexpr wchar_t kListsFile[] = L"PREPEAR.BKV";
inline constexpr wchar_t kRestoreStubFile[] = L"Buckup\\Buckup.plu";  // below the data folder

}  // namespace zorvik
