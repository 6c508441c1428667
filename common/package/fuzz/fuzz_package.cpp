// Package readers on arbitrary bytes: the trailer, both payloads, their headers and the archive
// inside. A payload that reads is written into a package again and must read back the same.
// The stubs' check of the archive must pass only archives whose every entry lands directly in
// the folder extracted into, none of them over temp.zip, each with the bytes it declares.
#include <cstddef>
#include <cstdint>

#include "common/file_paths.h"
#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/random_source.h"
#include "common/testing/resolved_path.h"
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

// `path` resolves to a file directly in `folder` other than the archive's temporary copy.
bool DirectlyInBesideTheArchive(const std::wstring& path, const std::wstring& folder,
                                path_check::PathRules rules) {
  const auto resolved = path_check::ResolvePath(path, rules);
  const auto base = path_check::ResolvePath(folder, rules);
  return resolved && base && resolved->size() == base->size() + 1 &&
         std::equal(base->begin(), base->end(), resolved->begin()) &&
         resolved->back() != L"TEMP.ZIP";
}

// An archive that the stubs' check passes, joined to the target folder the way extraction
// joins, as Windows and as the native builds resolve it.
void CheckArchive(MemoryStream& archive) {
  archive.Seek(0);
  const bool passed = !ArchiveProblem(archive);
  archive.Seek(0);
  ZipReader reader(archive);
  if (!reader.Open().ok()) {
    Check(!passed);
    return;
  }
  if (!passed) return;
  const std::wstring windows_folder = L"C:\\Zorvik\\Service\\CmdModule";
  const std::wstring native_folder = L"/srv/Zorvik/Service";
  for (const ZipEntry& entry : reader.entries()) {
    Check(DirectlyInBesideTheArchive(JoinPath(windows_folder, entry.name), windows_folder,
                                     path_check::PathRules::kWindows));
    Check(DirectlyInBesideTheArchive(JoinPath(native_folder, entry.name), native_folder,
                                     path_check::PathRules::kPosix));
    CountingStream sink;
    Check(reader.Extract(entry, sink).ok() && sink.Size() == entry.size);
  }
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
    CheckArchive(installer->archive);
    RoundTripInstaller(*installer);
  }
  if (auto backup = ReadBackupPayload(package)) {
    CheckArchive(backup->archive);
    RoundTripBackup(*backup);
  }
  return 0;
}
