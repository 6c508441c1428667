// Setup and the uninstaller build every path they write (registry values, shortcuts,
// uninstall.log) as a Windows path, "\" between its parts. DiskPath gives the path to open: the
// same text on Windows; elsewhere (the native tests on real folders) each "\" becomes "/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// `name` inside `folder` with one "\" between them, none added when the folder ends in one
// ("C:\" and "Zorvik" give "C:\Zorvik").
std::wstring AppendPath(std::wstring_view folder, std::wstring_view name);

std::wstring DiskPath(std::wstring_view path);

// The parts of a path between its separators ("\" or "/"), empty ones kept: "C:\a\\b" gives
// "C:", "a", "", "b".
std::vector<std::wstring> PathParts(std::wstring_view path);

// The part of `path` below `folder` (compared without regard to letter case), nothing when the
// path is not strictly inside it or a part below it is no plain file name (".", "..", a drive,
// an empty part): only such paths may be removed as belonging to the folder.
std::vector<std::wstring> PartsBelow(std::wstring_view path, std::wstring_view folder);

}  // namespace zorvik
