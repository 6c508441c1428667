#include "controller/core/settings/registry_params.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;

std::wstring ProductKey(const std::wstring& product) { return L"SOFTWARE\\" + product; }

bool HasRunEntry(Registry& registry, RegistryRoot root, const std::wstring& name) {
  const std::optional<std::wstring> command = registry.ReadString(root, kRunKey, name);
  return command && !command->empty();
}

}  // namespace

std::wstring ParamKey(const std::wstring& product) {
  return ProductKey(product) + L"\\" + kSettingsKeyName;
}

void WriteParam(Registry& registry, const std::wstring& product, const std::wstring& name,
                const std::wstring& value) {
  registry.WriteString(kMachine, ParamKey(product), name, value);
}

std::wstring ReadParam(Registry& registry, const std::wstring& product, const std::wstring& name,
                       const std::wstring& fallback) {
  registry.CreateKey(kMachine, ProductKey(product));
  return registry.ReadString(kMachine, ParamKey(product), name).value_or(fallback);
}

bool IsAutostart(Registry& registry, const std::wstring& name) {
  return HasRunEntry(registry, kMachine, name) || HasRunEntry(registry, kUser, name);
}

// A standard user may not write the machine's Run key, and Windows does not virtualise it; the
// user's own Run key starts the program at that user's log-on just as well. Exactly one of the
// two names the program, so that it never starts twice.
bool SetAutostart(Registry& registry, const std::wstring& name, const std::wstring& command,
                  UserNotices& notices) {
  if (registry.WriteString(kMachine, kRunKey, name, command) ||
      registry.ReadString(kMachine, kRunKey, name) == command) {
    registry.DeleteValue(kUser, kRunKey, name);
    return true;
  }
  if (registry.WriteString(kUser, kRunKey, name, command)) return true;
  notices.ShowError(kAutostartErrorText, kAutostartErrorCaption);
  return false;
}

bool RemoveAutostart(Registry& registry, const std::wstring& name, UserNotices& notices) {
  const auto remove = [&](RegistryRoot root) {
    return registry.DeleteValue(root, kRunKey, name) ||
           !registry.ReadString(root, kRunKey, name).has_value();
  };
  const bool from_machine = remove(kMachine);
  const bool from_user = remove(kUser);
  if (from_machine && from_user) return true;
  notices.ShowError(kAutostartErrorText, kAutostartErrorCaption);
  return false;
}

}  // namespace zorvik
