// The user's device-name table (the second table of PREPEAR.BKV): column 0 a device
// number as decimal text, column 1 the name the program shows for that device. The table keeps
// at least one row; a table whose first cell is empty holds no names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text_grid.h"

namespace zorvik {

inline constexpr int kDeviceNumberColumn = 0;
inline constexpr int kDeviceNameColumn = 1;

// The type text ("type/subtype") of the only device type the program knows, a switch.
inline constexpr std::wstring_view kSwitchDeviceType = L"10/1";
inline constexpr std::wstring_view kSwitchDefaultName = L"Выключатель";
inline constexpr std::wstring_view kUnknownDeviceName = L"Уст-во не опознано";

bool IsDeviceNameTableEmpty(const TextGrid& names);

// The user's name of a device from `names`, else the default name of its type.
std::wstring DeviceName(std::wstring_view type_text, std::wstring_view number_text,
                        const TextGrid& names);

// Names device `number`: the first row of that number gets the new name; without one, the
// empty table's row is used or a row is appended. Names are stored as typed, empty ones too.
// Returns the row written.
int AssignDeviceName(TextGrid& names, int number, const std::wstring& name);

// Deletes the given rows (any order; repeats and rows outside the table are ignored), the rows
// below moving up. Deleting every row leaves the one-row empty table. An empty table stays as
// it is. True when the table changed.
bool DeleteDeviceNameRows(TextGrid& names, const std::vector<int>& rows);

}  // namespace zorvik
