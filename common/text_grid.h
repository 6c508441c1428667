// A table of texts addressed by (column, row), as the data files store it. Cells that were
// never set read as empty and take no memory, so a large declared size costs nothing.
#pragma once

#include <string>
#include <vector>

namespace zorvik {

class TextGrid {
 public:
  TextGrid() = default;
  TextGrid(int columns, int rows) { SetSize(columns, rows); }

  int ColCount() const { return columns_; }
  int RowCount() const { return rows_; }

  // Negative sizes count as 0; cells outside the new size are dropped.
  void SetSize(int columns, int rows);
  // Empties every cell; the size stays.
  void ClearCells() { cells_.clear(); }

  // Empty outside the grid.
  const std::wstring& Cell(int column, int row) const;
  // Ignored outside the grid.
  void SetCell(int column, int row, std::wstring text);
  // The RowCount cells of a column from row 0 down.
  std::vector<std::wstring> Column(int column) const;

  bool operator==(const TextGrid& other) const;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<std::wstring>> cells_;  // [column][row], grown only by SetCell
};

}  // namespace zorvik
