// PREPEAR.BKV: the menu program list (column 0 the program's path, column 1 the name the menu
// shows) and the device-name table (column 0 the device number, column 1 the user's name),
// after the three letters "BKV", each a stored grid of grid mode 4.
#pragma once

#include <string>

#include "common/byte_stream.h"
#include "common/random_source.h"
#include "common/text_grid.h"

namespace zorvik {

inline constexpr char kListsFileMagic[] = "BKV";
inline constexpr int kListsFileGridMode = 4;

struct ProgramAndDeviceLists {
  // Two columns and at least one row each; an empty table is one row of empty cells.
  TextGrid programs{2, 1};
  TextGrid device_names{2, 1};

  bool operator==(const ProgramAndDeviceLists&) const = default;
};

void WriteListsFile(ByteStream& stream, const ProgramAndDeviceLists& tables,
                  RandomSource& random = SystemRandom());
// Skips the three leading bytes unchecked and reads both tables as stored.
void ReadListsFile(ByteStream& stream, ProgramAndDeviceLists& tables);

// Reads the file only when it exists (false otherwise, `tables` untouched).
bool LoadListsFile(const std::wstring& path, ProgramAndDeviceLists& tables);
// Writes through a temporary file, so a failed save keeps the old file; false on failure.
bool SaveListsFile(const std::wstring& path, const ProgramAndDeviceLists& tables,
                     RandomSource& random = SystemRandom());

}  // namespace zorvik
