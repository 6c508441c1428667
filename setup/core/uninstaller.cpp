/*
 * Removes the installed suite as uninstall.log records it. RunUninstall reads the log and asks the
 * user, then PlanUninstall classifies each line as a shortcut, a product file, kept user data or
 * skipped. Product files are checked against the disk with ResolvesInside and removed, and
 * FoldersToRemove then lists the folders to try, deepest first. The registry entries setup wrote
 * go last, and the report lists what was skipped or could not be removed.
 */
#include "setup/core/uninstaller.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "common/file_paths.h"
#include "common/install_record.h"
#include "common/letter_case.h"
#include "common/suite_contract.h"
#include "setup/core/setup_paths.h"
#include "setup/core/setup_registry.h"
#include "setup/core/setup_steps.h"
#include "setup/core/uninstall_log.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kCaption[] = L"Удаление  ";

bool IsSetupShortcutName(const std::wstring& name) {
  // The list is built with an empty product and WinLIRC on, so it holds every name setup can make
  // whatever was chosen.
  const auto shortcuts = SetupShortcuts(L"", /*with_winlirc=*/true);
  return std::any_of(shortcuts.begin(), shortcuts.end(), [&](const Shortcut& shortcut) {
    return EqualIgnoringCase(shortcut.name, name);
  });
}

bool IsShortcutIn(const std::wstring& line, const std::wstring& folder) {
  if (folder.empty()) return false;
  const auto below = PartsBelow(line, folder);
  // A line counts only when it lies directly in `folder`, one part below it, and carries a setup
  // shortcut name.
  return below.size() == 1 && IsSetupShortcutName(below[0]);
}

bool IsUserData(const std::wstring& line, const std::wstring& product) {
  const auto files = UserDataFiles(product);
  return std::any_of(files.begin(), files.end(),
                     [&](const std::wstring& file) { return EqualIgnoringCase(file, line); });
}

// The folder holding `path` really lies inside `folder`, not elsewhere through a link.
bool ResolvesInside(const std::wstring& path, const std::wstring& folder) {
  std::error_code error;
  const fs::path parent = fs::canonical(NativePath(DiskPath(path)).parent_path(), error);
  if (error) return false;
  const fs::path base = fs::canonical(NativePath(DiskPath(folder)), error);
  if (error) return false;
  const auto [mismatch, ignored] =
      std::mismatch(base.begin(), base.end(), parent.begin(), parent.end());
  // Parts are compared whole, so with base C:\F\Zorvik the parent C:\F\Zorvik\SERVICE matches but
  // C:\F\Zorvik2 does not. A folder that no longer exists fails canonical and counts as outside.
  return mismatch == base.end();
}

// True when the file is absent afterwards. Folders are not files: they stay.
bool RemoveFile(const std::wstring& path) {
  std::error_code error;
  const fs::path file = NativePath(DiskPath(path));
  // symlink_status looks at a link itself, so a link is removed rather than followed. A missing
  // path counts as removed, and a folder is left in place with false returned.
  const fs::file_status status = fs::symlink_status(file, error);
  if (!fs::exists(status)) return true;
  if (fs::is_directory(status)) return false;
  return fs::remove(file, error) && !error;
}

void RemoveIfEmpty(const std::wstring& folder) {
  std::error_code error;
  const fs::path path = NativePath(DiskPath(folder));
  // Only a real, empty folder is removed; a link to a folder or a folder with anything left in it
  // stays.
  if (fs::is_directory(fs::symlink_status(path, error)) && fs::is_empty(path, error) && !error) {
    fs::remove(path, error);
  }
}

// The product folder and every folder between it and `path`, deepest first.
std::vector<std::wstring> FoldersUpTo(const std::wstring& path, const std::wstring& product) {
  // For example, product P and path P\A\B\f.txt give parts A, B and f.txt, and the folders P\A\B,
  // P\A and P. The last part is the file, so it is not a folder.
  std::vector<std::wstring> parts = PartsBelow(path, product);
  std::vector<std::wstring> folders;
  std::wstring folder = product;
  folders.push_back(folder);
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    folder = AppendPath(folder, parts[i]);
    folders.push_back(folder);
  }
  std::reverse(folders.begin(), folders.end());
  return folders;
}

void RemoveRegistryEntries(Registry& registry, bool with_user_data) {
  constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
  constexpr RegistryRoot kClasses = RegistryRoot::kClassesRoot;
  registry.DeleteValue(kMachine, kRunKey, kControllerRunValue);
  DeleteInstallRecord(registry);
  // The extension key is deleted only while its default value still names this product's class, so
  // another program's later claim on .mca stays.
  if (registry.ReadString(kClasses, kProjectExtension, L"") == kProjectClass) {
    registry.DeleteKey(kClasses, kProjectExtension);
  }
  registry.DeleteKey(kClasses, kProjectClass);
  registry.DeleteKey(RegistryRoot::kCurrentUser, kProjectFileExtsKey);
  // The settings key goes only with the user data, while the autostart value and the installation
  // record are always deleted.
  if (with_user_data) registry.DeleteKey(kMachine, kSettingsKey);
}

Notice Question(std::wstring text) {
  return {std::move(text), kCaption, NoticeIcon::kQuestion};
}

}  // namespace

std::vector<std::wstring> UserDataFiles(const std::wstring& product) {
  const std::wstring data_folder = AppendPath(product, kDataFolderName);
  return {AppendPath(data_folder, kDatabaseFile), AppendPath(data_folder, kListsFile)};
}

std::vector<PlannedPath> PlanUninstall(const std::vector<std::wstring>& log,
                                       const UninstallPlaces& places, bool with_user_data) {
  // With user data, the data files are added to the lines even when the log does not list them.
  std::vector<std::wstring> lines = log;
  if (with_user_data) {
    const auto data = UserDataFiles(places.product);
    lines.insert(lines.end(), data.begin(), data.end());
  }
  std::vector<PlannedPath> plan;
  plan.reserve(lines.size());
  for (std::wstring& line : lines) {
    PlannedUse use = PlannedUse::kSkipped;
    // Shortcut folders are tested first, then the product folder, and a line below neither is
    // skipped. Without user data, the data files are marked kUserData and so kept.
    if (IsShortcutIn(line, places.desktop) || IsShortcutIn(line, places.group)) {
      use = PlannedUse::kShortcut;
    } else if (!PartsBelow(line, places.product).empty()) {
      use = !with_user_data && IsUserData(line, places.product) ? PlannedUse::kUserData
                                                                : PlannedUse::kProductFile;
    }
    plan.push_back({std::move(line), use});
  }
  return plan;
}

std::vector<std::wstring> FoldersToRemove(const std::vector<std::wstring>& product_files,
                                          const UninstallPlaces& places) {
  // Each folder once (letter case aside), deepest first.
  std::map<std::pair<size_t, std::wstring>, std::wstring, std::greater<>> folders;
  for (const std::wstring& file : product_files) {
    if (PartsBelow(file, places.product).empty()) continue;
    for (const auto& folder : FoldersUpTo(file, places.product)) {
      folders.try_emplace({PathParts(folder).size(), UpperCase(folder)}, folder);
    }
  }
  std::vector<std::wstring> removal;
  for (const auto& [key, folder] : folders) removal.push_back(folder);
  // The program group goes last, after the product folders, and like them is removed only when
  // empty.
  if (!places.group.empty()) removal.push_back(places.group);
  return removal;
}

UninstallReport RunUninstall(UninstallHost& host, Registry& registry, const std::wstring& product) {
  UninstallReport report;
  // Nothing is touched until the log is read, the controller is found stopped and the user
  // confirms. Each refusal returns a report with uninstalled false.
  const auto log = ReadUninstallLog(AppendPath(product, kUninstallLogFile));
  if (!log) {
    host.Tell(
        {L"Не найден журнал установки uninstall.log (или он повреждён). Удалить "
         L"программу невозможно.",
         kCaption});
    return report;
  }
  if (host.ControllerRunning()) {
    host.Tell(
        {L"Программа Zorvik сейчас работает. Закройте её и повторите удаление.", kCaption});
    return report;
  }
  if (!host.AskYesNo(Question(L"Удалить программу Zorvik с компьютера?"))) return report;
  const bool with_user_data = host.AskYesNo(
      Question(L"Удалить также ваши пульты, список программ меню и настройки Zorvik? Ответьте "
               L"\"Нет\", чтобы сохранить их для новой установки."));

  const std::wstring programs = host.ShellFolderPath(ShellFolder::kPrograms);
  const UninstallPlaces places{product, host.ShellFolderPath(ShellFolder::kDesktop),
                               programs.empty() ? L"" : ProgramGroupFolder(programs)};
  // The plan meets the disk: a product file goes only where its folder really lies inside the
  // product folder.
  std::vector<std::wstring> files, product_files;
  for (const PlannedPath& planned : PlanUninstall(*log, places, with_user_data)) {
    switch (planned.use) {
      case PlannedUse::kShortcut:
        files.push_back(planned.path);
        break;
      case PlannedUse::kProductFile:
      case PlannedUse::kUserData:
        // User data that resolves inside is neither removed nor reported. Anything outside,
        // including a file whose folder is gone, is reported as skipped.
        if (!ResolvesInside(planned.path, product)) {
          report.skipped.push_back(planned.path);
        } else if (planned.use == PlannedUse::kProductFile) {
          files.push_back(planned.path);
          product_files.push_back(planned.path);
        }
        break;
      case PlannedUse::kSkipped:
        report.skipped.push_back(planned.path);
        break;
    }
  }
  // The uninstaller's own file may resist removal while it runs. That is recorded in
  // uninstaller_left instead of counting as not removed.
  const std::wstring own_file = UninstallerPath(product);
  for (const auto& file : files) {
    if (RemoveFile(file)) continue;
    if (EqualIgnoringCase(file, own_file)) {
      report.uninstaller_left = true;
    } else {
      report.not_removed.push_back(file);
    }
  }
  // Folders are tried only after all files are removed, deepest first, so a folder emptied by
  // removing its children can go too.
  for (const auto& folder : FoldersToRemove(product_files, places)) RemoveIfEmpty(folder);
  RemoveRegistryEntries(registry, with_user_data);
  // uninstalled is set even when some files stayed; their count appears in the closing notice.
  report.uninstalled = true;
  host.Tell({report.not_removed.empty()
                        ? L"Программа Zorvik удалена."
                        : L"Программа Zorvik удалена. Не удалось удалить файлов: " +
                              std::to_wstring(report.not_removed.size()) + L".",
                    kCaption, NoticeIcon::kInformation});
  return report;
}

}  // namespace zorvik
