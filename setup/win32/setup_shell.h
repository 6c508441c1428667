// What setup and the uninstaller ask of the Windows shell: the user's folders, shell links, the
// desktop's refresh and starting a program.
#pragma once

#include <windows.h>

#include <string>

#include "setup/core/setup_messages.h"

namespace zorvik {

// The user's Start menu Programs folder or Desktop folder, as the shell knows them (the
// documented way to the same folders that the Explorer's "Shell Folders" registry key lists);
// empty when the shell cannot say.
std::wstring UserShellFolder(ShellFolder folder);

// A shell link (.lnk) at `link` to `target`, started in `working_folder`; false when it was not
// saved. COM must be initialised on this thread.
bool MakeShellLink(const std::wstring& link, const std::wstring& target,
                   const std::wstring& working_folder);

// Asks the desktop (Progman, "Program Manager") to refresh itself.
void PostDesktopRefresh();

// Opens `path` through the shell, as a double click would.
void OpenWithShell(const std::wstring& path);

}  // namespace zorvik
