#include "controller/core/menu/list_window.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {
namespace {

MenuList Items(int count) {
  MenuList list;
  for (int i = 0; i < count; ++i) list.push_back(L"item" + std::to_wstring(i));
  return list;
}

// The five lines showing items first..first+4 (as many as exist).
std::array<std::wstring, 5> LinesFrom(const MenuList& list, int first) {
  std::array<std::wstring, 5> lines;
  for (int line = 0; line < 5 && first + line < static_cast<int>(list.size()); ++line) {
    lines[line] = list[first + line];
  }
  return lines;
}

struct MoveCase {
  int items;
  const char* presses;  // 'u' up, 'd' down, anything else a role that does not move
  int first_shown;
  int highlighted_line;  // 0..4
  int selected;
};

class ListWindowMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ListWindowMoves, ShowTheRightItemsAndHighlight) {
  const MoveCase& c = GetParam();
  const MenuList list = Items(c.items);
  MenuListWindow window;
  window.ShowFromTop(list);
  for (const char* press = c.presses; *press; ++press) {
    window.MoveHighlight(list, *press == 'u' ? 0 : *press == 'd' ? 1 : 5);
  }
  EXPECT_EQ(window.lines(), LinesFrom(list, c.first_shown));
  EXPECT_EQ(window.highlighted_line(), c.highlighted_line);
  EXPECT_EQ(window.selected(), c.selected);
  EXPECT_EQ(window.last(), c.items - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ListWindowMoves,
    ::testing::Values(
        MoveCase{4, "", 0, 0, 0}, MoveCase{4, "ddd", 0, 3, 3},
        MoveCase{4, "dddd", 0, 0, 0},  // down on the last item wraps to the first
        MoveCase{4, "u", 0, 3, 3},     // up on the first wraps to the last
        MoveCase{4, "uu", 0, 2, 2}, MoveCase{12, "dddd", 0, 4, 4},
        MoveCase{12, "ddddd", 1, 4, 5},  // line 5 scrolls: items 1..5, item 5 on line 5
        MoveCase{12, "dddddd", 2, 4, 6}, MoveCase{12, "ddddddu", 2, 3, 5},
        MoveCase{12, "dddddduuuuu", 1, 0, 1},  // line 1 scrolls back up
        MoveCase{12, "u", 7, 4, 11},           // the last five, the last item on line 5
        MoveCase{12, "ud", 0, 0, 0}, MoveCase{12, "ddddddddddd", 7, 4, 11},
        MoveCase{12, "dddddddddddd", 0, 0, 0},
        MoveCase{5, "ddddd", 0, 0, 0},  // exactly five: no scrolling, wraps at the end
        MoveCase{5, "u", 0, 4, 4}, MoveCase{6, "u", 1, 4, 5}, MoveCase{1, "dduu", 0, 0, 0},
        MoveCase{0, "dduu", 0, 0, 0},  // an empty list keeps the highlight at the top
        MoveCase{12, "dd25346", 0, 2, 2}));

TEST(ListWindowTest, MoveDownToScrollsAsPressesWouldAndWrapsToItemsAbove) {
  const MenuList list = Items(12);
  MenuListWindow window;
  window.ShowFromTop(list);
  window.HighlightItem(list, L"item7");
  EXPECT_EQ(window.lines(), LinesFrom(list, 3));
  EXPECT_EQ(window.highlighted_line(), 4);
  EXPECT_EQ(window.selected(), 7);

  window.MoveDownTo(list, 2);  // past the end and round
  EXPECT_EQ(window.lines(), LinesFrom(list, 0));
  EXPECT_EQ(window.selected(), 2);
  EXPECT_EQ(window.highlighted_line(), 2);

  window.HighlightItem(list, L"missing");
  window.MoveDownTo(list, 12);
  EXPECT_EQ(window.selected(), 2);
}

}  // namespace
}  // namespace zorvik
