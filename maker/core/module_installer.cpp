/*
 * Builds module installers in two stages: WriteProjectInstaller compiles the project into an
 * in-memory module and assembles the header, then WriteModulePackage deflates that module into an
 * in-memory ZIP archive and hands it to WritePackage, which writes the stub followed by the
 * payload.
 */
#include "maker/core/module_installer.h"

#include "common/module/module_file.h"
#include "common/ole_date.h"
#include "common/package/package_file.h"
#include "common/random_source.h"
#include "common/zip/zip_writer.h"
#include "maker/core/module_compiler.h"

namespace zorvik {

bool WriteModulePackage(const std::wstring& installer, const std::wstring& stub,
                        const std::wstring& module_name, ByteStream& module, std::time_t modified,
                        const InstallerHeader& header) {
  MemoryStream archive;
  ZipWriter writer(archive);
  // Both the add and the finish must succeed; either failure returns false before WritePackage is
  // called, so the installer file is not touched.
  if (!writer.Add(module_name, module, ZipMethod::kDeflated, modified).ok() ||
      !writer.Finish().ok()) {
    return false;
  }
  return WritePackage(installer, stub, [&](ByteStream& out) {
    WriteInstallerPayload(out, header, archive);
    return true;
  });
}

bool WriteProjectInstaller(const std::wstring& installer, const std::wstring& stub,
                           const std::wstring& module_name, const ModuleProject& project,
                           wchar_t decimal_separator) {
  MemoryStream module;
  // The module's compile date is taken as an OLE date here, while the ZIP entry gets its own time
  // from std::time.
  WriteCommandModule(module, CompileProject(project, ToOleDate(LocalNow())), SystemRandom());
  const InstallerHeader header = {project.application, project.author,
                                  InstallerVersionText(project.version, decimal_separator)};
  return WriteModulePackage(installer, stub, module_name, module, std::time(nullptr), header);
}

}  // namespace zorvik
