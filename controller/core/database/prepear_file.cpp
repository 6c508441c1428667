#include "controller/core/database/prepear_file.h"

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

void WritePrepear(ByteStream& stream, const PrepearTables& tables, RandomSource& random) {
  stream.WriteBytes(std::string_view(kPrepearMagic, 3));
  WriteStoredGrid(stream, kPrepearGridMode, tables.programs, random);
  WriteStoredGrid(stream, kPrepearGridMode, tables.device_names, random);
}

void ReadPrepear(ByteStream& stream, PrepearTables& tables) {
  stream.ReadBytes(3);  // "BKV", not checked
  ReadStoredGrid(stream, tables.programs);
  ReadStoredGrid(stream, tables.device_names);
  KeepTableShape(tables.programs);
  KeepTableShape(tables.device_names);
}

bool LoadPrepearFile(const std::wstring& path, PrepearTables& tables) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return false;
  ReadPrepear(file, tables);
  return true;
}

bool SavePrepearFile(const std::wstring& path, const PrepearTables& tables, RandomSource& random) {
  return SafeSave(path, [&](ByteStream& stream) {
    WritePrepear(stream, tables, random);
    return true;
  });
}

}  // namespace zorvik
