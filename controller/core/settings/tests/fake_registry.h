// An in-memory registry for tests: keys and value names compare without regard to ASCII letter
// case, as Windows compares them; every write is recorded in order, and writes or deletes can be
// made to fail.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "controller/core/settings/registry.h"

namespace zorvik {

// Values live in values_ under a root-prefixed, folded key path; keys_ holds every key made, with
// its ancestors, for KeyExists.
class FakeRegistry : public Registry {
 public:
  // Keeps path and name as the caller wrote them, unfolded.
  struct Write {
    RegistryRoot root;
    std::wstring path, name, value;
  };

  std::vector<Write> writes;
  std::vector<std::wstring> deletes;  // "path\name" of every successful delete
  // Also makes CreateKey return false without adding keys.
  bool fail_writes = false;
  bool fail_deletes = false;

  std::optional<std::wstring> ReadString(RegistryRoot root, const std::wstring& path,
                                         const std::wstring& name) override {
    const auto key = values_.find(Key(root, path));
    // A missing key and a missing value both read as nullopt.
    if (key == values_.end()) return std::nullopt;
    const auto value = key->second.find(Fold(name));
    if (value == key->second.end()) return std::nullopt;
    return value->second;
  }

  bool WriteString(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                   const std::wstring& value) override {
    if (fail_writes) return false;
    CreateKey(root, path);
    values_[Key(root, path)][Fold(name)] = value;
    writes.push_back({root, path, name, value});
    return true;
  }

  bool DeleteValue(RegistryRoot root, const std::wstring& path, const std::wstring& name) override {
    if (fail_deletes) return false;
    const auto key = values_.find(Key(root, path));
    // Deleting something absent still returns true but records nothing.
    if (key != values_.end() && key->second.erase(Fold(name)))
      deletes.push_back(path + L"\\" + name);
    return true;
  }

  bool KeyExists(RegistryRoot root, const std::wstring& path) override {
    return keys_.contains(Key(root, path));
  }

  bool CreateKey(RegistryRoot root, const std::wstring& path) override {
    if (fail_writes) return false;
    // For SOFTWARE\Zorvik\Param this inserts SOFTWARE, then SOFTWARE\Zorvik, then the full path
    // below, so parents exist as real keys do.
    for (size_t end = path.find(L'\\'); end != std::wstring::npos;
         end = path.find(L'\\', end + 1)) {
      keys_.insert(Key(root, path.substr(0, end)));
    }
    keys_.insert(Key(root, path));
    // Creates an empty value map so ReadString finds the key even before any value is set.
    values_[Key(root, path)];
    return true;
  }

  // Sets a value of HKEY_LOCAL_MACHINE without recording it as a write.
  void Put(const std::wstring& path, const std::wstring& name, const std::wstring& value) {
    CreateKey(RegistryRoot::kLocalMachine, path);
    // The value is stored even when fail_writes makes CreateKey refuse, so a test can plant an
    // entry while writes fail.
    values_[Key(RegistryRoot::kLocalMachine, path)][Fold(name)] = value;
  }
  std::optional<std::wstring> Get(const std::wstring& path, const std::wstring& name) {
    return ReadString(RegistryRoot::kLocalMachine, path, name);
  }

 private:
  // Lowers only A to Z; Cyrillic and other letters keep their case.
  static std::wstring Fold(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; });
    return text;
  }
  static std::wstring Key(RegistryRoot root, const std::wstring& path) {
    // Any root other than the local machine shares the HKCU prefix; the prefix keeps the two roots
    // apart.
    return (root == RegistryRoot::kLocalMachine ? L"HKLM\\" : L"HKCU\\") + Fold(path);
  }

  std::set<std::wstring> keys_;
  std::map<std::wstring, std::map<std::wstring, std::wstring>> values_;
};

}  // namespace zorvik
