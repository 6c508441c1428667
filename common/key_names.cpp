/*
 * Builds the key-name table once, on first use, as runs of names with consecutive virtual-key
 * codes. A 256-entry array indexed by code points into that static table's names, so KeyName is a
 * direct lookup while KeyCode searches the table linearly.
 */
#include "common/key_names.h"

#include <array>
#include <vector>

namespace zorvik {
namespace {

void AddRun(std::vector<KeyNameRow>& rows, std::initializer_list<const wchar_t*> names,
            int first_code) {
  // Each name takes the next code; the run from SPACEBAR at 32 ends with HELP at 47.
  for (const wchar_t* name : names) rows.push_back({name, first_code++});
}

void AddNumbered(std::vector<KeyNameRow>& rows, const std::wstring& prefix, int first,
                 int last, int first_code) {
  for (int n = first; n <= last; ++n) rows.push_back({prefix + std::to_wstring(n), first_code++});
}

std::vector<KeyNameRow> BuildTable() {
  std::vector<KeyNameRow> rows;
  AddRun(rows, {L"BACKSPACE", L"TAB"}, 8);
  AddRun(rows, {L"CLEAR", L"ENTER"}, 12);
  AddRun(rows, {L"PAUSE", L"CAPS LOCK"}, 19);
  AddRun(rows, {L"ESC"}, 27);
  AddRun(rows,
         {L"SPACEBAR", L"PAGE UP", L"PAGE DOWN", L"END", L"HOME", L"LEFT", L"UP", L"RIGHT",
          L"DOWN", L"SELECT", L"PRINT", L"EXECUTE", L"PRINT SCREEN", L"INS", L"DEL", L"HELP"},
         32);
  AddNumbered(rows, L"", 0, 9, 48);
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    // A letter's code is its own character value, so 'A' is 65.
    rows.push_back({std::wstring(1, letter), static_cast<int>(letter)});
  }
  // "Numeric keypad 0" to "Numeric keypad 9" take 96 to 105, and MULTIPLY follows at 106.
  AddNumbered(rows, L"Numeric keypad ", 0, 9, 96);
  AddRun(rows, {L"MULTIPLY", L"ADD", L"Separator", L"Subtract", L"Decimal", L"Divide"}, 106);
  AddNumbered(rows, L"F", 1, 24, 112);
  AddRun(rows, {L"NUM LOCK", L"SCROLL LOCK"}, 144);
  AddRun(rows, {L"Play", L"Zoom"}, 250);
  return rows;
}

const std::vector<KeyNameRow>& Table() {
  static const std::vector<KeyNameRow> table = BuildTable();
  return table;
}

const std::array<const std::wstring*, 256>& NameByCode() {
  static const auto names = [] {
    std::array<const std::wstring*, 256> by_code{};
    // The pointers stay valid because the table is a function-local static that is never changed.
    for (const auto& row : Table()) by_code[row.code] = &row.name;
    return by_code;
  }();
  return names;
}

}  // namespace

std::span<const KeyNameRow> KeyNameTable() { return Table(); }

std::wstring KeyName(int code) {
  if (code < 0 || code > 255) return {};
  const std::wstring* name = NameByCode()[code];
  return name ? *name : std::wstring();
}

int KeyCode(std::wstring_view name) {
  // Shift, Ziva and Alt are not in the table, so their codes are returned before the search.
  if (name == L"SHIFT") return 16;
  if (name == L"ZIVA") return 17;
  if (name == L"ALT") return 18;
  for (const auto& row : Table()) {
    if (row.name == name) return row.code;
  }
  return 0;
}

}  // namespace zorvik
