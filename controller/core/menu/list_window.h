// The menu's window of five lines onto a longer list: which items the lines show, which line
// is highlighted, and which item that is. Moving past either end wraps to the other.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zorvik {

using MenuList = std::vector<std::wstring>;

class MenuListWindow {
 public:
  static constexpr int kLines = 5;

  // The first item on line 1, highlighted.
  void ShowFromTop(const MenuList& list);
  // The last item highlighted, with as many items before it as fit above.
  void ShowFromBottom(const MenuList& list);
  // Shows up to five items from `first` on; the highlighted line stays.
  void ShowWindowFrom(const MenuList& list, int first);
  // Up (role 0) and down (role 1) move the highlight one item, scrolling at lines 1 and 5;
  // other roles do nothing.
  void MoveHighlight(const MenuList& list, int role);
  // Moves down until item `index` is highlighted (wrapping when it lies above), scrolling as
  // the user's presses would; nothing for an index outside the list.
  void MoveDownTo(const MenuList& list, int index);
  // MoveDownTo the first item equal to `item`; nothing when the list does not hold it.
  void HighlightItem(const MenuList& list, const std::wstring& item);

  // Empties the lines; the highlight and the selection stay.
  void ClearLines() { lines_.fill(std::wstring()); }
  void SetLine(int line, std::wstring text) { lines_[line] = std::move(text); }
  void HighlightLine(int line) { highlighted_ = line; }

  const std::array<std::wstring, kLines>& lines() const { return lines_; }
  // 0 to 4: the line drawn in the highlight colour.
  int highlighted_line() const { return highlighted_; }
  // The highlighted item's index in the list, and the list's last index (-1 when empty).
  int selected() const { return selected_; }
  int last() const { return last_; }

 private:
  void Down(const MenuList& list);
  void Up(const MenuList& list);

  std::array<std::wstring, kLines> lines_;
  int highlighted_ = 0;
  int selected_ = 0;
  int last_ = -1;
};

}  // namespace zorvik
