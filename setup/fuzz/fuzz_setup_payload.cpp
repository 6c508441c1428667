// setup.exe's payload from arbitrary bytes: the trailer and the archive's length located, the
// archive cut out of the file, its names checked and every entry extracted into a target that
// only counts. Nothing may be read outside the file, the slice must hold exactly the bytes its
// place names, each file must get exactly the bytes its entry declares, and nothing may be made
// or written outside the install folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/testing/resolved_path.h"
#include "common/zip/zip_reader.h"
#include "setup/core/setup_paths.h"
#include "setup/core/setup_payload.h"
#include "setup/core/suite_extraction.h"

namespace {

using namespace zorvik;
using path_check::LiesBelow;
using path_check::PathRules;

constexpr wchar_t kFolder[] = L"C:\\Program Files\\Remote";  // the install folder F

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Inside the install folder by the rules of both systems the paths are opened on.
bool InsideFolder(const std::wstring& path) {
  return LiesBelow(path, kFolder, PathRules::kWindows) &&
         LiesBelow(DiskPath(path), DiskPath(kFolder), PathRules::kPosix);
}

class CountingTarget : public ExtractionTarget {
 public:
  bool MakeFolder(const std::wstring& path) override {
    Check(path == kFolder || InsideFolder(path));  // entries at the top go into F itself
    return true;
  }
  bool WriteFile(const std::wstring& path, const std::function<bool(ByteStream&)>& write) override {
    Check(InsideFolder(path));
    CountingStream sink;
    const bool written = write(sink);
    sizes.push_back(written ? static_cast<int64_t>(sink.Size()) : -1);
    return written;
  }

  std::vector<int64_t> sizes;  // of each file written, -1 when its writer gave up
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MemoryStream setup(bytes);
  const std::optional<ArchivePlace> place = LocateSetupArchive(setup);
  if (!place) return 0;
  // The archive lies between its length field and the trailer.
  Check(place->begin >= 4 && place->begin <= size && place->size <= size - place->begin &&
        place->begin + place->size + 4 <= size);
  // Reads asking for more than is left get the archive's bytes and nothing after them.
  ArchiveSlice slice(setup, *place);
  for (const uint64_t from : {place->size / 2, uint64_t{0}}) {
    Check(slice.Seek(from));
    std::string read(size + 8, '\0');
    read.resize(slice.Read(read.data(), read.size()));
    Check(read == bytes.substr(place->begin + from, place->size - from));
  }
  Check(!slice.Seek(place->size + 1) && slice.Seek(0));

  // The file entries as the reader lists them, to weigh what the extraction wrote.
  std::vector<uint32_t> declared;
  {
    ArchiveSlice again(setup, *place);
    ZipReader reader(again);
    if (reader.Open().ok()) {
      for (const ZipEntry& entry : reader.entries()) {
        if (entry.name.empty() || (entry.name.back() != L'/' && entry.name.back() != L'\\')) {
          declared.push_back(entry.size);
        }
      }
    }
  }
  CountingTarget target;
  std::vector<std::wstring> started;
  size_t steps = 0;
  const ZipResult result = ExtractSuiteArchive(
      slice, kFolder, target, started, [&](const std::wstring&, size_t index, size_t count) {
        Check(index == steps++ && count == declared.size());
      });
  Check(started.size() == steps && target.sizes.size() <= started.size());
  Check(target.sizes.size() <= declared.size());
  for (size_t i = 0; i < target.sizes.size(); ++i) {
    Check(target.sizes[i] < 0 || static_cast<uint64_t>(target.sizes[i]) == declared[i]);
  }
  if (result.ok()) Check(target.sizes.size() == declared.size());
  return 0;
}
