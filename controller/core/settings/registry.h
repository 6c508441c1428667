// The registry as the settings and the installation record need it: string values under a key
// of the machine's or the user's hive. One Win32 implementation; tests use a fake.
#pragma once

#include <optional>
#include <string>

namespace zorvik {

enum class RegistryRoot { kLocalMachine, kCurrentUser };

class Registry {
 public:
  virtual ~Registry() = default;

  // The string value `name` of the key at `path` (below `root`, parts separated by "\");
  // an empty name is the key's unnamed value. Nothing when the key or the value is missing,
  // is not a string, or cannot be read.
  virtual std::optional<std::wstring> ReadString(RegistryRoot root, const std::wstring& path,
                                                 const std::wstring& name) = 0;
  // Creates the key and its missing parents as needed. False when the value was not written.
  virtual bool WriteString(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                           const std::wstring& value) = 0;
  // True when the value is absent afterwards, also when it (or its key) never existed.
  virtual bool DeleteValue(RegistryRoot root, const std::wstring& path,
                           const std::wstring& name) = 0;
  virtual bool KeyExists(RegistryRoot root, const std::wstring& path) = 0;
  // Creates the key and its missing parents; true when it exists afterwards.
  virtual bool CreateKey(RegistryRoot root, const std::wstring& path) = 0;
};

}  // namespace zorvik
