/*
 * Keeps a five-line view onto a MenuList in step with a selection. selected_ is the item's index
 * and highlighted_ is the line it sits on, so the view starts at selected_ - highlighted_. Down
 * and Up move both together, scrolling once the highlight reaches the last or first line, and past
 * either end they wrap by redrawing from the other end. last_ is taken from the list only when the
 * view is drawn from an end, so callers pass the same list each time.
 */
#include "controller/core/menu/list_window.h"

#include <algorithm>

namespace zorvik {
namespace {

constexpr int kLastLine = MenuListWindow::kLines - 1;
constexpr int kRoleUp = 0;
constexpr int kRoleDown = 1;

// Returns -1 for an empty list.
int LastIndex(const MenuList& list) { return static_cast<int>(list.size()) - 1; }

}  // namespace

void MenuListWindow::ShowFromTop(const MenuList& list) {
  selected_ = 0;
  last_ = LastIndex(list);
  highlighted_ = 0;
  ShowWindowFrom(list, 0);
}

void MenuListWindow::ShowFromBottom(const MenuList& list) {
  // On an empty list there is no last item to stand on: the highlight stays at the top.
  if (list.empty()) return ShowFromTop(list);
  selected_ = last_ = LastIndex(list);
  highlighted_ = std::min(selected_, kLastLine);
  ShowWindowFrom(list, selected_ - highlighted_);
}

void MenuListWindow::ShowWindowFrom(const MenuList& list, int first) {
  ClearLines();
  // A negative start is raised to 0, and lines past the list's end stay empty.
  first = std::max(first, 0);
  for (int line = 0; line < kLines && first + line < static_cast<int>(list.size()); ++line) {
    lines_[line] = list[first + line];
  }
}

void MenuListWindow::MoveHighlight(const MenuList& list, int role) {
  if (role == kRoleDown) Down(list);
  if (role == kRoleUp) Up(list);
}

void MenuListWindow::Down(const MenuList& list) {
  ++selected_;
  // Past the last item the selection wraps to the top.
  if (selected_ > last_) return ShowFromTop(list);
  if (highlighted_ < kLastLine) {
    ++highlighted_;
  } else {
    ShowWindowFrom(list, selected_ - kLastLine);
  }
}

void MenuListWindow::Up(const MenuList& list) {
  --selected_;
  if (selected_ < 0) return ShowFromBottom(list);
  if (highlighted_ > 0) {
    --highlighted_;
  } else {
    ShowWindowFrom(list, selected_);
  }
}

void MenuListWindow::MoveDownTo(const MenuList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  // Stepping stops after at most list.size() steps, so a selection that never reaches index cannot
  // loop forever; an index already selected means no step at all.
  for (size_t step = 0; step < list.size() && selected_ != index; ++step) Down(list);
}

void MenuListWindow::HighlightItem(const MenuList& list, const std::wstring& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) MoveDownTo(list, static_cast<int>(found - list.begin()));
}

}  // namespace zorvik
