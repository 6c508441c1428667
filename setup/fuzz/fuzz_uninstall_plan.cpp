// uninstall.log from arbitrary bytes (the first one picks where setup put things and whether
// the user's data goes too), read and planned: every path the plan removes must lie strictly
// below the product folder, or be one of setup's shortcuts directly in the Desktop or the
// program group; every folder it empties must be the product folder, one below it, or the
// program group. The plan keeps the log's lines in order, one entry each.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/testing/resolved_path.h"
#include "setup/core/setup_paths.h"
#include "setup/core/setup_steps.h"
#include "setup/core/uninstall_log.h"
#include "setup/core/uninstaller.h"

namespace {

using namespace zorvik;
using path_check::LiesBelow;
using path_check::PathRules;
using path_check::ResolvePath;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

const UninstallPlaces kPlaces[] = {
    {L"C:\\Program Files\\Remote\\Zorvik", L"C:\\Users\\Ivan\\Desktop",
     L"C:\\Users\\Ivan\\Start Menu\\Programs\\Zorvik"},
    {L"C:\\Игры\\Zorvik\\", L"C:\\Documents and Settings\\Иван\\Рабочий стол\\",
     L"C:\\Documents and Settings\\Иван\\Главное меню\\Программы\\Zorvik"},
    {L"D:\\Zorvik", L"", L""},
};

bool InsideProduct(const std::wstring& path, const std::wstring& product) {
  return LiesBelow(path, product, PathRules::kWindows) &&
         LiesBelow(DiskPath(path), DiskPath(product), PathRules::kPosix);
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
  const auto left = ResolvePath(a, PathRules::kWindows);
  return left && left == ResolvePath(b, PathRules::kWindows);
}

// One of setup's shortcut names, directly in `folder`.
bool IsShortcutIn(const std::wstring& path, const std::wstring& folder) {
  if (folder.empty()) return false;
  const auto resolved = ResolvePath(path, PathRules::kWindows);
  const auto base = ResolvePath(folder, PathRules::kWindows);
  if (!resolved || !base || resolved->size() != base->size() + 1 ||
      !std::equal(base->begin(), base->end(), resolved->begin())) {
    return false;
  }
  const auto shortcuts = SetupShortcuts(L"", /*with_winlirc=*/true);
  return std::any_of(shortcuts.begin(), shortcuts.end(), [&](const Shortcut& shortcut) {
    return UpperCase(shortcut.name) == resolved->back();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const UninstallPlaces& places = kPlaces[(data[0] & 0x7F) % std::size(kPlaces)];
  const bool with_user_data = data[0] & 0x80;
  const auto log =
      ParseUninstallLog(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (!log) return 0;
  const std::vector<PlannedPath> plan = PlanUninstall(*log, places, with_user_data);
  Check(plan.size() == log->size() + (with_user_data ? 2 : 0));
  std::vector<std::wstring> product_files;
  for (size_t i = 0; i < plan.size(); ++i) {
    const PlannedPath& planned = plan[i];
    if (i < log->size()) Check(planned.path == (*log)[i]);
    switch (planned.use) {
      case PlannedUse::kShortcut:
        Check(IsShortcutIn(planned.path, places.desktop) ||
              IsShortcutIn(planned.path, places.group));
        break;
      case PlannedUse::kProductFile:
        product_files.push_back(planned.path);
        [[fallthrough]];
      case PlannedUse::kUserData:
        Check(InsideProduct(planned.path, places.product));
        break;
      case PlannedUse::kSkipped:
        break;
    }
  }
  for (const std::wstring& folder : FoldersToRemove(product_files, places)) {
    Check(SameFolder(folder, places.product) || InsideProduct(folder, places.product) ||
          (!places.group.empty() && folder == places.group));
  }
  return 0;
}
