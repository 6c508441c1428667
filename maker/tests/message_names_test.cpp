/*
 * Checks the message-name table: its size, its first and last rows, that no name repeats, and that
 * MessageNumber maps each name to the value in its row. Lookup ignores case but trims nothing, and
 * an unknown or empty name gives 0xFFFF. Several names share one value, as the FIRST and LAST
 * aliases do. On Windows builds, selected names are also compared with the values defined in
 * windows.h and dde.h.
 */
#include "maker/core/message_names.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <dde.h>
#include <windows.h>
#endif

namespace zorvik {
namespace {

// Widens byte by byte, which keeps the text only for ASCII names like these.
std::wstring Wide(std::string_view name) { return std::wstring(name.begin(), name.end()); }

TEST(MessageNames, TableShape) {
  const auto table = MessageNameTable();
  ASSERT_EQ(table.size(), 227u);
  EXPECT_EQ(table.front().name, "WM_COMMAND");
  EXPECT_EQ(table[1].name, "WM_NULL");
  EXPECT_EQ(table[table.size() - 2].name, "WM_APP");
  EXPECT_EQ(table.back().name, "WM_USER");
  // The pairwise loop is quadratic, which is fine for 227 rows. Each name must also map back to
  // its own row's value.
  for (size_t i = 0; i < table.size(); ++i) {
    for (size_t j = i + 1; j < table.size(); ++j) EXPECT_NE(table[i].name, table[j].name);
    EXPECT_EQ(MessageNumber(Wide(table[i].name)), table[i].value) << table[i].name;
  }
}

// Aliases must map to the same value as the message they alias, e.g. WM_KEYFIRST and WM_KEYDOWN
// are both 0x100, and WM_DDE_LAST and WM_DDE_EXECUTE are both 0x3E8.
TEST(MessageNames, RowsWorthNoting) {
  const std::pair<const wchar_t*, int> rows[] = {
      {L"WM_COMMAND", 273},
      {L"WM_NULL", 0},
      {L"WM_SYSTEMERROR", 0x17},
      {L"WM_CTLCOLOR", 0x19},
      {L"WM_KEYFIRST", 0x100},
      {L"WM_KEYDOWN", 0x100},
      {L"WM_KEYLAST", 0x108},
      {L"WM_IME_KEYLAST", 0x10F},
      {L"WM_IME_COMPOSITION", 0x10F},
      {L"WM_MOUSEFIRST", 0x200},
      {L"WM_MOUSEMOVE", 0x200},
      {L"WM_MOUSEWHEEL", 0x20A},
      {L"WM_MOUSELAST", 522},
      {L"WM_DDE_FIRST", 0x3E0},
      {L"WM_DDE_INITIATE", 0x3E0},
      {L"WM_DDE_LAST", 0x3E8},
      {L"WM_DDE_EXECUTE", 0x3E8},
      {L"WM_APP", 0x8000},
      {L"WM_USER", 0x400},
      {L"WM_COALESCE_FIRST", 0x390},
      {L"WM_COALESCE_LAST", 0x39F},
  };
  for (const auto& [name, value] : rows) EXPECT_EQ(MessageNumber(name), value) << value;
}

TEST(MessageNames, CaseIgnoredNothingTrimmed) {
  EXPECT_EQ(MessageNumber(L"wm_command"), 273);
  EXPECT_EQ(MessageNumber(L"Wm_CoMmAnD"), 273);
  EXPECT_EQ(MessageNumber(L"WM_COMMAND "), 0xFFFF);
  EXPECT_EQ(MessageNumber(L" WM_COMMAND"), 0xFFFF);
  EXPECT_EQ(MessageNumber(L""), 0xFFFF);
  EXPECT_EQ(MessageNumber(L"WM_NOSUCH"), 0xFFFF);
}

#ifdef _WIN32
// #name turns the macro argument into text before it expands, so each row pairs the name with the
// header's value for it.
#define SDK_ROW(name) \
  { #name, name }
TEST(MessageNames, AgreeWithTheWindowsHeaders) {
  // Every row the current headers still define the same way (WM_KEYLAST and WM_MOUSELAST keep
  // their older values on purpose).
  const std::pair<std::string_view, int> sdk[] = {
      SDK_ROW(WM_COMMAND),
      SDK_ROW(WM_SETTEXT),
      SDK_ROW(WM_CLOSE),
      SDK_ROW(WM_QUERYOPEN),
      SDK_ROW(WM_GETOBJECT),
      SDK_ROW(WM_COMMNOTIFY),
      SDK_ROW(WM_NOTIFY),
      SDK_ROW(WM_INPUT),
      SDK_ROW(WM_NCXBUTTONDBLCLK),
      SDK_ROW(WM_SYSDEADCHAR),
      SDK_ROW(WM_MENUCOMMAND),
      SDK_ROW(WM_QUERYUISTATE),
      SDK_ROW(WM_CTLCOLORSTATIC),
      SDK_ROW(WM_MBUTTONDBLCLK),
      SDK_ROW(WM_POWERBROADCAST),
      SDK_ROW(WM_IME_KEYUP),
      SDK_ROW(WM_MDIREFRESHMENU),
      SDK_ROW(WM_NCMOUSELEAVE),
      SDK_ROW(WM_WTSSESSION_CHANGE),
      SDK_ROW(WM_TABLET_LAST),
      SDK_ROW(WM_HOTKEY),
      SDK_ROW(WM_THEMECHANGED),
      SDK_ROW(WM_HANDHELDLAST),
      SDK_ROW(WM_PENWINLAST),
      SDK_ROW(WM_DDE_POKE),
      SDK_ROW(WM_APP),
      SDK_ROW(WM_USER),
  };
  for (const auto& [name, value] : sdk) EXPECT_EQ(MessageNumber(Wide(name)), value) << name;
}
#endif

}  // namespace
}  // namespace zorvik
