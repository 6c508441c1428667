// Ending running programs by name, for the commands that close a program and the menu's
// process page.
#pragma once

#include <string_view>

#include "controller/core/platform/desktop.h"

namespace zorvik {

// Ends every running process whose program file is `name`, Latin and Russian letters compared
// without regard to case: its file name (FileName of the snapshot's text) or the whole text
// equals `name`. Processes for which `spare` (when given) is true are left running. True when
// some process was ended.
bool EndProcessesNamed(Desktop& desktop, std::wstring_view name,
                       bool (*spare)(const ProcessEntry&) = nullptr);

}  // namespace zorvik
