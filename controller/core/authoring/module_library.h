// The module library: the command modules in SERVICE\CmdModule under the program folder, listed
// as the children of the command tree's modules node, added from a file, deleted, and turned
// into module commands through the module dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/module/module_folder.h"
#include "controller/core/authoring/module_command.h"
#include "controller/core/platform/user_notices.h"

namespace zorvik {

// The module dialog `TKV_MODULE`: shows the module and returns the user's choice on "Ок",
// nothing on Cancel or the close box.
class ModuleDialog {
 public:
  virtual ~ModuleDialog() = default;
  virtual std::optional<ModuleChoice> Ask(const ModuleDetails& details) = 0;
};

// One child of the modules node.
struct ModuleNode {
  std::wstring text;  // the application name, or the error text of a file of another format
  bool error = false;
  ModuleSummary summary;  // of a module: its header (icon switches) and its icon
};

inline constexpr wchar_t kModuleErrorCaption[] = L"ERROR  ";
inline constexpr wchar_t kConfirmCaption[] = L"Подтверждение  ";
inline constexpr wchar_t kWarningCaption[] = L"Предупреждение! ";

class ModuleLibrary {
 public:
  // `folder`: the library, SERVICE\CmdModule\ of the program folder, with its separator at
  // the end.
  ModuleLibrary(std::wstring folder, ModuleDialog& dialog, UserNotices& notices);

  // Lists the modules afresh (ScanModules): one node per file, in order of name. A file that
  // cannot be opened ends the list; the nodes before it stay.
  std::vector<ModuleNode> Scan();

  // Copies the module file `source` into the library, asking first when a module of that name
  // is there. True when the library may have changed (the caller lists it afresh); false when
  // the user answered No.
  bool AddModule(const std::wstring& source);
  // Deletes the module of node `node` (none: no module node is selected), after asking. True
  // when the user agreed (the caller lists the library afresh).
  bool DeleteModule(std::optional<int> node);

  // The module branch of adding a command: reads the module of node `node`, shows the module
  // dialog and builds the command string. Nothing on Cancel, for a module that cannot be
  // read (the user is told why, except for an icon that cannot be drawn) and for a command
  // whose values do not fit (the user is told).
  std::optional<std::wstring> MakeCommand(int node);

  const std::wstring& folder() const { return folder_; }
  // ModuleFileList: the file of each node, in node order.
  const std::vector<std::wstring>& files() const { return files_; }

 private:
  std::wstring folder_;
  ModuleDialog& dialog_;
  UserNotices& notices_;
  std::vector<std::wstring> files_;
};

}  // namespace zorvik
