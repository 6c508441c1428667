#include "common/data/lists_file.h"

#include <algorithm>

#include "common/safe_save.h"
#include "common/stored_fields.h"

namespace zorvik {
namespace {

// The menu and the device naming read two columns and at least one row: a damaged table
// is widened to that shape, keeping whatever cells it holds.
void KeepTableShape(TextGrid& grid) {
  if (grid.ColCount() >= 2 && grid.RowCount() >= 1) return;
  TextGrid shaped(std::max(grid.ColCount(), 2), std::max(grid.RowCount(), 1));
  for (int column = 0; column < grid.ColCount(); ++column) {
    for (int row = 0; row < grid.RowCount(); ++row) {
      shaped.SetCell(column, row, grid.Cell(column, row));
    }
  }
  grid = std::move(shaped);
}

}  // namespace

void WriteListsFile(ByteStream& stream, const ProgramAndDeviceLists& tables, RandomSource& random) {
  stream.WriteBytes(std::string_view(kListsFileMagic, 3));
  WriteStoredGrid(stream, kListsFileGridMode, tables.programs, random);
  WriteStoredGrid(stream, kListsFileGridMode, tables.device_names, random);
}

void ReadListsFile(ByteStream& stream, ProgramAndDeviceLists& tables) {
  stream.ReadBytes(3);  // "BKV", not checked
  ReadStoredGrid(stream, tables.programs);
  ReadStoredGrid(stream, tables.device_names);
  KeepTableShape(tables.programs);
  KeepTableShape(tables.device_names);
}

bool LoadListsFile(const std::wstring& path, ProgramAndDeviceLists& tables) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return false;
  ReadListsFile(file, tables);
  return true;
}

bool SaveListsFile(const std::wstring& path, const ProgramAndDeviceLists& tables,
                   RandomSource& random) {
  return SafeSave(path, [&](ByteStream& stream) {
    WriteListsFile(stream, tables, random);
    return true;
  });
}

}  // namespace zorvik
