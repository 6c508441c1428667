/*
 * Tests the 17-row menu-role table: captions by code, lookup of the role of a pressed remote
 * button, the hint texts shown for a row, and the AssignMenuRole and ClearMenuRole actions, which
 * report through a RecordingNotices sink what the user has not selected. An unassigned row holds a
 * single space for both the remote and the button.
 */
#include "common/data/menu_roles.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/testing/recording_notices.h"

namespace zorvik {
namespace {

using Texts = RecordingNotices::Texts;

TEST(MenuRoles, CaptionsInCodeOrder) {
  const std::vector<std::wstring> expected = {
      L"Вверх", L"Вниз", L"Вправо", L"Влево", L"Запуск меню", L"Ок/ввод", L"Отмена", L"1", L"2",
      L"3",     L"4",    L"5",      L"6",     L"7",           L"8",       L"9",      L"0"};
  for (int code = 0; code < kMenuRoleCount; ++code) {
    EXPECT_EQ(MenuRoleCaption(code), expected[code]) << code;
  }
  EXPECT_EQ(MenuRoleCaption(kRoleOpenMenu), L"Запуск меню");
  EXPECT_EQ(MenuRoleCaption(kRoleDigit0), L"0");
  // Codes outside 0..16 give an empty caption.
  EXPECT_EQ(MenuRoleCaption(-1), L"");
  EXPECT_EQ(MenuRoleCaption(17), L"");
}

TEST(MenuRoles, FindMenuRoleTakesTheLastMatchingRowExactly) {
  MenuRoleTable table;
  EXPECT_EQ(table.FindMenuRole(L"TV", L"OK"), kNoMenuRole);
  // The blank unassigned rows are not matched by ordinary names.
  EXPECT_EQ(table.FindMenuRole(L" ", L"OK"), kNoMenuRole);

  table.SetEntry(kRoleUp, L"TV", L"OK");
  table.SetEntry(kRoleOk, L"TV", L"OK");
  table.SetEntry(kRoleDown, L"TV", L"DOWN");
  table.SetEntry(kRoleDigit1, L"DVD", L"OK");
  // Up and Ok both hold TV/OK; Ok comes later in code order, so it wins.
  EXPECT_EQ(table.FindMenuRole(L"TV", L"OK"), kRoleOk);
  EXPECT_EQ(table.FindMenuRole(L"TV", L"DOWN"), kRoleDown);
  EXPECT_EQ(table.FindMenuRole(L"DVD", L"OK"), kRoleDigit1);
  // Names are compared exactly, case included.
  EXPECT_EQ(table.FindMenuRole(L"tv", L"OK"), kNoMenuRole);
  EXPECT_EQ(table.FindMenuRole(L"TV", L"ok"), kNoMenuRole);
  EXPECT_EQ(table.FindMenuRole(L"DVD", L"DOWN"), kNoMenuRole);

  table.ClearEntry(kRoleOk);
  // With the Ok row cleared, the earlier Up row is found.
  EXPECT_EQ(table.FindMenuRole(L"TV", L"OK"), kRoleUp);
}

TEST(MenuRoles, HintTextsInTheirThreeModes) {
  MenuRoleTable table;
  table.SetEntry(kRoleCancel, L"TV", L"EXIT");
  struct Case {
    int code, mode;
    std::wstring expected;
  } cases[] = {
      {kRoleCancel, 0, L"Отмена  EXIT"},
      {kRoleCancel, 1, L"Отмена"},
      {kRoleCancel, 2, L"EXIT"},
      {kRoleUp, 0, L"Вверх не задано (настройте)) "},
      {kRoleUp, 1, L"Вверх"},
      {kRoleUp, 2, L" не задано (настройте) "},
      {kNoMenuRole, 0, L""},
      {kRoleUp, 3, L""},
  };
  // Mode 0 joins the caption and the button with two spaces, mode 1 gives the caption alone and
  // mode 2 the button alone. An unassigned row shows its fixed not-set text, and an unknown code
  // or mode gives an empty text.
  for (const Case& c : cases) {
    EXPECT_EQ(table.CodToDeistvie(c.code, c.mode), c.expected) << c.code << "/" << c.mode;
  }
  // Only the button text decides whether a row is assigned.
  table.SetEntry(kRoleDown, L" ", L"B");
  // A single-space remote still counts as assigned, while a single-space button does not.
  EXPECT_EQ(table.CodToDeistvie(kRoleDown, 2), L"B");
  table.SetEntry(kRoleDown, L"TV", L" ");
  EXPECT_EQ(table.CodToDeistvie(kRoleDown, 2), L" не задано (настройте) ");
}

TEST(MenuRoles, AssignChecksTheRowThenTheButton) {
  MenuRoleTable table;
  RecordingNotices messages;
  const SelectedButton pressed{L"TV", L"OK"};

  // The row is checked first: with no row chosen only the row error is given, whether or not a
  // button is selected; the button error comes only once a row is chosen.
  EXPECT_FALSE(AssignMenuRole(table, -1, pressed, messages));
  EXPECT_FALSE(AssignMenuRole(table, -1, std::nullopt, messages));
  EXPECT_FALSE(AssignMenuRole(table, kRoleLeft, std::nullopt, messages));
  EXPECT_EQ(messages.errors,
            (Texts{{L"Выделите роль кнопки в меню (справо). ", L"ERROR  "},
                   {L"Выделите роль кнопки в меню (справо). ", L"ERROR  "},
                   {L"Выделите кнопку пульта, которой необходимо назначить роль в меню (слево). ",
                    L"ERROR  "}}));
  // Failed assignments leave the table unchanged.
  EXPECT_EQ(table, MenuRoleTable());

  messages.errors.clear();
  EXPECT_TRUE(AssignMenuRole(table, kRoleLeft, pressed, messages));
  EXPECT_TRUE(AssignMenuRole(table, kRoleDigit0, pressed, messages));  // several roles allowed
  EXPECT_TRUE(messages.errors.empty());
  EXPECT_EQ(table.Entry(kRoleLeft), (MenuRoleEntry{L"TV", L"OK"}));
  // One button may hold several roles; lookup then finds the one with the highest code.
  EXPECT_EQ(table.FindMenuRole(L"TV", L"OK"), kRoleDigit0);
}

TEST(MenuRoles, ClearNeedsASelectedRow) {
  MenuRoleTable table;
  table.SetEntry(kRoleOk, L"TV", L"OK");
  RecordingNotices messages;

  EXPECT_FALSE(ClearMenuRole(table, -1, messages));
  EXPECT_EQ(messages.errors,
            (Texts{{L"Выделите роль кнопки в меню, которую необходимо очистить (справо). ",
                    L"ERROR  "}}));
  EXPECT_TRUE(table.IsAssigned(kRoleOk));

  // Clearing sets both texts back to a single space and adds no message.
  EXPECT_TRUE(ClearMenuRole(table, kRoleOk, messages));
  EXPECT_EQ(table.Entry(kRoleOk), (MenuRoleEntry{L" ", L" "}));
  EXPECT_EQ(table.CodToDeistvie(kRoleOk, 0), L"Ок/ввод не задано (настройте)) ");
  EXPECT_EQ(messages.errors.size(), 1u);
}

}  // namespace
}  // namespace zorvik
