/*
 * Implements Win32Registry on the Win32 registry API. Each method maps the RegistryRoot to a
 * predefined HKEY and opens the key with only the access it needs; writes instead create it, along
 * with any missing parents. The key is held in a UniqueRegistryKey, so it is closed on every
 * return path. Reads start with a fixed buffer and grow it while the API reports ERROR_MORE_DATA.
 * Deleting a value or key that is already gone counts as success, and other failures come back as
 * false or nullopt.
 */
#include "common/win32/win32_registry.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlwapi.h>

#include <vector>

#include "common/win32/unique_handle.h"

namespace zorvik {
namespace {

// Any root other than the machine and classes roots, kCurrentUser included, maps to
// HKEY_CURRENT_USER.
HKEY RootKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::kLocalMachine:
      return HKEY_LOCAL_MACHINE;
    case RegistryRoot::kClassesRoot:
      return HKEY_CLASSES_ROOT;
    default:
      return HKEY_CURRENT_USER;
  }
}

LONG Open(RegistryRoot root, const std::wstring& path, REGSAM access, UniqueRegistryKey& key) {
  // Receive closes any key already held and hands over its slot, so on failure `key` stays empty
  // and its destructor closes nothing.
  return RegOpenKeyExW(RootKey(root), path.c_str(), 0, access, key.Receive());
}

LONG Create(RegistryRoot root, const std::wstring& path, REGSAM access, UniqueRegistryKey& key) {
  // Opens the key if it exists and otherwise creates it with all missing intermediate keys;
  // REG_OPTION_NON_VOLATILE keeps it across restarts.
  return RegCreateKeyExW(RootKey(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                         nullptr, key.Receive(), nullptr);
}

// REG_MULTI_SZ, REG_QWORD and every other type not listed collapse into kOther, so QueryValue
// still reports their size.
RegistryValueType TypeOf(DWORD type) {
  switch (type) {
    case REG_SZ:
      return RegistryValueType::kString;
    case REG_EXPAND_SZ:
      return RegistryValueType::kExpandString;
    case REG_DWORD:
      return RegistryValueType::kInteger;
    case REG_BINARY:
      return RegistryValueType::kBinary;
    default:
      return RegistryValueType::kOther;
  }
}

bool Write(RegistryRoot root, const std::wstring& path, const std::wstring& name, DWORD type,
           const void* data, size_t bytes) {
  UniqueRegistryKey key;
  if (Create(root, path, KEY_SET_VALUE, key) != ERROR_SUCCESS) return false;
  // The key is created first, so writing a value under a path that does not exist yet builds the
  // path; `bytes` is narrowed to DWORD.
  return RegSetValueExW(key.Get(), name.c_str(), 0, type, static_cast<const BYTE*>(data),
                        static_cast<DWORD>(bytes)) == ERROR_SUCCESS;
}

bool WriteText(RegistryRoot root, const std::wstring& path, const std::wstring& name, DWORD type,
               const std::wstring& value) {
  // The size counts the terminating null: "ab" is stored as (2 + 1) * 2 = 6 bytes, which is what
  // QueryValue then reports.
  return Write(root, path, name, type, value.c_str(), (value.size() + 1) * sizeof(wchar_t));
}

}  // namespace

std::optional<std::wstring> Win32Registry::ReadString(RegistryRoot root, const std::wstring& path,
                                                      const std::wstring& name) {
  UniqueRegistryKey key;
  if (Open(root, path, KEY_QUERY_VALUE, key) != ERROR_SUCCESS) return std::nullopt;
  // The value may grow between asking its size and reading it.
  std::vector<wchar_t> buffer(64);
  for (;;) {
    DWORD type = 0;
    // The API takes and returns the size in bytes, not characters.
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LONG result = RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &bytes);
    if (result == ERROR_MORE_DATA) {
      // On ERROR_MORE_DATA `bytes` holds the size needed; the extra character rounds an odd byte
      // count up, e.g. 5 bytes gives 5 / 2 + 1 = 3 characters (6 bytes). The loop then queries
      // again rather than trusting that size.
      buffer.resize(bytes / sizeof(wchar_t) + 1);
      continue;
    }
    // The type is checked only after a successful read, so a DWORD or binary value yields nullopt
    // rather than its bytes as text.
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    // Stored strings need not end with a null, nor hold a whole number of characters.
    std::wstring text(buffer.data(), bytes / sizeof(wchar_t));
    // With no null in the data, find gives npos and substr keeps the whole text; otherwise
    // everything from the first null on is dropped.
    return text.substr(0, text.find(L'\0'));
  }
}

bool Win32Registry::WriteString(RegistryRoot root, const std::wstring& path,
                                const std::wstring& name, const std::wstring& value) {
  return WriteText(root, path, name, REG_SZ, value);
}

bool Win32Registry::DeleteValue(RegistryRoot root, const std::wstring& path,
                                const std::wstring& name) {
  UniqueRegistryKey key;
  const LONG opened = Open(root, path, KEY_SET_VALUE, key);
  // A missing key has nothing to delete, which counts as success.
  if (opened == ERROR_FILE_NOT_FOUND) return true;
  if (opened != ERROR_SUCCESS) return false;
  const LONG result = RegDeleteValueW(key.Get(), name.c_str());
  // A value that is already absent also counts as success, so deleting twice returns true both
  // times.
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool Win32Registry::KeyExists(RegistryRoot root, const std::wstring& path) {
  UniqueRegistryKey key;
  const LONG result = Open(root, path, KEY_QUERY_VALUE, key);
  // A key that may not be read still exists.
  return result == ERROR_SUCCESS || result == ERROR_ACCESS_DENIED;
}

bool Win32Registry::CreateKey(RegistryRoot root, const std::wstring& path) {
  UniqueRegistryKey key;
  // Returns true also when the key already existed, since Create opens an existing key.
  return Create(root, path, KEY_QUERY_VALUE, key) == ERROR_SUCCESS;
}

// RegDeleteTreeW needs Vista; SHDeleteKeyW does the same on every Windows and under Wine.
bool Win32Registry::DeleteKey(RegistryRoot root, const std::wstring& path) {
  if (path.empty()) return false;  // never a whole hive
  const DWORD result = SHDeleteKeyW(RootKey(root), path.c_str());
  // SHDeleteKeyW removes the key with all its subkeys and values; an absent key counts as deleted.
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

std::optional<std::vector<std::wstring>> Win32Registry::ValueNames(RegistryRoot root,
                                                                   const std::wstring& path) {
  UniqueRegistryKey key;
  if (Open(root, path, KEY_QUERY_VALUE, key) != ERROR_SUCCESS) return std::nullopt;
  std::vector<std::wstring> names;
  // The buffer is in characters; RegEnumValueW takes its capacity in `length` and returns the
  // name's length there without the null.
  std::vector<wchar_t> buffer(256);
  for (DWORD index = 0;;) {
    DWORD length = static_cast<DWORD>(buffer.size());
    const LONG result =
        RegEnumValueW(key.Get(), index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) return names;
    if (result == ERROR_MORE_DATA) {  // names are at most 16,383 characters
      // The buffer doubles from 256 up to 32768 characters, which holds any name of up to 16,383
      // characters plus its null; past that the method gives up.
      if (buffer.size() >= 32768) return std::nullopt;
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (result != ERROR_SUCCESS) return std::nullopt;
    names.emplace_back(buffer.data(), length);
    // The index advances only after a successful read, so a retry after growing the buffer reads
    // the same value again.
    ++index;
  }
}

std::optional<RegistryValueInfo> Win32Registry::QueryValue(RegistryRoot root,
                                                           const std::wstring& path,
                                                           const std::wstring& name) {
  UniqueRegistryKey key;
  if (Open(root, path, KEY_QUERY_VALUE, key) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = 0, bytes = 0;
  // With a null data pointer only the type and the byte size are fetched.
  if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return RegistryValueInfo{TypeOf(type), bytes};
}

std::optional<std::string> Win32Registry::ReadBinary(RegistryRoot root, const std::wstring& path,
                                                     const std::wstring& name) {
  UniqueRegistryKey key;
  if (Open(root, path, KEY_QUERY_VALUE, key) != ERROR_SUCCESS) return std::nullopt;
  // The buffer is in bytes and starts at 256; larger values go through the resize-and-retry path.
  std::string buffer(256, '\0');
  for (;;) {  // the value may grow between asking its size and reading it
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(buffer.size());
    const LONG result = RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &bytes);
    if (result == ERROR_MORE_DATA) {
      // On ERROR_MORE_DATA `bytes` is the exact size needed, and the loop queries again.
      buffer.resize(bytes);
      continue;
    }
    if (result != ERROR_SUCCESS || type != REG_BINARY) return std::nullopt;
    // Trims to the size actually read; an empty binary value gives an empty string, not nullopt.
    buffer.resize(bytes);
    return buffer;
  }
}

bool Win32Registry::WriteExpandString(RegistryRoot root, const std::wstring& path,
                                      const std::wstring& name, const std::wstring& value) {
  return WriteText(root, path, name, REG_EXPAND_SZ, value);
}

bool Win32Registry::WriteBinary(RegistryRoot root, const std::wstring& path,
                                const std::wstring& name, std::string_view bytes) {
  return Write(root, path, name, REG_BINARY, bytes.data(), bytes.size());
}

}  // namespace zorvik
