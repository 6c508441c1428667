// Reads damaged module projects: arbitrary bytes as the lines of a .mca file, under both
// decimal separators. The reader must never crash or build a table larger than the file, and
// whatever it loads must validate and compile.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/cp1251.h"
#include "common/stored_fields.h"
#include "maker/core/module_compiler.h"
#include "maker/core/module_project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const zorvik::ProjectLines lines(zorvik::SplitLines(zorvik::FromCp1251(bytes)));
  for (const wchar_t separator : {L',', L'.'}) {
    zorvik::ModuleProject project;
    zorvik::ReadProjectLines(lines, zorvik::ProjectLocale{separator}, project);
    if (static_cast<size_t>(project.table.RowCount()) > size + 1) __builtin_trap();
    zorvik::ValidateProject(project);
    zorvik::CompileProject(project, 0);
  }
  return 0;
}
