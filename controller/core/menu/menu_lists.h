// The lists of the menu's pages that come from the system: drives, folder entries, processes.
#pragma once

#include <string>
#include <string_view>

#include "controller/core/menu/list_window.h"
#include "controller/core/menu/menu_ports.h"
#include "controller/core/platform/desktop.h"

namespace zorvik {

// Processes the menu neither lists nor ends: the system's own.
inline constexpr std::wstring_view kHiddenProcesses[] = {L"lsass.exe", L"svchost.exe"};

// The root of every drive, "C:\", in the system's order.
void ListDrives(MenuFiles& files, MenuList& list);
// The entries of a file search on `mask`, in the order it returns them: folders with a trailing
// backslash, files by name. Volume labels, system entries, "." and "..", empty names and
// entries named exactly "Thumbs.db" are left out; hidden entries stay.
void ListFolder(MenuFiles& files, const std::wstring& mask, MenuList& list);
// The program file name (without its folder) of every running process except process 0 and
// the hidden ones, unsorted.
void ListProcesses(Desktop& desktop, MenuList& list);
// Alphabetical, letter case ignored.
void SortProcessNames(MenuList& list);
// Process 0 and the hidden programs: the menu neither lists nor ends them.
bool IsHiddenProcess(const ProcessEntry& process);

}  // namespace zorvik
