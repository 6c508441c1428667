// The ZIP reader on arbitrary bytes: the directory, every entry inflated into a sink that only
// counts, and the name check. Nothing may read outside the input or allocate beyond it.
#include <cstddef>
#include <cstdint>

#include "common/zip/zip_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zorvik::MemoryStream archive(std::string_view(reinterpret_cast<const char*>(data), size));
  zorvik::ZipReader reader(archive);
  if (!reader.Open().ok()) return 0;
  for (const zorvik::ZipEntry& entry : reader.entries()) {
    zorvik::IsPlainFileName(entry.name);
    zorvik::CountingStream sink;
    if (reader.Extract(entry, sink).ok() && sink.Size() != entry.size) __builtin_trap();
  }
  return 0;
}
