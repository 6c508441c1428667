// Names of the suite's archive entries from arbitrary bytes (read as UTF-8, as Windows-1251 and
// as 16-bit code units): every name IsRelativeFilePath accepts, as a file or a folder entry,
// must land strictly below the install folder once joined the way the extraction joins it,
// both as Windows resolves the path and as the native builds open it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/cp1251.h"
#include "common/file_paths.h"
#include "common/testing/resolved_path.h"
#include "common/zip/zip_format.h"
#include "setup/core/setup_paths.h"
#include "setup/core/suite_extraction.h"

namespace {

using namespace zorvik;
using path_check::LiesBelow;
using path_check::PathRules;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckName(const std::wstring& name) {
  if (!IsRelativeFilePath(name)) return;
  for (const wchar_t* folder : {L"C:\\Program Files\\Remote", L"D:\\", L"C:\\Игры\\"}) {
    for (const std::wstring& entry : {name, name + L"/"}) {
      const std::wstring path = SuiteEntryPath(folder, entry);
      Check(LiesBelow(path, folder, PathRules::kWindows));
      Check(LiesBelow(DiskPath(path), DiskPath(folder), PathRules::kPosix));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckName(FromUtf8(bytes));
  CheckName(FromCp1251(bytes));
  std::wstring units;
  for (size_t i = 0; i + 1 < size; i += 2) {
    units += static_cast<wchar_t>(data[i] | data[i + 1] << 8);
  }
  CheckName(units);
  return 0;
}
