// Reads damaged data files: any sequence of the four field readers over arbitrary bytes. The
// readers must never crash, read past the end or allocate far beyond the input.
#include <cstddef>
#include <cstdint>

#include "common/byte_stream.h"
#include "common/stored_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the readers, two bits per field.
  const uint8_t plan = data[0];
  zorvik::MemoryStream stream(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (int field = 0; field < 4 && stream.Remaining() > 0; ++field) {
    switch (plan >> (2 * field) & 3) {
      case 0:
        zorvik::ReadStoredString(stream);
        break;
      case 1: {
        std::vector<std::wstring> list;
        zorvik::ReadStoredList(stream, list);
        break;
      }
      case 2: {
        zorvik::TextGrid grid;
        zorvik::ReadStoredGrid(stream, grid);
        // What a caller does next with a grid it read: walk every cell.
        size_t total = 0;
        for (int c = 0; c < grid.ColCount(); ++c) {
          for (int r = 0; r < grid.RowCount(); ++r) total += grid.Cell(c, r).size();
        }
        (void)total;
        break;
      }
      case 3:
        zorvik::ReadStoredStream(stream);
        break;
    }
  }
  return 0;
}
