// What the on-screen menu needs from outside its own state: the file system and the shell for
// the file pages, and the program around it (settings, the data tables). The
// desktop (processes, opening files) and the device bus are the engine's own interfaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text_grid.h"

namespace zorvik {

// One entry of a folder as a file search returns it.
struct FolderEntry {
  std::wstring name;
  bool folder = false;
  bool system = false;
  bool volume_label = false;

  bool operator==(const FolderEntry&) const = default;
};

// The file system and the shell as the file pages use them. One Win32 implementation
// (controller/win32/files); tests use a fake tree.
class MenuFiles {
 public:
  virtual ~MenuFiles() = default;
  // The root of every logical drive ("C:\") in the order the system reports them.
  virtual std::vector<std::wstring> LogicalDrives() = 0;
  // Every entry a file search on `mask` (e.g. "C:\Music\*.*") returns, all attributes, in the
  // order it returns them, unfiltered; empty when the folder cannot be read.
  virtual std::vector<FolderEntry> FindEntries(const std::wstring& mask) = 0;
  // Starts `program` through the shell with `parameters`, shown normal; failures are silent.
  virtual void StartProgram(const std::wstring& program, const std::wstring& parameters) = 0;
};

// The program around the menu. The names match the controller's other host interfaces, so one
// implementation serves them all.
class MenuHost {
 public:
  virtual ~MenuHost() = default;
  // The setting `PMP`: a reopened menu resumes where it was left.
  virtual bool KeepMenuPosition() = 0;
  // The menu program list (column 0 the program's path, column 1 its name in the menu) and
  // the device-name table, as PREPEAR.BKV holds them.
  virtual const TextGrid& MenuPrograms() = 0;
  virtual const TextGrid& DeviceNames() = 0;
  // The program's version text ("3") and the product web site's address.
  virtual std::wstring VersionText() = 0;
  virtual std::wstring SiteAddress() = 0;
};

}  // namespace zorvik
