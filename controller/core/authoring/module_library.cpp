/*
 * Keeps the library folder and the file name behind each modules-node child, and wraps the file
 * operations on that folder with the user's confirmations. Scan rebuilds files_ in step with the
 * nodes it returns. DeleteModule and MakeCommand look files_ up by node index, so they rely on the
 * latest Scan, and the caller lists the library again after AddModule or DeleteModule returns
 * true. MakeCommand chains LoadModuleDetails, the module dialog and BuildModuleCommand, and
 * reports load errors and refusals through UserNotices.
 */
#include "controller/core/authoring/module_library.h"

#include <filesystem>
#include <system_error>

#include "common/file_paths.h"
#include "common/safe_save.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kNotZulMessage[] = L"Данный модуль не является форматом ZUL";
constexpr wchar_t kWrongZulMessage[] = L"Не верный формат ZUL";
constexpr wchar_t kNothingToDelete[] = L"Zul модуль для удаления не выбран.";

// Copies `source` to `target` through a temporary file beside it, so that a copy that fails
// half-way keeps the module that was there. Failures are not reported.
void CopyModuleFile(const fs::path& source, const fs::path& target) {
  // Every filesystem call uses the error_code overload, so no step throws; a failure only sets
  // error and is dropped.
  std::error_code error;
  // This creates the library folder when it does not exist yet.
  fs::create_directories(target.parent_path(), error);
  const fs::path temporary = NativePath(SafeSaveTempPath(WidePath(target)));
  // Overwriting lets a temporary left behind by an earlier failed copy be reused.
  if (!fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error)) {
    fs::remove(temporary, error);
    return;
  }
  // Only the rename replaces target, so the old module survives any failure before it; if the
  // rename fails, the temporary is removed.
  fs::rename(temporary, target, error);
  if (error) fs::remove(temporary, error);
}

}  // namespace

ModuleLibrary::ModuleLibrary(std::wstring folder, ModuleDialog& dialog, UserNotices& notices)
    : folder_(std::move(folder)), dialog_(dialog), notices_(notices) {}

std::vector<ModuleNode> ModuleLibrary::Scan() {
  // Clearing first keeps the indices of files_ equal to those of the returned nodes.
  files_.clear();
  std::vector<ModuleNode> nodes;
  for (ModuleFileEntry& entry : ScanModuleFolder(folder_)) {
    // An unreadable entry ends the scan: neither it nor any entry after it gets a node or a file.
    if (entry.status == ModuleFileEntry::Status::kUnreadable) break;
    ModuleNode node;
    if (entry.status == ModuleFileEntry::Status::kModule) {
      node.text = entry.summary.application;
      node.summary = std::move(entry.summary);
    } else {
      // A file of another format still gets both a node and a file entry, which keeps node indices
      // aligned with files_.
      node.text = L"ERROR: Модуль [ " + entry.file_name + L" ] не верного формата ";
      node.error = true;
    }
    files_.push_back(std::move(entry.file_name));
    nodes.push_back(std::move(node));
  }
  return nodes;
}

bool ModuleLibrary::AddModule(const std::wstring& source) {
  // Only the file name is kept, and the module is copied into the library under that same name.
  const std::wstring name = WidePath(NativePath(source).filename());
  const fs::path target = NativePath(folder_ + name);
  std::error_code error;
  // If existence cannot be determined, exists returns false with error set, and the copy goes
  // ahead without asking.
  if (fs::exists(target, error) &&
      !notices_.AskWithInformationIcon(
          L"Zul модуль с именем " + name + L" существует. Переписать?", kConfirmCaption)) {
    return false;
  }
  CopyModuleFile(NativePath(source), target);
  // This returns true even when the copy failed, because CopyModuleFile reports nothing.
  return true;
}

bool ModuleLibrary::DeleteModule(std::optional<int> node) {
  // A missing node or one outside the last scan is reported as no module being selected.
  if (!node || *node < 0 || *node >= static_cast<int>(files_.size())) {
    notices_.ShowMessage(kNothingToDelete, kWarningCaption);
    return false;
  }
  const std::wstring& name = files_[*node];
  if (!notices_.Ask(L"Удалить Zul модуль с именем " + name + L" ?", kConfirmCaption)) return false;
  std::error_code error;
  // A failed removal is not reported; once the user has agreed, the result is true.
  fs::remove(NativePath(folder_ + name), error);
  return true;
}

std::optional<std::wstring> ModuleLibrary::MakeCommand(int node) {
  if (node < 0 || node >= static_cast<int>(files_.size())) return std::nullopt;
  ModuleDetails details;
  // Both loaded codes fall to the default branch and go on to the dialog, while an undecodable
  // icon ends the operation without a message.
  switch (LoadModuleDetails(folder_, files_[node], details)) {
    case kNotZulModule:
      notices_.ShowError(kNotZulMessage, kModuleErrorCaption);
      return std::nullopt;
    case kUnknownZulFormat:
      notices_.ShowError(kWrongZulMessage, kModuleErrorCaption);
      return std::nullopt;
    case kUndecodableIcon:
      return std::nullopt;
    default:
      break;
  }
  const std::optional<ModuleChoice> choice = dialog_.Ask(details);
  if (!choice) return std::nullopt;
  ModuleCommandResult result = BuildModuleCommand(details, *choice);
  if (!result.refusal.empty()) {
    notices_.ShowError(result.refusal, kModuleErrorCaption);
    return std::nullopt;
  }
  // An empty command with no refusal comes only from a row outside the module's commands.
  if (result.command.empty()) return std::nullopt;
  return result.command;
}

}  // namespace zorvik
