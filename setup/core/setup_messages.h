// The fixed names and captions of setup's and the uninstaller's messages and files.
#pragma once

#include <string>

#include "common/notices.h"

namespace zorvik {

// The folders of the user's shell that shortcuts go to.
enum class ShellFolder { kPrograms, kDesktop };

// The version of the suite this setup installs, shown in every caption and stored in the
// installation record.
inline constexpr wchar_t kSetupVersion[] = L"3";
// The archive's top folder: the product lands in F\Zorvik.
inline constexpr wchar_t kProductFolderName[] = L"Zorvik";
inline constexpr wchar_t kUninstallLogName[] = L"uninstall.log";
inline constexpr wchar_t kUninstallerName[] = L"uninstall.exe";
inline constexpr wchar_t kSetupTempArchiveName[] = L"temp.zip";
inline constexpr wchar_t kWriteTestFileName[] = L"test.tmp";
// The controller's main window, which the uninstaller waits for to be closed.
inline constexpr wchar_t kControllerWindowClass[] = L"TKV_P_D_ZIVA";

inline constexpr wchar_t kStopCaption[] = L"STOP! ";
inline constexpr wchar_t kSetupCaption[] = L"УСТАНОВКА  ";

}  // namespace zorvik
