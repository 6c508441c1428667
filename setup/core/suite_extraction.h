// Unpacking the suite's archive into the install folder F. Unlike the packages' archives it
// holds folders ("Zorvik/SERVICE/..."); every entry must still land inside F.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/zip/zip_format.h"

namespace zorvik {

// Called before each file entry is extracted: its name in the archive, its index among the
// file entries and their count.
using ExtractionStep = std::function<void(const std::wstring& name, size_t index, size_t count)>;

// Where the extracted folders and files go: the disk, or anything else that takes them.
class ExtractionTarget {
 public:
  virtual ~ExtractionTarget() = default;
  // Makes the folder `path` (a Windows path) and every folder above it; false when it is not
  // there afterwards.
  virtual bool MakeFolder(const std::wstring& path) = 0;
  // The file `path` (a Windows path) with what `write` writes; an old file is replaced only
  // when `write` returns true. False when the file was not written.
  virtual bool WriteFile(const std::wstring& path,
                         const std::function<bool(ByteStream&)>& write) = 0;
};

// The place of the entry `name` (as the archive names it) in `folder`: folder\name with "\"
// between its parts, a folder entry without its final separator.
std::wstring SuiteEntryPath(const std::wstring& folder, const std::wstring& name);

// Extracts every entry of `archive` into `folder` (a Windows path) through `target`, creating
// the folders the names hold and replacing files. No file is written unless every name is a
// relative path of plain file names (folder entries end in "/") other than the archive's own
// name. `started` gets folder\name (SuiteEntryPath) of each file whose extraction began, in
// archive order. On a failure the files before it stay extracted.
ZipResult ExtractSuiteArchive(ByteStream& archive, const std::wstring& folder,
                              ExtractionTarget& target, std::vector<std::wstring>& started,
                              const ExtractionStep& on_entry = {});

// The same from the archive file `archive` onto the disk.
ZipResult ExtractSuiteArchive(const std::wstring& archive, const std::wstring& folder,
                              std::vector<std::wstring>& started,
                              const ExtractionStep& on_entry = {});

}  // namespace zorvik
