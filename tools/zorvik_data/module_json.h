// Command modules (.ZUL) and module projects (.mca) as JSON, for reading them as text.
#pragma once

#include "common/module/module_file.h"
#include "maker/core/module_project.h"
#include "tools/zorvik_data/data_json.h"

namespace zorvik {

inline constexpr char kCommandModuleKind[] = "command-module";
inline constexpr char kModuleProjectKind[] = "module-project";

// `accepted` tells whether the controller's module scan would list the file.
Json ModuleToJson(const CommandModule& module, bool accepted);
Json ProjectToJson(const ModuleProject& project);
// The icon's size and, when it is a sound bitmap, its dimensions; null for no icon.
Json IconToJson(const std::string& icon);

}  // namespace zorvik
