/*
 * Reads, writes and deletes string values, and checks for or creates keys, under the local-machine
 * or current-user hive through the Win32 registry API. Each public method opens its own key with
 * only the access it needs, using Open or Create. The key goes into a UniqueKey that closes the
 * handle when the method returns, so no handle outlives a call. Errors come back as nullopt or
 * false rather than codes, and deleting a key or value that is already absent counts as success.
 */
#include "controller/win32/registry/win32_registry.h"

#include <windows.h>

#include <vector>

#include "controller/win32/desktop/unique_handle.h"

namespace zorvik {
namespace {

// Lets UniqueHandle manage registry keys: a null HKEY is the empty handle, and RegCloseKey
// releases it.
struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle Invalid() noexcept { return nullptr; }
  static void Close(Handle handle) noexcept { ::RegCloseKey(handle); }
};
using UniqueKey = UniqueHandle<RegistryKeyTraits>;

// Any root other than kLocalMachine maps to HKEY_CURRENT_USER.
HKEY RootKey(RegistryRoot root) {
  return root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Opens only a key that already exists; a missing path gives ERROR_FILE_NOT_FOUND.
LONG Open(RegistryRoot root, const std::wstring& path, REGSAM access, UniqueKey& key) {
  return RegOpenKeyExW(RootKey(root), path.c_str(), 0, access, key.Receive());
}

// Opens the key, or makes it together with any missing parent keys, as a stored non-volatile key.
LONG Create(RegistryRoot root, const std::wstring& path, REGSAM access, UniqueKey& key) {
  return RegCreateKeyExW(RootKey(root), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                         nullptr, key.Receive(), nullptr);
}

}  // namespace

std::optional<std::wstring> Win32Registry::ReadString(RegistryRoot root, const std::wstring& path,
                                                      const std::wstring& name) {
  UniqueKey key;
  // A missing key gives nullopt, just as a missing value does.
  if (Open(root, path, KEY_QUERY_VALUE, key) != ERROR_SUCCESS) return std::nullopt;
  // The value may grow between asking its size and reading it.
  std::vector<wchar_t> buffer(64);
  for (;;) {
    DWORD type = 0;
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LONG result = RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &bytes);
    if (result == ERROR_MORE_DATA) {
      // On ERROR_MORE_DATA, bytes holds the size needed. One character is added so an odd byte
      // count still fits: 131 bytes gives 65 + 1 = 66 characters, which is 132 bytes.
      buffer.resize(bytes / sizeof(wchar_t) + 1);
      continue;
    }
    // Only REG_SZ and REG_EXPAND_SZ are accepted; an expandable string is returned with its
    // variables left unexpanded.
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    // Stored strings need not end with a null, nor hold a whole number of characters.
    std::wstring text(buffer.data(), bytes / sizeof(wchar_t));
    // Cuts at the first null, dropping the terminator and anything after an embedded null. With no
    // null, find gives npos and all the text is kept.
    return text.substr(0, text.find(L'\0'));
  }
}

bool Win32Registry::WriteString(RegistryRoot root, const std::wstring& path,
                                const std::wstring& name, const std::wstring& value) {
  UniqueKey key;
  // Writing makes the key path if it does not exist yet.
  if (Create(root, path, KEY_SET_VALUE, key) != ERROR_SUCCESS) return false;
  // The size counts the terminating null, so "abc" is (3 + 1) * 2 = 8 bytes.
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.Get(), name.c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(value.c_str()), bytes) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteValue(RegistryRoot root, const std::wstring& path,
                                const std::wstring& name) {
  UniqueKey key;
  const LONG opened = Open(root, path, KEY_SET_VALUE, key);
  // A key that isn't there holds no value, so the delete counts as done.
  if (opened == ERROR_FILE_NOT_FOUND) return true;
  if (opened != ERROR_SUCCESS) return false;
  const LONG result = RegDeleteValueW(key.Get(), name.c_str());
  // A value that is already gone is also a success.
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool Win32Registry::KeyExists(RegistryRoot root, const std::wstring& path) {
  UniqueKey key;
  const LONG result = Open(root, path, KEY_QUERY_VALUE, key);
  // A key that may not be read still exists.
  return result == ERROR_SUCCESS || result == ERROR_ACCESS_DENIED;
}

bool Win32Registry::CreateKey(RegistryRoot root, const std::wstring& path) {
  UniqueKey key;
  // Succeeds whether the key is new or already existed; the handle is closed on return.
  return Create(root, path, KEY_QUERY_VALUE, key) == ERROR_SUCCESS;
}

}  // namespace zorvik
