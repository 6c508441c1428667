// The controller's small registry functions: the settings values under
// HKEY_LOCAL_MACHINE\SOFTWARE\<product>\Param and the autostart entries of the Run key (the
// machine's, or the user's where the machine's may not be written). Each call acts on the
// registry at once.
#pragma once

#include <string>

#include "common/registry.h"
#include "common/suite_contract.h"
#include "controller/core/platform/user_notices.h"

namespace zorvik {

inline constexpr wchar_t kAutostartErrorText[] =
    L"ОШИБКА УСТАНОВКИ. ВОЗМОЖНО У ВАС НЕТ ПРАВ УСТАНАВЛИВАТЬ ПРОГРАММЫ НА АВТОЗАПУСК";
inline constexpr wchar_t kAutostartErrorCaption[] = L"STOP! ";

// SOFTWARE\<product>\Param.
std::wstring ParamKey(const std::wstring& product);

// Writes one setting; errors are ignored (the setting is simply not stored).
void WriteParam(Registry& registry, const std::wstring& product, const std::wstring& name,
                const std::wstring& value);
// One setting, or `fallback` when it is missing or unreadable. Like the original helper it
// creates SOFTWARE\<product> (not Param) on the way.
std::wstring ReadParam(Registry& registry, const std::wstring& product, const std::wstring& name,
                       const std::wstring& fallback);

// kRunKey is the same path below HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER.
// True when either Run key holds a non-empty value `name`.
bool IsAutostart(Registry& registry, const std::wstring& name);
// Writes the machine's entry, or the user's when the machine's Run key refuses the write, and
// leaves only one of the two. Removing takes the entry out of both keys. Each shows the
// autostart error message and returns false when the entry could not be set (neither key took
// it) or could not be removed (a key still holds it).
bool SetAutostart(Registry& registry, const std::wstring& name, const std::wstring& command,
                  UserNotices& notices);
bool RemoveAutostart(Registry& registry, const std::wstring& name, UserNotices& notices);

}  // namespace zorvik
