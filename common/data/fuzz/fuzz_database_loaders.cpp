// Feeds arbitrary bytes to the PULT.PUL and PREPEAR.BKV readers. Besides memory errors it
// checks that a loaded database respects the limits and that saving what was loaded and
// loading it again is stable.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/data/database_file.h"
#include "common/data/lists_file.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

zorvik::RemoteDatabase Reload(const zorvik::RemoteDatabase& database) {
  zorvik::MemoryStream stream;
  zorvik::WriteDatabase(stream, database, zorvik::DateTime{});
  stream.Seek(0);
  zorvik::RemoteDatabase loaded;
  Check(zorvik::ReadDatabase(stream, loaded));
  return loaded;
}

void FuzzDatabase(std::string_view bytes) {
  zorvik::MemoryStream stream(bytes);
  zorvik::RemoteDatabase database;
  zorvik::ReadDatabase(stream, database);
  Check(database.RemoteCount() <= zorvik::kMaxRemotes);
  Check(database.SelectedRemote() >= zorvik::kNoRemote &&
        database.SelectedRemote() < database.RemoteCount());
  for (int r = 0; r < database.RemoteCount(); ++r) {
    Check(database.ButtonCount(r) >= 0 && database.ButtonCount(r) <= zorvik::kMaxButtons);
    Check(database.Remote(r).buttons.size() <= zorvik::kButtonSlots);
  }
  // Texts pass through Windows-1251 once; after that a save and a load change nothing.
  const zorvik::RemoteDatabase once = Reload(database);
  Check(Reload(once) == once);
}

void FuzzListsFile(std::string_view bytes) {
  zorvik::MemoryStream stream(bytes);
  zorvik::ProgramAndDeviceLists tables;
  zorvik::ReadListsFile(stream, tables);
  Check(tables.programs.ColCount() >= 2 && tables.programs.RowCount() >= 1);
  Check(tables.device_names.ColCount() >= 2 && tables.device_names.RowCount() >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FuzzDatabase(bytes);
  FuzzListsFile(bytes);
  return 0;
}
