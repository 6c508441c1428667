// zorvik-data's commands for command modules and module projects.
#pragma once

#include <string>

#include "maker/core/module_project.h"

namespace zorvik {

// The decimal separator of the user's locale, as the module maker reads and writes versions.
ProjectLocale UserProjectLocale();

bool LooksLikeModule(const std::wstring& path);   // starts with "ZUL" or is named *.ZUL
bool LooksLikeProject(const std::wstring& path);  // named *.mca

// Each prints JSON on standard output and returns the exit code.
int DumpModule(const std::wstring& path);
int DumpProject(const std::wstring& path, const ProjectLocale& locale);

// Reads and validates the project, prints every message, and writes the module only when
// there is none. 0 written, 1 problems listed and nothing written, 2 a file error.
int CompileModule(const std::wstring& project_path, const std::wstring& module_path,
                  const ProjectLocale& locale);

// Writes the module-installer package `package` from the stub program `stub` (Installer1) and
// the command module: its application, author and version (shown with `locale`'s decimal
// separator) and a ZIP archive holding the module under its own file name. 0 written, 2 a file
// error or a module the controller's scan would not list (nothing written then).
int PackModule(const std::wstring& module_path, const std::wstring& stub,
               const std::wstring& package, const ProjectLocale& locale);

}  // namespace zorvik
