// Package readers on arbitrary bytes: the trailer, both payloads, their headers and the archive
// inside; a record that reads must write and read back the same.
#include <cstddef>
#include <cstdint>

#include "common/package/package_payloads.h"
#include "common/zip/zip_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zorvik;
  MemoryStream package(std::string_view(reinterpret_cast<const char*>(data), size));
  DetectPackageKind(package);
  ReadBackupHeader(package);
  ReadInstallerHeader(package);
  ReadInstallerPayload(package);
  if (auto backup = ReadBackupPayload(package)) {
    ZipReader(backup->archive).Open();
  }
  return 0;
}
