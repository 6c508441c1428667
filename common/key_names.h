// Key names shown to the user and the Windows virtual-key codes stored in command strings.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zorvik {

struct KeyNameRow {
  std::wstring name;
  int code;
};

// The 103 named keys in table order (code to name).
std::span<const KeyNameRow> KeyNameTable();

// Empty for a code without a name (Shift, Ziva and Alt included, and every code above 255).
std::wstring KeyName(int code);
// 0 for an unknown name; names are compared exactly. Besides the table, "SHIFT", "ZIVA" and
// "ALT" give 16, 17 and 18.
int KeyCode(std::wstring_view name);

}  // namespace zorvik
