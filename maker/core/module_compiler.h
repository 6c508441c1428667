// The module compiler: checks a module project and turns it into a command module (.ZUL).
// Every problem is listed for the maker's error window; only a project without any is written.
#pragma once

#include <string>
#include <vector>

#include "common/module/module_file.h"
#include "common/ole_date.h"
#include "common/random_source.h"
#include "maker/core/module_project.h"

namespace zorvik {

inline constexpr wchar_t kCompileErrorsCaption[] =
    L"Причины отказа в конвертирование файла модуля команд Zul";

// Every problem of the project, in order: the module information first, then each row.
std::vector<std::wstring> ValidateProject(const ModuleProject& project);

// The command module of a project, as compiled at `date_create` (an OLE date). It does not
// validate: message names and key names that are not known compile as 65535 and 0.
CommandModule CompileProject(const ModuleProject& project, double date_create);

// Writes the compiled module to `path` through a temporary file beside it, so that a failed
// write keeps the file that was there. False when the file could not be written.
bool WriteModule(const std::wstring& path, const ModuleProject& project,
                 double date_create = ToOleDate(LocalNow()), RandomSource& random = SystemRandom());

// `name` with `extension` (".ZUL", ".MCA") appended unless it already ends so, letter case
// ignored.
std::wstring WithExtension(const std::wstring& name, const std::wstring& extension);

}  // namespace zorvik
