// The running program's own file and the folder every data file is found from.
#pragma once

#include <string>

namespace zorvik {

// The full path of the running program file; empty when Windows does not give it.
std::wstring OwnProgramFile();

// The folder of `program_file`, upper-cased, with a trailing backslash.
std::wstring ProgramFolderOf(const std::wstring& program_file);

}  // namespace zorvik
