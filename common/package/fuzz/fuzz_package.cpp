// Package readers on arbitrary bytes: the trailer, both payloads, their headers and the archive
// inside. A payload that reads is written into a package again and must read back the same.
#include <cstddef>
#include <cstdint>

#include "common/package/package_payloads.h"
#include "common/random_source.h"
#include "common/zip/zip_reader.h"

namespace {

using namespace zorvik;

// Keys of the stored strings come from here; any draw is as good as another.
class CountingRandom : public RandomSource {
 public:
  uint32_t NextWord() override { return next_++ * 2654435761u; }

 private:
  uint32_t next_ = 1;
};

constexpr std::string_view kStub = "MZ stub bytes";

// A package in memory: the stub, what `write_payload` writes, and the trailer.
template <typename WritePayload>
MemoryStream BuildPackage(WritePayload write_payload) {
  MemoryStream package;
  package.WriteBytes(kStub);
  write_payload(package);
  package.WriteInt32(static_cast<int32_t>(kStub.size()));
  package.Seek(0);
  return package;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void RoundTripBackup(BackupPayload& payload) {
  CountingRandom random;
  payload.settings.mode = 4;  // any byte reads; the writer takes only the codec modes
  MemoryStream package = BuildPackage([&](ByteStream& out) {
    payload.archive.Seek(0);
    WriteBackupPayload(out, payload.header, payload.archive, payload.settings, random);
  });
  auto again = ReadBackupPayload(package);
  Check(again.has_value());
  again->settings.mode = 4;
  Check(again->header.date == payload.header.date && again->header.title == payload.header.title);
  Check(again->archive.Data() == payload.archive.Data());
  Check(again->settings == payload.settings);
}

void RoundTripInstaller(InstallerPayload& payload) {
  CountingRandom random;
  MemoryStream package = BuildPackage([&](ByteStream& out) {
    payload.archive.Seek(0);
    WriteInstallerPayload(out, payload.header, payload.archive, random);
  });
  auto again = ReadInstallerPayload(package);
  Check(again.has_value());
  Check(again->header.application == payload.header.application &&
        again->header.author == payload.header.author &&
        again->header.version == payload.header.version);
  Check(again->archive.Data() == payload.archive.Data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryStream package(std::string_view(reinterpret_cast<const char*>(data), size));
  DetectPackageKind(package);
  ReadBackupHeader(package);
  ReadInstallerHeader(package);
  if (auto installer = ReadInstallerPayload(package)) {
    ZipReader(installer->archive).Open();
    RoundTripInstaller(*installer);
  }
  if (auto backup = ReadBackupPayload(package)) {
    ZipReader(backup->archive).Open();
    RoundTripBackup(*backup);
  }
  return 0;
}
