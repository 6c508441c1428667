// Reads damaged command modules with the module scan and the full read. Neither may crash, read
// past the end or allocate far beyond the input; whatever the full read finds must be safe to
// walk the way the controller's module dialog does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/byte_stream.h"
#include "common/module/bitmap_image.h"
#include "common/module/module_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    zorvik::MemoryStream stream(bytes);
    zorvik::ModuleSummary summary;
    if (zorvik::ScanModule(stream, summary)) zorvik::InspectBitmap(summary.icon);
  }
  zorvik::MemoryStream stream(bytes);
  zorvik::CommandModule module;
  zorvik::ReadCommandModule(stream, module);
  size_t total = 0;
  for (int i = 0; i < module.CommandCount(); ++i) {
    for (const auto& list : module.lists) total += list.at(static_cast<size_t>(i)).size();
  }
  (void)module.header.ver_module.ToDouble();
  return static_cast<int>(total & 0);
}
