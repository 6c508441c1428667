// An in-memory registry for tests: keys and value names compare without regard to ASCII letter
// case, as Windows compares them, and keep the case they were first written with; values list
// in the order they were created. Every write is recorded in order, and writes or deletes can be
// made to fail, everywhere or only in the keys a standard user may read but not change.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/registry.h"

namespace zorvik {

class FakeRegistry : public Registry {
 public:
  struct Write {
    RegistryRoot root;
    std::wstring path, name, value;
    RegistryValueType type = RegistryValueType::kString;
    std::string bytes;  // of a binary value
  };

  std::vector<Write> writes;
  std::vector<std::wstring> deletes;  // "path\name" of every successful delete
  std::vector<std::wstring> deleted_keys;  // path of every existing key deleted
  bool fail_writes = false;
  bool fail_deletes = false;

  std::optional<std::wstring> ReadString(RegistryRoot root, const std::wstring& path,
                                         const std::wstring& name) override {
    const Value* value = Find(root, path, name);
    if (!value || (value->type != RegistryValueType::kString &&
                   value->type != RegistryValueType::kExpandString)) {
      return std::nullopt;
    }
    return value->text;
  }

  bool WriteString(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                   const std::wstring& value) override {
    return Store(root, path, {name, RegistryValueType::kString, value, {}});
  }

  bool DeleteValue(RegistryRoot root, const std::wstring& path, const std::wstring& name) override {
    if (fail_deletes || ReadOnly(root, path)) return false;
    const auto key = values_.find(Key(root, path));
    if (key == values_.end()) return true;
    auto& list = key->second;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Value& v) { return Fold(v.name) == Fold(name); });
    if (found != list.end()) {
      list.erase(found);
      deletes.push_back(path + L"\\" + name);
    }
    return true;
  }

  bool KeyExists(RegistryRoot root, const std::wstring& path) override {
    return keys_.contains(Key(root, path));
  }

  bool CreateKey(RegistryRoot root, const std::wstring& path) override {
    if (fail_writes || ReadOnly(root, path)) return false;
    InsertKey(root, path);
    return true;
  }

  bool DeleteKey(RegistryRoot root, const std::wstring& path) override {
    if (fail_deletes || path.empty() || ReadOnly(root, path)) return false;
    const std::wstring key = Key(root, path);
    if (!keys_.contains(key)) return true;
    const auto inside = [&](const std::wstring& other) {
      return other == key || other.starts_with(key + L"\\");
    };
    std::erase_if(keys_, inside);
    std::erase_if(values_, [&](const auto& entry) { return inside(entry.first); });
    deleted_keys.push_back(path);
    return true;
  }

  std::optional<std::vector<std::wstring>> ValueNames(RegistryRoot root,
                                                      const std::wstring& path) override {
    if (!KeyExists(root, path) || unreadable_.contains(Fold(path))) return std::nullopt;
    std::vector<std::wstring> names;
    for (const Value& value : values_[Key(root, path)]) names.push_back(value.name);
    return names;
  }

  std::optional<RegistryValueInfo> QueryValue(RegistryRoot root, const std::wstring& path,
                                              const std::wstring& name) override {
    const Value* value = Find(root, path, name);
    if (!value) return std::nullopt;
    return RegistryValueInfo{value->type, value->Size()};
  }

  std::optional<std::string> ReadBinary(RegistryRoot root, const std::wstring& path,
                                        const std::wstring& name) override {
    const Value* value = Find(root, path, name);
    if (!value || value->type != RegistryValueType::kBinary) return std::nullopt;
    return value->bytes;
  }

  bool WriteExpandString(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                         const std::wstring& value) override {
    return Store(root, path, {name, RegistryValueType::kExpandString, value, {}});
  }

  bool WriteBinary(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                   std::string_view bytes) override {
    return Store(root, path, {name, RegistryValueType::kBinary, {}, std::string(bytes)});
  }

  // Sets a value of HKEY_LOCAL_MACHINE without recording it as a write. Integer and other
  // values carry `bytes` as their data.
  void Put(const std::wstring& path, const std::wstring& name, const std::wstring& value) {
    PutValue(path, {name, RegistryValueType::kString, value, {}});
  }
  void PutTyped(const std::wstring& path, const std::wstring& name, RegistryValueType type,
                std::string bytes) {
    PutValue(path, {name, type, {}, std::move(bytes)});
  }
  // The key and everything below it can be read but neither written nor deleted, as the
  // machine's keys for a standard user: every write or delete there fails.
  void MakeReadOnly(RegistryRoot root, const std::wstring& path) {
    read_only_.insert(Key(root, path));
  }
  // The key exists but cannot be opened to list its values (as without read access).
  void MakeUnreadable(const std::wstring& path) { unreadable_.insert(Fold(path)); }
  std::optional<std::wstring> Get(const std::wstring& path, const std::wstring& name) {
    return ReadString(RegistryRoot::kLocalMachine, path, name);
  }
  std::optional<RegistryValueType> TypeOf(const std::wstring& path, const std::wstring& name) {
    const Value* value = Find(RegistryRoot::kLocalMachine, path, name);
    if (!value) return std::nullopt;
    return value->type;
  }

 private:
  struct Value {
    std::wstring name;
    RegistryValueType type;
    std::wstring text;  // of a string value
    std::string bytes;  // of any other value
    // As Windows reports it to a Unicode program: UTF-16 with the terminating null.
    uint32_t Size() const {
      return type == RegistryValueType::kString || type == RegistryValueType::kExpandString
                 ? static_cast<uint32_t>((text.size() + 1) * 2)
                 : static_cast<uint32_t>(bytes.size());
    }
  };

  static std::wstring Fold(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; });
    return text;
  }
  static std::wstring Key(RegistryRoot root, const std::wstring& path) {
    const wchar_t* hive = root == RegistryRoot::kLocalMachine  ? L"HKLM\\"
                          : root == RegistryRoot::kClassesRoot ? L"HKCR\\"
                                                               : L"HKCU\\";
    return hive + Fold(path);
  }

  const Value* Find(RegistryRoot root, const std::wstring& path, const std::wstring& name) {
    const auto key = values_.find(Key(root, path));
    if (key == values_.end()) return nullptr;
    for (const Value& value : key->second) {
      if (Fold(value.name) == Fold(name)) return &value;
    }
    return nullptr;
  }

  // Replaces a value in place (keeping its position and the case of its name) or appends it.
  void Set(RegistryRoot root, const std::wstring& path, Value value) {
    InsertKey(root, path);
    auto& list = values_[Key(root, path)];
    for (Value& old : list) {
      if (Fold(old.name) == Fold(value.name)) {
        value.name = old.name;
        old = std::move(value);
        return;
      }
    }
    list.push_back(std::move(value));
  }

  bool Store(RegistryRoot root, const std::wstring& path, Value value) {
    if (fail_writes || ReadOnly(root, path)) return false;
    writes.push_back({root, path, value.name, value.text, value.type, value.bytes});
    Set(root, path, std::move(value));
    return true;
  }

  void PutValue(const std::wstring& path, Value value) {
    Set(RegistryRoot::kLocalMachine, path, std::move(value));
  }

  void InsertKey(RegistryRoot root, const std::wstring& path) {
    for (size_t end = path.find(L'\\'); end != std::wstring::npos;
         end = path.find(L'\\', end + 1)) {
      keys_.insert(Key(root, path.substr(0, end)));
    }
    keys_.insert(Key(root, path));
    values_[Key(root, path)];
  }

  bool ReadOnly(RegistryRoot root, const std::wstring& path) const {
    const std::wstring key = Key(root, path);
    return std::any_of(read_only_.begin(), read_only_.end(), [&](const std::wstring& locked) {
      return key == locked || key.starts_with(locked + L"\\");
    });
  }

  std::set<std::wstring> keys_;
  std::set<std::wstring> unreadable_;
  std::set<std::wstring> read_only_;
  std::map<std::wstring, std::vector<Value>> values_;
};

}  // namespace zorvik
