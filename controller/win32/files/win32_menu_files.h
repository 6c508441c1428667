// The menu's file pages on Windows: the logical drives, a file search, and programs started
// through the shell.
#pragma once

#include <string>
#include <vector>

#include "controller/core/menu/menu_ports.h"

namespace zorvik {

class Win32MenuFiles final : public MenuFiles {
 public:
  std::vector<std::wstring> LogicalDrives() override;
  std::vector<FolderEntry> FindEntries(const std::wstring& mask) override;
  void StartProgram(const std::wstring& program, const std::wstring& parameters) override;
};

}  // namespace zorvik
