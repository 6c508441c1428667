// Programs that a test's program under test started.
#pragma once

#include <string_view>

namespace zorvik {

// Ends every running program whose file name is `name`; true when one was running.
bool EndRunningProgram(std::wstring_view name);

}  // namespace zorvik
