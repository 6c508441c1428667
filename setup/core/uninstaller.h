// The core of our uninstall.exe, which lives in the product folder F\Zorvik beside
// uninstall.log. It removes exactly what setup made and the log names, and nothing else:
//
// - a product file: a log line inside the product folder (every part below it a plain file
//   name, no "..", and no folder on the way that leads elsewhere through a link);
// - a shortcut: a log line naming one of setup's shortcut names (Zorvik.lnk, uninstall.lnk,
//   MakerZUL.lnk, winlirc.lnk) directly in the user's Desktop folder or program group
//   Programs\Zorvik;
// - every other line is skipped. Then the folders left empty below and including the product
//   folder (never above it), and the program group when empty; then the registry entries setup
//   wrote: the autostart value Zorvik, the installation record SOFTWARE\Zorvik\ns, the .mca
//   file type (the extension's key only while it still names MakerZUL.MCA) and the user's
//   FileExts\.mca key.
//
// The user's own data are the remote database SERVICE\PULT.PUL, the menu program list
// SERVICE\PREPEAR.BKV (shipped empty, then the user's) and the settings SOFTWARE\Zorvik\Param.
// They are removed only when the user agrees, and kept otherwise even where the log names them.
// Command modules the user added to SERVICE\CmdModule are not in the log and stay, and so does
// any other file the user put into the product folder (with the folders holding it).
#pragma once

#include <string>
#include <vector>

#include "common/registry.h"
#include "setup/core/setup_messages.h"

namespace zorvik {

// What the uninstaller asks of its window (its message boxes among them) and of the shell.
class UninstallHost : public Notices {
 public:

  // A window of the controller's class TKV_P_D_ZIVA exists.
  virtual bool ControllerRunning() = 0;
  // The user's Programs or Desktop folder; empty when unknown.
  virtual std::wstring ShellFolderPath(ShellFolder folder) = 0;
};

struct UninstallReport {
  bool uninstalled = false;               // false: refused or declined, nothing touched
  std::vector<std::wstring> not_removed;  // named files still there
  std::vector<std::wstring> skipped;      // log lines naming nothing setup made
  // The uninstaller's own file when it could not be removed: the running program's, which
  // Windows keeps while it runs. Not a failure: the program has it removed after its end.
  bool uninstaller_left = false;
};

// The user's own files in the product folder.
std::vector<std::wstring> UserDataFiles(const std::wstring& product);

// Where setup put things: the product folder, the user's Desktop and the program group
// Programs\Zorvik (each empty when unknown).
struct UninstallPlaces {
  std::wstring product, desktop, group;
};

// What becomes of a path the log names.
enum class PlannedUse {
  kShortcut,     // one of setup's shortcuts in the Desktop or the program group: removed
  kProductFile,  // inside the product folder: removed unless a folder on its way leads elsewhere
  kUserData,     // the user's own file, kept: they did not agree to its removal
  kSkipped,      // names nothing setup made
};

struct PlannedPath {
  std::wstring path;
  PlannedUse use = PlannedUse::kSkipped;

  bool operator==(const PlannedPath&) const = default;
};

// The log's lines, then (`with_user_data`) the user's own files, each with what becomes of it,
// decided from the text of the paths alone: nothing here looks at the disk.
std::vector<PlannedPath> PlanUninstall(const std::vector<std::wstring>& log,
                                       const UninstallPlaces& places, bool with_user_data);

// The folders to remove when empty once `product_files` are gone: the product folder and
// every folder between it and each file, each once and deepest first, then the program group.
std::vector<std::wstring> FoldersToRemove(const std::vector<std::wstring>& product_files,
                                          const UninstallPlaces& places);

// Removes the suite installed in `product` (F\Zorvik, uninstall.exe's folder) after the
// user's confirmation.
UninstallReport RunUninstall(UninstallHost& host, Registry& registry, const std::wstring& product);

}  // namespace zorvik
