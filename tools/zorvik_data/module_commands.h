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

}  // namespace zorvik
