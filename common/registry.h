// The registry as the suite needs it: string values under a key of the machine's or the user's
// hive for the settings and the installation record, file types under the classes root, and
// every value of one key, whatever its type, for the settings records of backups. One Win32
// implementation; tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

enum class RegistryRoot { kLocalMachine, kCurrentUser, kClassesRoot };

// The registry's own value types that the suite tells apart; every other one is kOther.
enum class RegistryValueType { kOther, kString, kExpandString, kInteger, kBinary };

struct RegistryValueInfo {
  RegistryValueType type = RegistryValueType::kOther;
  uint32_t size = 0;  // bytes of data as the registry holds them (strings with their null)

  bool operator==(const RegistryValueInfo&) const = default;
};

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
  // Deletes the key with all its subkeys and values. True when it is absent afterwards, also
  // when it never existed.
  virtual bool DeleteKey(RegistryRoot root, const std::wstring& path) = 0;

  // The names of the key's values in the registry's order, the unnamed value (as "") included
  // when it is set. Nothing when the key is missing or cannot be opened for reading.
  virtual std::optional<std::vector<std::wstring>> ValueNames(RegistryRoot root,
                                                              const std::wstring& path) = 0;
  // Type and size of a value; nothing when it or its key is missing.
  virtual std::optional<RegistryValueInfo> QueryValue(RegistryRoot root, const std::wstring& path,
                                                      const std::wstring& name) = 0;
  // The bytes of a binary value; nothing when it is missing, not binary, or cannot be read.
  virtual std::optional<std::string> ReadBinary(RegistryRoot root, const std::wstring& path,
                                                const std::wstring& name) = 0;
  // As WriteString, for an expandable string (environment variables in it expand on use).
  virtual bool WriteExpandString(RegistryRoot root, const std::wstring& path,
                                 const std::wstring& name, const std::wstring& value) = 0;
  virtual bool WriteBinary(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                           std::string_view bytes) = 0;
};

}  // namespace zorvik
