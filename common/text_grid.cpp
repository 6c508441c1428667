#include "common/text_grid.h"

#include <algorithm>

namespace zorvik {

void TextGrid::SetSize(int columns, int rows) {
  columns_ = std::max(columns, 0);
  rows_ = std::max(rows, 0);
  if (cells_.size() > static_cast<size_t>(columns_)) cells_.resize(columns_);
  for (auto& column : cells_) {
    if (column.size() > static_cast<size_t>(rows_)) column.resize(rows_);
  }
}

const std::wstring& TextGrid::Cell(int column, int row) const {
  static const std::wstring empty;
  if (column < 0 || row < 0 || static_cast<size_t>(column) >= cells_.size()) return empty;
  const auto& cells = cells_[column];
  return static_cast<size_t>(row) < cells.size() ? cells[row] : empty;
}

void TextGrid::SetCell(int column, int row, std::wstring text) {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
  if (cells_.size() <= static_cast<size_t>(column)) cells_.resize(column + 1);
  auto& cells = cells_[column];
  if (cells.size() <= static_cast<size_t>(row)) cells.resize(row + 1);
  cells[row] = std::move(text);
}

std::vector<std::wstring> TextGrid::Column(int column) const {
  std::vector<std::wstring> cells;
  if (column < 0 || column >= columns_) return cells;
  cells.reserve(rows_);
  for (int row = 0; row < rows_; ++row) cells.push_back(Cell(column, row));
  return cells;
}

bool TextGrid::operator==(const TextGrid& other) const {
  if (columns_ != other.columns_ || rows_ != other.rows_) return false;
  for (int c = 0; c < columns_; ++c) {
    for (int r = 0; r < rows_; ++r) {
      if (Cell(c, r) != other.Cell(c, r)) return false;
    }
  }
  return true;
}

}  // namespace zorvik
