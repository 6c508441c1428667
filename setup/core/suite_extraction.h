// Unpacking the suite's archive into the install folder F. Unlike the packages' archives it
// holds folders ("Zorvik/SERVICE/..."); every entry must still land inside F.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/zip/zip_format.h"

namespace zorvik {

// Called before each file entry is extracted: its name in the archive, its index among the
// file entries and their count.
using ExtractionStep = std::function<void(const std::wstring& name, size_t index, size_t count)>;

// Extracts every entry of the archive file `archive` into `folder` (both Windows paths),
// creating the folders the names hold and replacing files. No file is written unless every name
// is a relative path of plain file names (folder entries end in "/") other than the archive's
// own name. `started` gets folder\name (with "\") of each file whose extraction began, in
// archive order. On a failure the files before it stay extracted.
ZipResult ExtractSuiteArchive(const std::wstring& archive, const std::wstring& folder,
                              std::vector<std::wstring>& started,
                              const ExtractionStep& on_entry = {});

}  // namespace zorvik
