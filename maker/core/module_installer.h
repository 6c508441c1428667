// Module installers: a copy of the installer stub carrying one command module in a ZIP archive,
// with the application, the author and the version text in front of it (the package layout of
// common/package). Run on a machine with the suite, it installs the module for the controller.
#pragma once

#include <ctime>
#include <string>

#include "common/byte_stream.h"
#include "common/package/package_payloads.h"
#include "maker/core/module_project.h"

namespace zorvik {

// Writes the package `installer` from the stub file `stub`, its archive holding `module` (all
// of it, from its start) under the plain file name `module_name`. The archive is made in memory
// and the package replaces `installer` only once complete. False when the stub cannot be read or
// the package cannot be written.
bool WriteModulePackage(const std::wstring& installer, const std::wstring& stub,
                        const std::wstring& module_name, ByteStream& module, std::time_t modified,
                        const InstallerHeader& header);

// The installer of a project: its module compiled now and named `module_name`, the header from
// its information (the version as the information window shows it, with `decimal_separator`).
bool WriteProjectInstaller(const std::wstring& installer, const std::wstring& stub,
                           const std::wstring& module_name, const ModuleProject& project,
                           wchar_t decimal_separator);

}  // namespace zorvik
