// The registry through the Win32 API. The program is 32-bit and asks for no particular registry
// view, so Windows applies its usual redirection and, for a program without a requested
// execution level, the virtualisation of HKEY_LOCAL_MACHINE writes.
#pragma once

#include "common/registry.h"

namespace zorvik {

class Win32Registry : public Registry {
 public:
  std::optional<std::wstring> ReadString(RegistryRoot root, const std::wstring& path,
                                         const std::wstring& name) override;
  bool WriteString(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                   const std::wstring& value) override;
  bool DeleteValue(RegistryRoot root, const std::wstring& path, const std::wstring& name) override;
  bool KeyExists(RegistryRoot root, const std::wstring& path) override;
  bool CreateKey(RegistryRoot root, const std::wstring& path) override;
  bool DeleteKey(RegistryRoot root, const std::wstring& path) override;
  std::optional<std::vector<std::wstring>> ValueNames(RegistryRoot root,
                                                      const std::wstring& path) override;
  std::optional<RegistryValueInfo> QueryValue(RegistryRoot root, const std::wstring& path,
                                              const std::wstring& name) override;
  std::optional<std::string> ReadBinary(RegistryRoot root, const std::wstring& path,
                                        const std::wstring& name) override;
  bool WriteExpandString(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                         const std::wstring& value) override;
  bool WriteBinary(RegistryRoot root, const std::wstring& path, const std::wstring& name,
                   std::string_view bytes) override;
};

}  // namespace zorvik
