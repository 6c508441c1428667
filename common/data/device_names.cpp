/*
 * Looks up, adds and deletes entries in a two-column grid that maps device-number text to a user's
 * name. Lookups match the number column by exact text and take the first matching row. Edits first
 * widen a damaged grid to two columns and one row. A grid whose first number cell is empty counts
 * as holding no names, so its single row is reused rather than a row being appended.
 */
#include "common/data/device_names.h"

#include <algorithm>

namespace zorvik {
namespace {

constexpr int kColumns = 2;

// A table read from a damaged file may be narrower or have no rows; edits need the full shape.
void EnsureShape(TextGrid& names) {
  if (names.ColCount() >= kColumns && names.RowCount() >= 1) return;
  // Keeps any extra columns or rows; only the missing ones are added.
  names.SetSize(std::max(names.ColCount(), kColumns), std::max(names.RowCount(), 1));
}

int RowOfNumber(const TextGrid& names, std::wstring_view number_text) {
  for (int row = 0; row < names.RowCount(); ++row) {
    if (names.Cell(kDeviceNumberColumn, row) == number_text) return row;
  }
  return -1;
}

}  // namespace

bool IsDeviceNameTableEmpty(const TextGrid& names) {
  return names.RowCount() == 0 || names.Cell(kDeviceNumberColumn, 0).empty();
}

std::wstring DeviceName(std::wstring_view type_text, std::wstring_view number_text,
                        const TextGrid& names) {
  if (!IsDeviceNameTableEmpty(names)) {
    const int row = RowOfNumber(names, number_text);
    if (row >= 0) return names.Cell(kDeviceNameColumn, row);
  }
  // The type is compared as whole text, so only kSwitchDeviceType gets the switch name; any other
  // type, or a number without a row, gets the unknown-device name.
  return std::wstring(type_text == kSwitchDeviceType ? kSwitchDefaultName : kUnknownDeviceName);
}

int AssignDeviceName(TextGrid& names, int number, const std::wstring& name) {
  EnsureShape(names);
  const std::wstring number_text = std::to_wstring(number);
  // On an empty table row 0 is overwritten; for example, naming device 5 in a fresh table fills
  // row 0 with the text 5 and the name.
  int row = 0;
  if (!IsDeviceNameTableEmpty(names)) {
    row = RowOfNumber(names, number_text);
    if (row < 0) {
      row = names.RowCount();
      names.SetSize(names.ColCount(), row + 1);
    }
  }
  names.SetCell(kDeviceNumberColumn, row, number_text);
  names.SetCell(kDeviceNameColumn, row, name);
  return row;
}

bool DeleteDeviceNameRows(TextGrid& names, const std::vector<int>& rows) {
  if (IsDeviceNameTableEmpty(names)) return false;
  EnsureShape(names);
  std::vector<bool> doomed(names.RowCount(), false);
  bool any = false;
  for (int row : rows) {
    if (row < 0 || row >= names.RowCount()) continue;
    doomed[row] = true;
    any = true;
  }
  if (!any) return false;
  // Compacts in place: each kept row is copied up to index kept, which is never greater than its
  // source row, so no row is overwritten before it has been read.
  int kept = 0;
  for (int row = 0; row < names.RowCount(); ++row) {
    if (doomed[row]) continue;
    for (int column = 0; column < names.ColCount(); ++column) {
      names.SetCell(column, kept, names.Cell(column, row));
    }
    ++kept;
  }
  // When every row is deleted, the cells are cleared and one blank row is left, which
  // IsDeviceNameTableEmpty then reports as empty.
  if (kept == 0) {
    names.ClearCells();
    kept = 1;
  }
  names.SetSize(names.ColCount(), kept);
  return true;
}

}  // namespace zorvik
