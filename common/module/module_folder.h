// The command modules of a folder (the controller's SERVICE\CmdModule): every "*.ZUL" file,
// its header scanned, in order of name.
#pragma once

#include <string>
#include <vector>

#include "common/module/module_file.h"

namespace zorvik {

struct ModuleFileEntry {
  enum class Status { kModule, kBadFormat, kUnreadable };

  std::wstring file_name;  // name and extension, no folder
  Status status = Status::kBadFormat;
  ModuleSummary summary;  // filled for kModule
};

// One entry per file whose extension is ".ZUL" in any letter case (folders left out), sorted
// by name without regard to letter case. A file that cannot be opened gets its own entry and
// the scan goes on. A missing folder has no modules.
std::vector<ModuleFileEntry> ScanModuleFolder(const std::wstring& folder);

// True when a file name ends in ".ZUL", letter case ignored.
bool HasModuleExtension(const std::wstring& file_name);

}  // namespace zorvik
